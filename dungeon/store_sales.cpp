// Store: prices, haggling, buying the player's items, the sell label and the merchant's replies
// to what the backpack reports (a purchase paid, an item put back, one the player cannot afford).
#include <algorithm>
#include <string>

#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/store.h"
#include "heroes/fake_gold.h"
#include "heroes/stackable_item.h"
#include "heroes/zodo.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "presentation/analytics_manager.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"
#include "saves/achievement_abstractor.h"

namespace {

using Type = Item2::ItemType;
using ItemStatus = Item2::ItemStatusEffect::Type;
using Property = DungeonEvent::EventProperty::Type;

bool HasType(const Item2& item, Type type) { return std::ranges::find(item.itemType, type) != item.itemType.end(); }

// Without a language manager the key itself is returned, so callers still have something to show.
std::string Text(std::string_view key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key); }

}  // namespace

// The count of deals is kept by the event, not by the store: BuyPlayerItem adds to it and
// ResetSales removes it. With a limit of 2, counts 0 and 1 let a deal through and 2 refuses it. A
// store without an event has no limit.
bool Store::SalesLimitReached() const {
  return dungeonEvent && dungeonEvent->GetEventPropertyValue(Property::boughtItems) >= willAllowForThisManySales;
}

// Walks the shared list of items, the player's as well as the store's, and fills in only costs
// that are still unset. An item that has a price keeps it, so code that wants a new price must
// first put the cost back to kUnset, as GetFly does.
void Store::SetPrices() {
  for (Item2* item : Item2::allItems) {
    // An item that cannot be sold is passed over only while the player owns it; the same item on
    // the shelf still gets a price.
    if (!item || (item->CheckForStatusEffect(ItemStatus::cantBeSold) && item->isOwned) || item->cost != Item2::kUnset) continue;
    // A stored original cost wins over everything below: no discount is rolled and the owner makes
    // no difference.
    if (item->originalCost != Item2::kUnset) {
      item->cost = item->originalCost;
      continue;
    }
    // This full price stands only for an unowned item that misses the discount; the branches below
    // overwrite it in the other cases.
    item->cost = BuyPrice(item->rarity);
    item->isDiscounted = false;
    if (item->isOwned) {
      // For a carving the cost is a flat fee the player pays to be rid of it; for other owned
      // items it is what the store pays out.
      item->cost = HasType(*item, Type::Carving) ? kCarvingPrice : SellBackPrice(item->rarity);
    } else if (discountAll || engine::Random::Range(0, 7) == 0) {
      // A bargain costs what the merchant would pay back for it.
      item->isDiscounted = true;
      item->cost = SellBackPrice(item->rarity);
    }
  }
}

// discountAll has to be set before SetPrices runs, since it is read there while each unowned item
// is priced.
void Store::GetFly() {
  AchievementAbstractor::Instance().ConsiderAchievement("HaggLer");
  Speak("evsf");
  discountAll = true;
  for (Item2* item : Item2::allItems) {
    // Clearing the cost is what makes SetPrices look at the item again. Gold and mana keep the
    // cost they have.
    if (item && !HasType(*item, Type::Gold) && !HasType(*item, Type::Mana)) item->cost = Item2::kUnset;
  }
  SetPrices();
}

void Store::ResetSales() {
  if (dungeonEvent) dungeonEvent->RemoveEventProperty(Property::boughtItems);
}

// A carving store takes carvings and nothing else; an ordinary store takes anything but carvings.
bool Store::CorrectStoreType(const Item2& item) const { return carvingStore == HasType(item, Type::Carving); }

