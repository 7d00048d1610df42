// DungeonPlayer: the record, the rooms around the figure, arrival and the events it starts.
#include "dungeon/dungeon_player.h"

#include <algorithm>

#include "cards/card.h"
#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/singleton.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_room.h"
#include "heroes/authored_enum.h"
#include "heroes/character.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/animation_event.h"
#include "presentation/background_controller.h"
#include "run/game_manager.h"

namespace {

using engine::Vector2;
using Type = DungeonEvent::DungeonEventType;

/// No room farther than this counts as the hero's.
constexpr float kClosestRoomReach = 999;
/// Hover time before the figure's card shows.
constexpr float kCardDelay = 0.35f;
/// The side-view walk into an event ends with the hero this far left.
constexpr float kEventWalkEndX = -3.5f;
constexpr float kEventWalkSpeed = 8;

// True as soon as one entry of `itemsToSpawn` is empty; an event with no entries at all has
// nothing missing and may start.
[[nodiscard]] bool SpawnTemplateMissing(const DungeonEvent& event) {
  return std::ranges::any_of(event.itemsToSpawn, [](const auto& item) { return !item; });
}

}  // namespace

Vector2 DungeonPlayer::position() const {
  const engine::Vector3 at = transform().position();
  return {at.x, at.y};
}

