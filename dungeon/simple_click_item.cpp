/*
 * Turns one click into a list of effects. Start prepares what must be visible beforehand, namely
 * the price in health and the free items. Click then locks the object, finishes the event and
 * starts TakeAction, which waits and hands each effect to Apply. StoreItems is the counterpart of
 * PlaceFreeItem: what it gives to the event comes back through GetItems in Start on a later visit.
 * An item's parentAltar link tells the two whether it still lies here.
 */
#include "dungeon/simple_click_item.h"

#include <algorithm>
#include <cstdlib>

#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/digital_cursor.h"
#include "core/digital_input_select_on_button.h"
#include "core/langauge_manager.h"
#include "dungeon/dungeon_event.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/text/text.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "platform/ui/world_text.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"
#include "saves/meta_progress_save_manager.h"

namespace {
/// The free item lies a little above the altar, toward the camera.
constexpr engine::Vector3 kAltarOffset{0, 0.25f, -2};
}  // namespace

void SimpleClickItem::Start() {
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
  std::vector<engine::GameObject*> kept;
  // The kept items are fetched once, before the loop, and shared by all free item effects.
  if (dungeonEvent) dungeonEvent->GetItems(kept);
  for (Effect& effect : effects) {
    // A negative heal is a cost, and its label shows it without the sign: num -5 puts "5" in place
    // of "/x".
    if (effect.type == Type::heal && effect.num < 0) {
      auto* label = GetComponentInChildren<engine::WorldText>();
      if (label && label->label() && LangaugeManager::main) {
        label->label()->SetText(
            engine::Text::ReplaceAll(LangaugeManager::main->GetTextByKey("e1"), "/x", std::to_string(std::abs(effect.num))));
      }
    } else if (effect.type == Type::freeItem) {
      PlaceFreeItem(effect, kept);
    }
  }
}

void SimpleClickItem::PlaceFreeItem(Effect& effect, std::vector<engine::GameObject*>& kept) {
  engine::GameObject* item = nullptr;
  if (!kept.empty()) {
    item = kept.front();
    // Taking the item off the list gives a second free item effect the next kept one instead of
    // the same object. Once the list is empty, a new item is spawned.
    kept.erase(kept.begin());
  } else if (gameManager) {
    item = gameManager->SpawnItem({}, {Item2::Rarity::Legendary}, false, {});
  }
  if (!item) return;
  effect.assignedObject = item;
  // This link marks the item as untaken; StoreItems compares it with this object later.
  if (auto* movement = item->GetComponent<ItemMovement>()) movement->parentAltar = &gameObject();
  item->transform().SetPosition(transform().position() + kAltarOffset);
}

void SimpleClickItem::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  // With overrideKeyName set, the name of the key doesn't matter.
  if (keyName == "confirm" || overrideKeyName) Click();
}

void SimpleClickItem::OnColliderClicked() {
  // Outside the pointer style a collider click does nothing, and the object is used through
  // OnPressStart.
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) Click();
}

bool SimpleClickItem::HasEffect(Type type) const {
  return std::any_of(effects.begin(), effects.end(), [type](const Effect& e) { return e.type == type; });
}

void SimpleClickItem::Click() {
  if ((dungeonEvent && dungeonEvent->IsFinished()) || (gameManager && gameManager->travelling) || isOpen) return;
  if (SoundManager::main) SoundManager::main->PlaySFX("use" + std::to_string(engine::Random::Cosmetic().Range(1, 3)));
  if (auto* select = GetComponentInParent<DigitalInputSelectOnButton>()) select->RemoveSymbol();
  Player* hero = Player::main;
  if (hero && hero->itemToInteractWith) {
    // The hero holds up the override sprite if there is one, else the sprite this object shows;
    // with neither, the held sprite is emptied.
    engine::SpritePtr held = animationSpriteOverride;
    if (!held) {
      if (const auto* renderer = GetComponentInChildren<engine::SpriteRenderer>()) held = renderer->sprite;
    }
    hero->itemToInteractWith->sprite = held;
  }
  engine::Animator* heroAnimator = hero ? hero->animator.get() : nullptr;
  if (HasEffect(Type::getBackpack)) {
    // The speed must be set before TakeAction starts, because its wait is divided by it: 0.4 /
    // 0.08 makes 5 seconds for the backpack, against 0.4 seconds at normal speed.
    if (heroAnimator) heroAnimator->speed = kFanfareAnimatorSpeed;
    if (SoundManager::main) SoundManager::main->PlaySongSudden("backpack_get_fanfare", 0, 0, false);
    if (gameManager) gameManager->startMusicOnMap = true;
  }
  if (heroAnimator) heroAnimator->Play("Player_UseItem");
  if (auto* animator = GetComponent<engine::Animator>()) animator->Play("dungeonEventDespawnAndDontDestroy", -1, 0);
  // The event is finished at the click, not when the effects apply after the wait.
  if (dungeonEvent) dungeonEvent->FinishEvent();
  StartCoroutine(TakeAction());
  isOpen = true;
}