// Returns true only when the deal went through. The checks come before gold or items are touched,
// so a refusal changes neither. An item of the wrong kind for this store is refused without a
// pop-up.
bool Store::BuyPlayerItem(Item2& item) {
  if (SalesLimitReached()) {
    if (gameManager) gameManager->CreatePopUp(Text("noMoreSale"));
    return false;
  }
  if (item.CheckForStatusEffect(ItemStatus::cantBeSold) ||
      RunTypeManager::CheckIfAssignedItemIsInProperty(RunType::RunProperty::Type::mustKeep, &item.gameObject())) {
    const engine::Vector3 at = item.transform().position();
    if (PopUpManager::main) PopUpManager::main->CreatePopUp(Text("gm98"), {at.x, at.y});
    return false;
  }
  if (!CorrectStoreType(item)) return false;

  if (carvingStore) {
    // Here the player pays: with a cost of 15, 14 gold is refused and 15 gold is just enough.
    if (gameManager && gameManager->goldAmount < item.cost) {
      gameManager->CreatePopUp(Text("gm35a"));
      return false;
    }
    if (Player::main && Player::main->characterName == Character::CharacterName::Zodo) SetPrices();
    if (gameManager) gameManager->ChangeGold(-item.cost);
    if (Zodo::main) Zodo::main->DeleteCarving(item.gameObject());
  } else {
    if (gameManager && gameManager->analyticsManager) gameManager->analyticsManager->AddItem("itemsSold", item.DisplayName());
    // The item is still read after this call, for its cost and for the sale effects, so it must
    // outlive this function.
    if (item.itemMovement) item.itemMovement->DelayDestroy();
    if (SoundManager::main) SoundManager::main->PlaySFX("destroy" + std::to_string(engine::Random::Cosmetic().Range(1, 3)));
    if (gameManager) gameManager->ChangeGold(item.cost);
  }
  // Both kinds of deal meet here, so removing a carving sets off the onSale effects and counts
  // toward the sales limit just as a sale does.
  if (GameFlowManager::main) GameFlowManager::main->ConsiderAllEffectsPublic(Item2::Trigger::ActionTrigger::onSale, &item, {}, true, false);
  if (dungeonEvent) dungeonEvent->AddEventProperty(Property::boughtItems, 1);
  return true;
}

// Swaps the store's usual text for the sell label; HideSellText swaps them back. An item that
// cannot be sold leaves both as they are.
void Store::ShowSellText(const Item2& myItem) {
  if (myItem.CheckForStatusEffect(ItemStatus::cantBeSold) || !sellHereText) return;
  if (text) text->SetActive(false);
  sellHereText->SetActive(true);
  if (LangaugeManager::main) LangaugeManager::main->SetFont(sellHereText->transform());
  const bool carving = HasType(myItem, Type::Carving);
  std::string key = "sellHere";
  // A used-up limit is reported before the kind of item is looked at. The other keys follow the
  // rule in CorrectStoreType.
  if (SalesLimitReached()) {
    key = "noMoreSale";
  } else if (carvingStore) {
    key = carving ? "removeHere" : "cantSell";
  } else if (carving) {
    key = "cantSell";
  }
  if (auto* label = sellHereText->GetComponentInChildren<engine::TextLabel>(true)) label->SetText(Text(key));
}

void Store::HideSellText() {
  if (text) text->SetActive(true);
  if (sellHereText) sellHereText->SetActive(false);
}

// The coin starts at the first gold stack found, or at a fixed point when there is none. It is
// handed the store's transform as its target.
void Store::AddFakeGold() {
  if (!fakeGoldPrefab) return;
  engine::Vector3 from = kFakeGoldFallback;
  for (StackableItem* stack : engine::FindObjectsOfType<StackableItem>()) {
    if (stack->item && HasType(*stack->item, Type::Gold)) {
      from = stack->transform().position();
      break;
    }
  }
  engine::GameObject* coin = engine::Instantiate(*fakeGoldPrefab, from, 0);
  if (auto* flying = coin->GetComponent<FakeGold>()) flying->dest = &transform();
}

void Store::AddCost() { Speak("evsa"); }

// The amount plays no part in the reply; only whether the item is still for sale picks the line.
void Store::RemoveCost(int /*amount*/, const Item2& item) { Speak(item.isForSale ? "evsr" : "evss"); }

void Store::CannotAfford() { Speak("evsca"); }