void DungeonPlayer::Start() {
  // Without a main hero that has an animator, both references stay as they were, so later users
  // have to test them.
  if (Player::main && Player::main->animator) {
    player = &Player::main->animator->gameObject();
    playerTransform = &player->transform();
  }
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
  if (!animator) animator = GetComponent<engine::Animator>();
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void DungeonPlayer::OnDestroy() {
  // Cleared only while it still points here: if another figure has already woken and taken the
  // place, destroying this one must not wipe it.
  if (main == this) main = nullptr;
}

// ---- the rooms around the figure ----

DungeonRoom* DungeonPlayer::FindClosestRoom() const {
  DungeonRoom* closest = nullptr;
  float best = kClosestRoomReach;
  const Vector2 at = position();
  for (DungeonRoom* candidate : DungeonRoom::GetAllRooms()) {
    const float distance = Vector2::Distance(candidate->position(), at);
    if (distance < best) {
      best = distance;
      closest = candidate;
    }
  }
  return closest;
}

void DungeonPlayer::MoveToClosestRoom() {
  if (isMoving) return;
  const DungeonRoom* closest = FindClosestRoom();
  if (!closest) return;
  const Vector2 at = closest->position();
  // Only x and y come from the room; the figure keeps its own z, so its depth on the map does not
  // change.
  transform().SetPosition({at.x, at.y, transform().position().z});
}

bool DungeonPlayer::InABlockedroom() const {
  const DungeonRoom* here = FindClosestRoom();
  const DungeonEvent* event = here ? here->GetComponentInChildren<DungeonEvent>() : nullptr;
  // Either flag is enough to block: an unfinished event with `passable` true still holds the hero
  // when `cannotWalkAwayFrom` is set, while a finished event never does.
  return event && !event->IsFinished() && (!event->passable || event->cannotWalkAwayFrom);
}

void DungeonPlayer::Shake() {
  combat::PlaySound("cantMoveHere");
  PlayAnimation("playerDungeonShake");
}

void DungeonPlayer::PlayAnimation(const std::string& state) {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (animator) animator->Play(state);
}

DungeonEvent* DungeonPlayer::GetRelevantEvent(float x, float y) {
  const DungeonRoom* room = DungeonRoom::GetRoom(x, y);
  if (!room) return nullptr;
  DungeonEvent* relevant = nullptr;
  for (DungeonEvent* event : room->gameObject().GetComponentsInChildren<DungeonEvent>()) {
    if (event->IsFinished()) continue;
    if (event->dungeonEventType == Type::Vadivazi) return event;
    // Each later unfinished event replaces the earlier one. With children fight, finished chest,
    // shop, the shop is returned; a `Vadivazi` anywhere among them ends the search at once.
    relevant = event;
  }
  return relevant;
}

void DungeonPlayer::DeleteEventOnMap() {
  // Forgotten before the room look-up, so the reference is gone even when no room lies under the
  // figure.
  dungeonEvent = nullptr;
  const Vector2 at = position();
  const DungeonRoom* here = DungeonRoom::GetRoom(at.x, at.y);
  if (!here) return;
  for (DungeonEvent* event : here->gameObject().GetComponentsInChildren<DungeonEvent>()) {
    if (event->IsFinished()) engine::Destroy(&event->gameObject());
  }
}

// ---- arrival and the events ----

void DungeonPlayer::StartEvent() {
  const Vector2 at = position();
  DungeonEvent* event = GetRelevantEvent(at.x, at.y);
  if (!event) return;
  if (Singleton::Instance && Singleton::Instance->autoCloseMap && gameManager) gameManager->ShowInventory();
  // Set before `Play`, so code run by the event, and `ArriveAnimation` later, finds the event that
  // was started.
  dungeonEvent = event;
  event->Play();
  StartCoroutine(WalkIntoEvent());
}

void DungeonPlayer::Arrive() {
  // The `open` property goes from every event found, not only from the one in this room, and
  // before any event is started.
  for (DungeonEvent* event : DungeonEvent::FindAllDungeonEvents()) {
    event->RemoveEventProperty(DungeonEvent::EventProperty::Type::open);
  }
  // Sight is recomputed when no target room is set, or when the room's event cannot start for a
  // missing template. A target room without an unfinished event takes neither path, so the visible
  // rooms stay as last computed.
  if (room) {
    const Vector2 at = position();
    if (const DungeonEvent* event = GetRelevantEvent(at.x, at.y)) {
      if (SpawnTemplateMissing(*event)) {
        FindReachableEvents();
      } else {
        StartEvent();
      }
    }
  } else {
    FindReachableEvents();
  }
  if (gameManager) gameManager->SetAllSpritesToLayer0();
}

void DungeonPlayer::ArriveAnimation() {
  const DungeonEvent* event = dungeonEvent.get();
  // Fights and `Vadivazi` events count even when finished: after a finished `Enemy` event the hero
  // idles, after another finished event, or none, he reads the map and the background stops.
  const bool fightStays =
      event && (!event->IsFinished() || event->dungeonEventType == Type::Vadivazi || event->dungeonEventType == Type::Enemy);
  engine::Animator* hero = Player::main ? Player::main->animator.get() : nullptr;
  if (fightStays) {
    if (hero) hero->Play("Player_Idle");
    return;
  }
  if (hero) hero->Play("Player_ReadMap");
  SetBackgroundRunning(false);
}

void DungeonPlayer::SetBackgroundRunning(bool running) {
  if (auto* background = engine::FindObjectOfType<BackgroundController>()) background->running = running;
}

engine::Coroutine DungeonPlayer::WalkIntoEvent() {
  engine::Ref<BackgroundController> background = engine::FindObjectOfType<BackgroundController>();
  // The event has already been played by `StartEvent`; the search for its visuals below runs only
  // after this pause, and `background` is tested again because time has passed.
  co_await engine::WaitForSeconds(0.1f);
  if (background) background->running = false;
  const std::vector<engine::GameObject*> visuals = engine::GameObject::FindGameObjectsWithTag("InteractiveVisual");
  // One tagged visual is enough for the walk, unless its `AnimationEvent` sets `dontFindMe`; a
  // visual without that component counts. With no tagged visuals there is no walk.
  const bool walkIn = std::ranges::any_of(visuals, [](const engine::GameObject* visual) {
    const auto* marker = visual->GetComponent<AnimationEvent>();
    return !marker || !marker->dontFindMe;
  });
  if (!walkIn || !background) co_return;
  // The loop only scrolls and never sets the hero's position itself. It ends once his x is -3.5 or
  // less, so a hero who starts there does not walk at all.
  while (gameManager && gameManager->player && gameManager->player->transform().position().x > kEventWalkEndX) {
    background->ScrollBackground(kEventWalkSpeed);
    co_await engine::NextFrame();
  }
}

void DungeonPlayer::StartPendingCombatEventAfterLoad() {
  // The managers are fetched here too, so the call does not depend on `Start` having run first.
  if (!gameManager) gameManager = GameManager::main;
  if (!gameFlowManager) gameFlowManager = GameFlowManager::main;
  // Any of these states drops the request outright; nothing here waits or tries again, so the call
  // has to come when the hero stands still outside battle.
  if (!gameManager || !gameFlowManager || isMoving || locked || gameManager->travelling || gameManager->viewingEvent ||
      gameFlowManager->battlePhase != GameFlowManager::BattlePhase::outOfBattle) {
    return;
  }
  const Vector2 at = position();
  DungeonEvent* event = GetRelevantEvent(at.x, at.y);
  if (!event || event->IsFinished() || (event->dungeonEventType != Type::Enemy && event->dungeonEventType != Type::Vadivazi)) {
    return;
  }
  if (SpawnTemplateMissing(*event)) {
    FindReachableEvents();
    return;
  }
  // No walk has led here to set the target room, so it is taken from where the figure stands.
  room = FindClosestRoom();
  // Unlike `Arrive`, this strips `open` from the one event being started and leaves the others
  // alone.
  event->RemoveEventProperty(DungeonEvent::EventProperty::Type::open);
  StartEvent();
}

// ---- the figure's hover card ----

void DungeonPlayer::ShowCard() {
  // Hover time adds up call by call and must exceed 0.35: with frames of 0.1 s the fourth call, at
  // 0.4, shows the card. An existing `previewCard` keeps further calls from making a second one.
  timeToDisplayCard += engine::Time::deltaTime();
  if (timeToDisplayCard <= kCardDelay || previewCard || !cardPrefab) return;
  engine::GameObject* canvas = engine::GameObject::FindWithTag("PrimaryCanvas");
  previewCard = engine::Instantiate(*cardPrefab, {0, 0, 0}, 0, canvas ? &canvas->transform() : nullptr);
  const std::string hero = Player::main ? std::string(EnumName(Player::main->characterName)) : std::string();
  if (auto* card = previewCard->GetComponent<Card>()) card->GetDescriptionsSimple({combat::GetTextByKey("map" + hero)}, &gameObject());
}

void DungeonPlayer::RemoveCard() {
  if (previewCard) engine::Destroy(previewCard.get());
  previewCard = nullptr;
  // `ShowCard` only ever adds to the timer, so without this reset the next hover would show the
  // card at once.
  timeToDisplayCard = 0;
}

void DungeonPlayer::ConsiderRoom(float x, float y, float) {
  // The third coordinate is ignored, and a point with no room under it does nothing.
  if (DungeonRoom* target = DungeonRoom::GetRoom(x, y)) target->MoveToRoom();
}
