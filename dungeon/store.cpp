// Store: the merchant's life: its start, its speech, opening with its stock and saying goodbye.
#include "dungeon/store.h"

#include "backpack/item_movement.h"
#include "combat/player.h"
#include "core/digital_cursor.h"
#include "core/digital_input_select_on_button.h"
#include "core/input_handler.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_event.h"
#include "heroes/zodo.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Hero = Character::CharacterName;
using Property = DungeonEvent::EventProperty::Type;

/// A new stock: seven rolled items with this rarity bonus, then one Rare and one Legendary.
constexpr int kRolledStock = 7;
constexpr float kStockRarityBonus = 10;

// False as well when there is no player.
bool HeroIsZodo() { return Player::main && Player::main->characterName == Hero::Zodo; }

/// Zodo's undrawn-pile hint: the second child of the deck's undrawn icon.
engine::GameObject* UndrawnPileHint() {
  // The count is checked first because the hint is taken by position; an icon with fewer than two
  // children has no hint.
  if (!Zodo::main || !Zodo::main->undrawnCarvingsIcon || Zodo::main->undrawnCarvingsIcon->childCount() < 2) return nullptr;
  return &Zodo::main->undrawnCarvingsIcon->GetChild(1)->gameObject();
}

/// Where the nine items of a new stock stand: four in the upper row, the rest below.
engine::Vector3 StockPlace(size_t i) {
  // The upper row runs over x -3, -1, 1, 3 at y -4; items 4 to 8 run from x -4 to 4 at y -5.5.
  if (i < 4) return {-3 + 2 * float(i), -4, 0};
  return {-4 + 2 * float(i - 4), -5.5f, 0};
}

}  // namespace

void Store::Start() {
  gameManager = GameManager::main;
  if (conversationText && LangaugeManager::main) {
    conversationText->SetText(LangaugeManager::main->GetTextByKey("evss"));
    LangaugeManager::main->SetFont(conversationText->transform());
  }
  // A merchant without an event has no count of sales and may still buy. With the default limit of
  // 3, a third bought item makes this false, and the hint is not switched on.
  const bool mayStillBuy = !dungeonEvent || dungeonEvent->GetEventPropertyValue(Property::boughtItems) < willAllowForThisManySales;
  if (carvingStore && mayStillBuy && HeroIsZodo()) {
    if (engine::GameObject* hint = UndrawnPileHint()) {
      hint->SetActive(true);
      if (auto* label = hint->GetComponentInChildren<engine::TextLabel>(true); label && LangaugeManager::main) {
        label->SetText(LangaugeManager::main->GetTextByKey("removeHere"));
      }
    }
  }
  // Everything present before the merchant opens is marked as owned first, so that SetPrices sees
  // it that way.
  Item2::MarkAllAsOwned();
  SetPrices();
  HideSellText();
}

void Store::Update() {
  time += engine::Time::deltaTime();
  // At most one character appears per frame, and the timer restarts from zero instead of carrying
  // the rest over. At 60 frames a second a frame lasts longer than the interval, so the speech
  // runs at 60 characters a second, not 80.
  if (time > kRevealSeconds && conversationText) {
    ++conversationText->maxVisibleCharacters;
    time = 0;
  }
  // The sell label belongs to a drag: it goes in the first update that finds nothing being
  // dragged.
  if (sellHereText && sellHereText->activeSelf() && gameManager && !gameManager->draggingItem) HideSellText();
}

void Store::Speak(std::string_view masterKey) {
  if (!conversationText || !LangaugeManager::main) return;
  conversationText->SetText(LangaugeManager::main->GetRandomTextFromMasterKey(masterKey, masterKey == "evsa" ? 7 : 10));
  // Update raises this count step by step; without the reset a new line would start with as many
  // characters showing as the last one had reached.
  conversationText->maxVisibleCharacters = 0;
}

void Store::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  if (keyName == "confirm" || overrideKeyName) OpenStore();
}

void Store::OnColliderClicked() {
  // In the other control styles the merchant opens through OnPressStart.
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) OpenStore();
}

