/*
 * Runs a dice game in which the running total alone decides the prize. Start launches Setup, which
 * takes the prizes from the event or draws and stores them, then shows them as icons. RollDice
 * starts SetSquares, which animates the die, adds the pips, lights the track and marks the prize
 * now reached. EndEvent pays by the same PrizeIndex and closes the dialog, whether the player
 * leaves or a roll passes the end of the track. The rolling flag keeps rolls from overlapping, and
 * closed lets EndEvent act only once.
 */
#include "dungeon/lady_luck_master.h"

#include <algorithm>

#include "dungeon/dungeon_event.h"
#include "dungeon/event_npc.h"
#include "dungeon/mini_game.h"
#include "dungeon/random_event_master.h"
#include "frontend/replacement_text.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"

namespace {
using Property = DungeonEvent::EventProperty::Type;
constexpr int kPrizeCount = 5;
/// The die tumbles in from this far below its resting place, in this many steps.
constexpr float kDropDistance = 0.25f;
constexpr int kTumbleSteps = 10;
constexpr float kTumbleStepSeconds = 0.0125f;
constexpr float kLightSeconds = 0.1f;
constexpr float kBustSeconds = 0.5f;
constexpr engine::Color kLit{1, 0, 0, 1};
constexpr engine::Color kCurrentPrize{0.5f, 0.5f, 0.5f, 1};
}  // namespace

std::optional<int> LadyLuckMaster::PrizeIndex(int total, int prizeCount) {
  if (total < 1 || total > 12 || prizeCount < 1) return std::nullopt;
  const int index = total <= 4 ? 4 : total <= 7 ? 3 : total <= 9 ? 2 : total <= 11 ? 1 : 0;
  // The cap keeps the index valid on a short list: a total of 9 gives index 2 among five prizes,
  // but 1 when there are only two.
  return std::min(index, prizeCount - 1);
}

void LadyLuckMaster::Start() {
  gameManager = GameManager::main;
  randomEventMaster = GetComponent<RandomEventMaster>();
  StartCoroutine(Setup());
}

engine::Coroutine LadyLuckMaster::Setup() {
  for (int i = 0; i < 2; ++i) {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForFixedUpdate();
  }
  DungeonEvent* event = randomEventMaster ? randomEventMaster->dungeonEvent.get() : nullptr;
  // Items already kept by the event are shown again as they are; only an empty list leads to a new
  // draw, which is then stored.
  prizes_ = event ? event->GetItem2s() : MiniGame::Prizes{};
  if (prizes_.empty()) {
    using Rarity = Item2::Rarity;
    const Item2::ItemTypes any{Item2::ItemType::Any};
    // Drawn from the lowest of these rarities upwards because the list is reversed below: a full
    // draw ends with the legendary at 0, the rares at 1 and 2 and the uncommons at 3 and 4.
    MiniGame::Append(prizes_, ItemSpawner::GetItems(2, {Rarity::Uncommon}, any, true, false));
    MiniGame::Append(prizes_, ItemSpawner::GetItems(2, {Rarity::Rare}, any, true, false));
    MiniGame::Append(prizes_, ItemSpawner::GetItems(1, {Rarity::Legendary}, any, true, false));
    const int commons = kPrizeCount - static_cast<int>(prizes_.size());
    if (commons > 0) MiniGame::Append(prizes_, ItemSpawner::GetItems(commons, {Rarity::Common}, any, true, false));
    // The best prize comes first: the total of 12 pays prize 0.
    std::reverse(prizes_.begin(), prizes_.end());
    if (event) event->StoreItem2s(prizes_);
  }
  MiniGame::ShowPrizes(gameObject(), prizes_);
}

void LadyLuckMaster::RollDice() {
  if (rolling || closed) return;
  if (replacementText) {
    replacementText->key = "gmanb1";
    replacementText->ReplaceText();
  }
  if (randomEventMaster && randomEventMaster->dungeonEvent) {
    randomEventMaster->dungeonEvent->AddEventProperty(Property::finished, 0);
  }
  StartCoroutine(SetSquares(engine::Random::Range(0, 6)));
}

