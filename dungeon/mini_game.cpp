/*
 * Holds the steps shared by the mini-games, as free functions without state of their own. The
 * sound manager and the run are looked up at each call, and when either is absent its part is
 * skipped.
 */
#include "dungeon/mini_game.h"

#include <algorithm>

#include "backpack/item_movement.h"
#include "heroes/ui_carving_indicator.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

namespace MiniGame {
namespace {
/// Where a prize glides to: above the middle of the screen, beside the backpack.
constexpr engine::Vector3 kPrizeDestination{0, 2.5f, 0};
}  // namespace

void PlaySFX(const std::string& name) {
  if (SoundManager::main) SoundManager::main->PlaySFX(name);
}

bool IsCurse(const Item2& item) {
  return std::find(item.itemType.begin(), item.itemType.end(), Item2::ItemType::Curse) != item.itemType.end();
}

void PlayPrizeSound(const Item2& item) { PlaySFX(IsCurse(item) ? "miniGameBad" : "miniGameGood"); }

void Append(Prizes& prizes, const ItemSpawner::Items& drawn) {
  for (Item2* item : drawn) prizes.emplace_back(item);
}

void ShowPrizes(engine::GameObject& root, const Prizes& prizes) {
  const std::vector<UICarvingIndicator*> icons = root.GetComponentsInChildren<UICarvingIndicator>(true);
  // The shorter list sets the limit: five icons and three prizes fill the first three icons and
  // leave the other two untouched.
  const size_t count = std::min(icons.size(), prizes.size());
  for (size_t i = 0; i < count; ++i) {
    if (prizes[i]) icons[i]->Setup(*prizes[i]);
  }
}

void SendToPlayer(engine::GameObject& item) {
  auto* movement = item.GetComponent<ItemMovement>();
  if (!movement) return;
  // Match2CardMaster turns this off for items lying on cards, so it has to be turned on again for
  // a prize.
  movement->moveToItemTransform = true;
  if (const auto* item2 = item.GetComponent<Item2>()) PlayPrizeSound(*item2);
  // Started on the item's own component rather than on the game, so the glide belongs to the prize
  // and not to the dialog that may close meanwhile.
  movement->StartCoroutine(movement->Move(kPrizeDestination, 0));
}

void Close(engine::Animator* eventBoxAnimator) {
  if (GameManager* run = GameManager::main) run->viewingEvent = false;
  if (eventBoxAnimator) eventBoxAnimator->Play("Out");
  if (GameManager* run = GameManager::main) run->SetAllItemColliders(true);
}

}  // namespace MiniGame