engine::Coroutine SimpleClickItem::TakeAction() {
  Player* hero = Player::main;
  engine::Animator* heroAnimator = hero ? hero->animator.get() : nullptr;
  // The inventory opens before the wait, so it is already up when a curse arrives.
  if (gameManager && (HasEffect(Type::freeItem) || HasEffect(Type::createCurse))) gameManager->ShowInventory();
  // A missing animator or a speed of zero or less counts as 1, which keeps the division below
  // valid.
  const float speed = heroAnimator && heroAnimator->speed > 0 ? heroAnimator->speed : 1;
  co_await engine::WaitForSeconds(kActionDelay / speed);
  // The hero is looked up again, because the pointer taken before the wait may no longer be good
  // after it.
  heroAnimator = Player::main ? Player::main->animator.get() : nullptr;
  // Ends the slow motion that Click set for the fanfare; without this the hero's animator would
  // stay at 0.08.
  if (HasEffect(Type::getBackpack) && heroAnimator) heroAnimator->speed = 1;
  for (const Effect& effect : effects) Apply(effect);
}

void SimpleClickItem::Apply(const Effect& effect) {
  Player* hero = Player::main;
  const engine::Vector3 here = transform().position();
  switch (effect.type) {
    case Type::heal:
      if (hero && hero->stats) hero->stats->ChangeHealth(effect.num, nullptr, false);
      break;
    case Type::xp:
      if (SoundManager::main) SoundManager::main->PlaySFX("levelUp1");
      if (hero) hero->AddExperience(effect.num, here);
      break;
    case Type::gold:
      if (hero) hero->AddGold(effect.num, here);
      if (gameManager) gameManager->ChangeGold(effect.num);
      break;
    case Type::createEventNextFloor:
      if (DungeonSpawner::main) DungeonSpawner::main->AddDungeonProperty(dungeonProperty);
      break;
    case Type::freeItem:
      // Nothing is left to do: the item has been on the altar since Start, and TakeAction has
      // opened the inventory.
      break;
    case Type::getBackpack:
      if (MetaProgressSaveManager::main) {
        MetaProgressSaveManager::main->AddMetaProgressMarker(MetaProgressSaveManager::Marker::backpackCollected);
      }
      if (hero) hero->SetCostumeToBackpack();
      if (gameManager) gameManager->MoveInventoryDown();
      break;
    case Type::createCurse:
      // One curse is made, at this object's own x and y.
      ItemSpawner::InstantiateItemsFree(ItemSpawner::GetItems(1, {Item2::ItemType::Curse}, false, true), true,
                                        {here.x, here.y});
      break;
  }
}

// Sorts the free items into taken and untaken by their altar link. With two free items of which
// one was taken, the event receives a list of one, and Start places that one again on the next
// visit while the other effect gets a new item.
void SimpleClickItem::StoreItems() {
  if (!dungeonEvent) return;
  std::vector<engine::GameObject*> untaken;
  for (Effect& effect : effects) {
    if (effect.type != Type::freeItem || !effect.assignedObject) continue;
    // A free item the player took has left the altar: it is the player's now.
    const auto* movement = effect.assignedObject->GetComponent<ItemMovement>();
    // An item without an ItemMovement has no link to compare and counts as untaken.
    if (movement && movement->parentAltar.get() != &gameObject()) {
      effect.assignedObject = {};
      continue;
    }
    untaken.push_back(effect.assignedObject.get());
  }
  // The list is handed over even when it is empty.
  dungeonEvent->StoreItems(untaken);
}
