/*
 * Runs one round of the drop board on top of the RandomEventMaster that sits on the same object.
 * Setup fills the slots from the prizes kept with the event, or draws and stores them; Update
 * steers the ball until BeginDrop hands it to physics. PlinkoBall then pays by itself and reports
 * back through gottenItem. EndEvent closes the board by setting the window's finished flag, after
 * which RandomEventMaster::Update removes it.
 */
#include "dungeon/plinko_master.h"

#include <algorithm>

#include "combat/combat_calls.h"
#include "core/digital_cursor.h"
#include "core/digital_cursor_interface.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/event_npc.h"
#include "dungeon/mini_game.h"
#include "dungeon/plinko_ball.h"
#include "dungeon/random_event_master.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"

namespace {
constexpr int kPrizeCount = 6;
/// The ball's depth while it is aimed.
constexpr float kAimDepth = 10;
}  // namespace

void PlinkoMaster::Start() {
  // Fetched first, because both Setup and EnableSpeakerColliders reach the event and the speaker
  // through it.
  randomEventMaster = GetComponent<RandomEventMaster>();
  gameManager = GameManager::main;
  StartCoroutine(Setup());
  EnableSpeakerColliders(false);
}

void PlinkoMaster::EnableSpeakerColliders(bool enable) {
  EventNPC* npc = randomEventMaster ? randomEventMaster->npc.get() : nullptr;
  if (!npc) return;
  for (engine::BoxCollider2D* collider : npc->gameObject().GetComponentsInChildren<engine::BoxCollider2D>(true)) {
    collider->SetEnabled(enable);
  }
}

engine::Coroutine PlinkoMaster::Setup() {
  for (int i = 0; i < 2; ++i) {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForFixedUpdate();
  }
  preSpawnedITems.clear();
  DungeonEvent* event = randomEventMaster ? randomEventMaster->dungeonEvent.get() : nullptr;
  MiniGame::Prizes prizes = event ? event->GetItem2s() : MiniGame::Prizes{};
  // Prizes already stored with the event are shown again as they are, so reopening the board does
  // not redraw them.
  if (prizes.empty()) {
    const ItemSpawner::Rarities& all = ItemSpawner::AllRarities();
    MiniGame::Append(prizes, ItemSpawner::GetItems(1, all, {Item2::ItemType::Curse}, true, true));
    // One curse leaves 6 - 1 = 5 other items to draw; if no curse came back, all six are drawn
    // here.
    const int others = kPrizeCount - static_cast<int>(prizes.size());
    if (others > 0) MiniGame::Append(prizes, ItemSpawner::GetItems(others, all, {Item2::ItemType::Any}, true, false));
    if (event) event->StoreItem2s(prizes);
  }
  // The curse was drawn first, so it always lies in the first slot.
  MiniGame::ShowPrizes(gameObject(), prizes);
  if (DigitalCursor::main && plinkoBall) DigitalCursor::main->FollowGameElement(&plinkoBall->transform(), true);
}

void PlinkoMaster::Update() {
  if (dropped || !plinkoBall) return;
  DigitalCursor* cursor = DigitalCursor::main;
  if (!cursor) return;
  engine::Transform& ball = plinkoBall->transform();
  // Taken before the ball moves, since both ways of steering below may change its y.
  const float height = ball.position().y;
  const engine::Vector3 pointer = cursor->transform().position();
  const auto nearCursor = [&] {
    const engine::Vector3 at = ball.position();
    return engine::Vector2::Distance({at.x, at.y}, {pointer.x, pointer.y}) <= kReach;
  };
  if (cursor->controlStyle == DigitalCursor::ControlStyle::cursor) {
    ball.SetPosition({pointer.x, pointer.y, kAimDepth});
  } else if (nearCursor() && (cursor->moveFreeVector().magnitude() > 0.1f || cursor->moveLockVector().magnitude() > 0.1f)) {
    const float step = engine::Time::deltaTime() * kPadSpeed;
    const engine::Vector2 free = cursor->moveFreeVector() * step;
    const engine::Vector2 locked = cursor->moveLockVector() * step;
    ball.SetPosition(ball.position() + engine::Vector3{free.x + locked.x, free.y + locked.y, 0});
  }
  // The ball only moves sideways along the top of the board.
  const engine::Vector3 at = ball.position();
  // The reach test below uses the ball's place after this clamp. With the pointer level with the
  // ball at x = 5, the ball stops at 4.4, 0.6 away, and can be dropped; at x = 6 the gap is 1.6,
  // beyond kReach, and the press is ignored.
  ball.SetPosition({std::clamp(at.x, -kAimLimit, kAimLimit), height, at.z});
  if ((engine::Input::GetMouseButtonDown(0) || cursor->GetInputDown("confirm")) && nearCursor()) BeginDrop();
}

void PlinkoMaster::BeginDrop() {
  if (dropped || !plinkoBall) return;
  if (auto* panel = GetComponentInParent<DigitalCursorInterface>()) panel->SetCursorVisiblity(false);
  dropped = true;
  // The ball keeps its own flag: this one starts its kicks, while the master's own stops the
  // steering in Update.
  if (plinkoBallScript) plinkoBallScript->dropped = true;
  if (auto* body = plinkoBall->GetComponent<engine::Rigidbody2D>()) {
    body->velocity = {0, -kDropSpeed};
    body->gravityScale = kDropGravityScale;
  }
}

void PlinkoMaster::EndEvent() {
  MiniGame::PlaySFX("menuBlip");
  // A board whose ball was not dropped can be left freely; only a ball still on its way holds it
  // open.
  if (dropped && plinkoBallScript && !plinkoBallScript->gottenItem) {
    if (gameManager) gameManager->CreatePopUp(combat::GetTextByKey("mini3"));
    return;
  }
  if (randomEventMaster && randomEventMaster->finished) return;
  if (DungeonEvent* event = randomEventMaster ? randomEventMaster->dungeonEvent.get() : nullptr) {
    std::vector<engine::GameObject*> items;
    for (const auto& item : preSpawnedITems) {
      if (item) items.push_back(item.get());
    }
    event->StoreItems(items);
  }
  if (gameManager) gameManager->SetAllSpritesToLayer0();
  // Set directly, so the window's own EndEvent returns early from now on and its Update begins the
  // countdown to removal.
  if (randomEventMaster) randomEventMaster->finished = true;
  MiniGame::Close(eventBoxAnimator.get());
  EnableSpeakerColliders(true);
}