engine::Coroutine LadyLuckMaster::SetSquares(int num) {
  rolling = true;
  const auto face = [this](int index) {
    if (dice && index >= 0 && index < static_cast<int>(diceSprites.size())) dice->sprite = diceSprites[index];
  };
  const engine::Vector3 rest = dice ? dice->transform().position() : engine::Vector3{};
  const engine::Vector3 start = rest - engine::Vector3{0, kDropDistance, 0};
  for (int i = 0; i < kTumbleSteps; ++i) {
    MiniGame::PlaySFX("pickup");
    if (dice) dice->transform().SetPosition(engine::Vector3::Lerp(start, rest, static_cast<float>(i) / kTumbleSteps));
    face(engine::Random::Range(0, 6));
    // The waits grow with i, so the die slows down: from 0 up to 0.1125 seconds, about 0.56
    // seconds over the ten steps.
    co_await engine::WaitForSeconds(static_cast<float>(i) * kTumbleStepSeconds);
  }
  // The last step only reaches nine tenths of the way, so the resting place is set exactly here.
  // Without it each roll would leave the die a little lower.
  if (dice) dice->transform().SetPosition(rest);
  face(num);
  // Faces count from 0, so face 0 adds one pip and face 5 adds six.
  total += num + 1;

  const int squares = barsParent ? static_cast<int>(barsParent->children().size()) : 0;
  for (int i = 0; i < std::min(total, squares); ++i) {
    const engine::Ref<engine::Image> square = barsParent->children()[static_cast<size_t>(i)]->gameObject().GetComponent<engine::Image>();
    if (!square) continue;
    // Only squares still white make a sound and take time. Going from a total of 4 to 7 passes the
    // first four at once and pauses for three.
    if (square->color == engine::Color::white()) {
      MiniGame::PlaySFX("menuBlip");
      co_await engine::WaitForSeconds(kLightSeconds);
    }
    if (square) square->color = kLit;
  }

  // All frames are cleared first, so just one prize is marked, and none after a roll past the end.
  for (const auto& frame : uiImages) {
    if (frame) frame->color = engine::Color::white();
  }
  if (total <= squares) {
    if (const auto prize = PrizeIndex(total, static_cast<int>(uiImages.size())); prize && uiImages[*prize]) {
      uiImages[*prize]->color = kCurrentPrize;
    }
    rolling = false;
    co_return;
  }
  // Past the end of the track: a curse, and the game is over.
  MiniGame::PlaySFX("miniGameBad");
  co_await engine::WaitForSeconds(kBustSeconds);
  ItemSpawner::InstantiateItemFree(ItemSpawner::GetItems(1, ItemSpawner::AllRarities(), {Item2::ItemType::Curse}, true, true));
  // On a track of twelve squares the total is now at least 13, for which PrizeIndex gives nothing,
  // so EndEvent closes the dialog without paying a prize besides the curse.
  EndEvent();
  rolling = false;
}

void LadyLuckMaster::EndEvent() {
  if (closed) return;
  closed = true;
  MiniGame::PlaySFX("menuBlip");
  const DungeonEvent* event = randomEventMaster ? randomEventMaster->dungeonEvent.get() : nullptr;
  if (!event || !event->IsFinished()) {
    if (gameManager) gameManager->SetAllSpritesToLayer0();
    // While the event is not finished, clearing the flag tells the figure that its dialog no
    // longer stands open.
    if (randomEventMaster && randomEventMaster->npc) randomEventMaster->npc->isOpen = false;
  }
  if (const auto prize = PrizeIndex(total, static_cast<int>(prizes_.size())); prize && prizes_[*prize]) {
    MiniGame::PlaySFX("miniGameGood");
    ItemSpawner::InstantiateItemFree(prizes_[*prize].get(), {});
    if (gameManager) gameManager->MoveAllItems();
  }
  MiniGame::Close(randomEventMaster ? randomEventMaster->eventBoxAnimator.get() : nullptr);
}