void Store::OpenStore() {
  // The isOpen check keeps a second click from laying out a second stock.
  if (isOpen || (gameManager && gameManager->travelling)) return;
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->AddRunEvent(MetaProgressRecords::LastRun::RunEvents::wentShopping);
  if (text) engine::Destroy(text.get());
  // The merchant can no longer be selected as a button.
  if (auto* select = GetComponentInParent<DigitalInputSelectOnButton>()) select->RemoveSymbol();
  if (auto* handler = GetComponentInParent<InputHandler>()) engine::Destroy(handler);

  // Marked again for items that have appeared since Start. It has to run before the new stock is
  // made below, or the merchant's goods would count as the player's.
  Item2::MarkAllAsOwned();
  Speak("evso");
  if (gameManager) gameManager->ShowInventory();
  if (SoundManager::main) SoundManager::main->PlaySFX("openChest");
  isOpen = true;

  std::vector<engine::GameObject*> stored;
  // The stock has three sources: what the event kept, the carvings of a carving merchant, or a
  // fresh roll. Kept items come first, so a return visit does not roll again.
  if (dungeonEvent && dungeonEvent->GetItems(stored)) {
    // The stock of an earlier visit, at its old prices.
    for (engine::GameObject* item : stored) {
      if (auto* movement = item->GetComponent<ItemMovement>()) movement->SetupPositionAndParent();
      item->transform().SetLocalScale({1, 1, 1});
    }
  } else if (carvingStore) {
    // Without Zodo there is no deck to draw carvings from, and a carving merchant opens with
    // nothing new.
    if (Zodo::main) {
      for (engine::GameObject* carving : Zodo::main->SpawnCarvings()) {
        // GoodBye looks for this flag when it gathers the unsold stock.
        if (Item2* item = carving->GetComponent<Item2>()) item->isForSale = true;
      }
    }
  } else {
    LayOutNewStock();
  }
  // Both limits are set to 99 together, so a smaller count from an earlier choice of items does
  // not hold here.
  if (gameManager) gameManager->totalNumOfItemsAllowedToTake = gameManager->numOfItemsAllowedToTake = 99;
  // Prices come last, when the whole stock exists. Items that already have a price keep it, which
  // is how kept stock stays at its old prices.
  SetPrices();
}

void Store::LayOutNewStock() {
  if (!gameManager) return;
  const engine::Vector3 at = transform().position();
  std::vector<engine::GameObject*> stock = gameManager->GetItems({at.x, at.y}, kRolledStock, kStockRarityBonus, 0, true, {});
  for (Item2::Rarity rarity : {Item2::Rarity::Rare, Item2::Rarity::Legendary}) {
    // A spawn that fails is left out, so the stock can be shorter than nine; the places are then
    // filled from the front without a gap.
    if (engine::GameObject* item = gameManager->SpawnItem({Item2::ItemType::Any}, {rarity}, true, {})) stock.push_back(item);
  }
  for (size_t i = 0; i < stock.size(); ++i) {
    engine::GameObject& item = *stock[i];
    if (auto* renderer = item.GetComponent<engine::SpriteRenderer>()) renderer->color = engine::Color::white();
    item.transform().SetPosition(StockPlace(i));
    item.transform().SetEulerAngles({0, 0, 0});
    if (auto* movement = item.GetComponent<ItemMovement>()) {
      // The resting place is read back after the item was moved and turned, since it is kept in
      // local terms while the position above was set in world terms. Read earlier, it would send a
      // dropped item back to where it was spawned.
      movement->outOfInventoryPosition = item.transform().localPosition();
      movement->outOfInventoryRotation = item.transform().localEulerAngles();
      // Besides sending the item home, this flag is one of the signs by which GoodBye knows unsold
      // stock.
      movement->returnsToOutOfInventoryPosition = true;
    }
    if (auto* record = item.GetComponent<Item2>()) record->isForSale = true;
  }
  if (canBeCurseReplaced) {
    // This sees the complete stock and runs before OpenStore sets the prices.
    gameManager->ConsiderCurseReplacement(std::vector<engine::Ref<engine::GameObject>>(stock.begin(), stock.end()));
  }
}

void Store::GoodBye() {
  if (carvingStore && Singleton::Instance && Singleton::Instance->character == Hero::Zodo) {
    // Takes back the hint that Start may have switched on.
    if (engine::GameObject* hint = UndrawnPileHint()) hint->SetActive(false);
  }
  if (dungeonEvent) {
    std::vector<engine::GameObject*> unsold;
    for (ItemMovement* movement : ItemMovement::allItems) {
      const Item2* item = movement->GetComponent<Item2>();
      // Unsold means that the item still has a place to return to, is not in the backpack grid and
      // is still for sale. The player's own items and goods already placed in the grid fail one of
      // these tests and are not given to the event.
      if (movement->returnsToOutOfInventoryPosition && !movement->inGrid && item && item->isForSale) {
        unsold.push_back(&movement->gameObject());
      }
    }
    // OpenStore gets these items back through GetItems on the next visit.
    dungeonEvent->StoreItems(unsold);
  }
  Speak("evsgb");
}
