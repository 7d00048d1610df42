// The merchant in the scene "Game", played through the mouse: a click opens it and lays out nine
// priced items; an item dragged into the bag is paid a moment later and refunded when taken out
// again (once, even when it moves itself on placement); an owned item dropped on the merchant is sold at its sell-back price, three times at
// most, until a discount resets the count; haggling prices everything unowned at a bargain.
#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/store.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/templates.h"
#include "platform/ui/text_label.h"
#include "practice_items.h"

namespace scenario {
namespace {

using Property = DungeonEvent::EventProperty::Type;
using Rarity = Item2::Rarity;

// The merchant is created, clicked and sold to at this one point, so the three cannot drift apart.
// It lies to the right of the stock, whose places end at x = 4.
constexpr Vector2 kMerchantAt{6, -2};

// Puts a merchant with a known purse of 500 gold into a quiet scene and finds items by their
// state: for sale outside the bag, or owned inside it. Tests open the merchant first when they
// need his stock; sales of the hero's own items work without that. The event made in SetUp is
// shared with the store and keeps the count of items he has bought, which the sale tests read and
// raise.
class MerchantScene : public BattleScene {
 protected:
  /// Dadod before any fight, with a merchant standing in his room; the catalogue offers only
  /// one-cell items, so that every item fits any free square.
  void SetUp() override {
    Open({Character::CharacterName::Dadod, {}});
    for (const engine::Ref<Item2>& item : DebugItemManager::main->item2s) {
      // Only takes the flag away: a standard item of two cells loses it, and an item that was not
      // standard is left as it is.
      if (item && item->isStandard) item->isStandard = ItemMovement::GetSpacesNeededStatic(item->gameObject()) == 1;
    }
    // The pool must be rebuilt after the flags change, since Open has already run with the full
    // catalogue.
    run->SetupValidItems();
    engine::GameObject* room = engine::GameObject::Create("MerchantRoom");
    event = room->AddComponent<DungeonEvent>();
    engine::GameObject* made = engine::Instantiate(std::string("Merchant"), {kMerchantAt.x, kMerchantAt.y, -2.5f}, 0, &room->transform());
    store = made->GetComponent<Store>();
    // The event is handed over before any frame runs, so the store has it from its first update.
    store->dungeonEvent = event;
    run->goldAmount = 500;
    // The merchant gets going in these frames; by their end the hero's own items carry the price
    // he pays for them.
    engine.RunFrames(2);
  }

  void OpenTheMerchant() {
    Press(kMerchantAt);
    Release();
    engine.RunSeconds(0.5f);
  }

  /// The merchant's items lying outside the bag, in the order they were laid out.
  static std::vector<ItemMovement*> Stock() {
    std::vector<ItemMovement*> stock;
    for (ItemMovement* item : ItemMovement::allItems) {
      // An item put into the bag drops out of this list, so tests fetch their pointer before the
      // drag and keep it.
      if (item->myItem && item->myItem->isForSale && !item->inGrid && item->gameObject().activeInHierarchy()) stock.push_back(item);
    }
    return stock;
  }

  static Vector2 RestingPlace(const ItemMovement& item) {
    const engine::Transform* parent = item.transform().parent();
    // The stored position is relative to the parent, so it is turned into a world position;
    // without a parent it already is one.
    return parent ? Vector2(parent->TransformPoint(item.outOfInventoryPosition)) : Vector2(item.outOfInventoryPosition);
  }

  std::vector<Vector2> FreeSquares() const {
    std::vector<Vector2> free;
    for (GridSquare* square : GridSquare::allGrids) {
      // Squares are looked up anew on each call, so a list kept from before a drag may name a
      // square that has since been filled.
      if (!square->containsItem) free.push_back(square->transform().position());
    }
    return free;
  }

  /// An item the hero carries in the bag.
  static ItemMovement* OwnedItemInTheBag() {
    for (ItemMovement* item : ItemMovement::allItems) {
      // The destroyed check passes over a sold item that is still listed, so a call after a sale
      // finds another one.
      if (item->inGrid && item->myItem && item->myItem->isOwned && !item->myItem->destroyed) return item;
    }
    return nullptr;
  }

  [[nodiscard]] std::string Spoken() const { return store->conversationText->text(); }
  [[nodiscard]] static bool IsLineOf(const std::string& line, const std::string& masterKey) {
    // The merchant's lines come in numbered variants, and any of them will do: for "evso" the keys
    // evso0 to evso9 are tried.
    for (int i = 0; i < 10; ++i) {
      if (LangaugeManager::main->GetTextByKey(masterKey + std::to_string(i)) == line) return true;
    }
    return false;
  }

  DungeonEvent* event = nullptr;
  Store* store = nullptr;
};

TEST_F(MerchantScene, AClickOpensTheMerchantWithNinePricedItemsInTwoRows) {
  EXPECT_EQ(Spoken(), LangaugeManager::main->GetTextByKey("evss"));
  OpenTheMerchant();
  ASSERT_TRUE(store->isOpen);
  EXPECT_TRUE(IsLineOf(Spoken(), "evso")) << Spoken();
  EXPECT_EQ(run->numOfItemsAllowedToTake, 99);

  const std::vector<ItemMovement*> stock = Stock();
  ASSERT_EQ(stock.size(), 9u);
  // Four places in the upper row and five in the lower, two units apart and both centred on x = 0.
  // The order matters, since item i is checked against place i.
  const Vector2 places[] = {{-3, -4}, {-1, -4}, {1, -4}, {3, -4}, {-4, -5.5f}, {-2, -5.5f}, {0, -5.5f}, {2, -5.5f}, {4, -5.5f}};
  for (size_t i = 0; i < stock.size(); ++i) {
    const Item2& item = *stock[i]->myItem;
    EXPECT_EQ(RestingPlace(*stock[i]), places[i]) << "item " << i;
    EXPECT_TRUE(stock[i]->returnsToOutOfInventoryPosition);
    EXPECT_FALSE(item.isOwned);
    // A fixed original cost wins over both prices; otherwise a discounted item costs what the
    // merchant would pay for its rarity, and any other costs the buying price.
    const int expected = item.isDiscounted ? Store::SellBackPrice(item.rarity) : Store::BuyPrice(item.rarity);
    EXPECT_EQ(item.cost, item.originalCost != Item2::kUnset ? item.originalCost : expected) << item.displayName;
  }
  // The last two places are reserved for higher rarities, whatever the other seven hold.
  EXPECT_EQ(stock[7]->myItem->rarity, Rarity::Rare);
  EXPECT_EQ(stock[8]->myItem->rarity, Rarity::Legendary);

  // A second click opens nothing more.
  OpenTheMerchant();
  // Laying the stock out again would raise the count above nine.
  EXPECT_EQ(Stock().size(), 9u);
}

TEST_F(MerchantScene, AnItemDraggedIntoTheBagIsPaidAndTakenOutAgainIsRefunded) {
  OpenTheMerchant();
  const std::vector<Vector2> free = FreeSquares();
  ASSERT_FALSE(free.empty());
  ItemMovement* bought = Stock().front();
  const int price = bought->myItem->cost;
  // The catalogue was cut down to one-cell items, so the first free square is sure to have room.
  DragAndDrop(At(*bought), free.front());
  ASSERT_TRUE(bought->inGrid);
  // Payment follows the drop with a delay, so the gold is read only after this wait.
  engine.RunSeconds(0.5f);
  EXPECT_EQ(run->goldAmount, 500 - price);
  EXPECT_TRUE(IsLineOf(Spoken(), "evsa")) << Spoken();

  // This point is outside the bag but also away from the merchant at (6, -2), so the item is
  // handed back and not sold.
  DragAndDrop(At(*bought), {0, -2});
  engine.RunSeconds(1);
  EXPECT_FALSE(bought->inGrid);
  EXPECT_EQ(run->goldAmount, 500) << "the price comes back";
  EXPECT_TRUE(IsLineOf(Spoken(), "evsr")) << Spoken();
}

TEST_F(MerchantScene, AnItemMovedOnTheGridBeforeItsPriceIsTakenIsPaidOnceAndRefundedWhatItCost) {
  OpenTheMerchant();
  const std::vector<Vector2> free = FreeSquares();
  ASSERT_FALSE(free.empty());
  ItemMovement* moved = Stock().front();
  const int price = moved->myItem->cost;
  // The drag is done step by step so that the item can be moved right after the release, while its
  // price is still due.
  Press(At(*moved));
  Carry(free.front());
  Release();
  ASSERT_TRUE(moved->inGrid);
  // What an item moved by an effect goes through, on the frame it was dropped: off the grid and
  // on again.
  moved->RemoveFromGrid();
  // Being placed twice must not cost twice: at a price of 8 the purse shows 492, not 484, and
  // taking the item out brings it back to 500.
  moved->AddToGrid(false);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(run->goldAmount, 500 - price);

  DragAndDrop(At(*moved), {0, -2});
  engine.RunSeconds(1);
  EXPECT_FALSE(moved->inGrid);
  EXPECT_EQ(run->goldAmount, 500);
}

TEST_F(MerchantScene, AnItemThePlayerCannotAffordGoesBack) {
  OpenTheMerchant();
  // The purse is emptied only after the stock is out, so the items are laid out and priced as in
  // the other tests.
  run->goldAmount = 0;
  ItemMovement* wanted = Stock().front();
  DragAndDrop(At(*wanted), FreeSquares().front());
  engine.RunSeconds(1);
  EXPECT_FALSE(wanted->inGrid);
  EXPECT_EQ(run->goldAmount, 0);
  EXPECT_EQ(run->popUps.back(), LangaugeManager::main->GetTextByKey("gm35a"));
  EXPECT_TRUE(IsLineOf(Spoken(), "evsca")) << Spoken();
}

TEST_F(MerchantScene, AnOwnedItemDroppedOnTheMerchantIsSoldAtItsSellBackPrice) {
  ItemMovement* sold = OwnedItemInTheBag();
  ASSERT_NE(sold, nullptr);
  // The sale may destroy the item, so it is held through a Ref, which can be tested afterwards
  // where a raw pointer would dangle.
  const engine::Ref<Item2> item(sold->myItem.get());
  const int price = item->originalCost != Item2::kUnset ? item->originalCost : Store::SellBackPrice(item->rarity);
  ASSERT_EQ(item->cost, price) << "priced when the merchant arrived";

  Press(At(*sold));
  // The item is held over the merchant without letting go, because the selling prompt shows only
  // during the carry and is gone after the sale.
  Carry(kMerchantAt);
  ASSERT_TRUE(store->sellHereText->activeSelf());
  EXPECT_EQ(store->sellHereText->GetComponentInChildren<engine::TextLabel>(true)->text(),
            LangaugeManager::main->GetTextByKey("sellHere"));
  Release();
  SettleAction();
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(store->sellHereText->activeSelf());
  // Either outcome counts as sold: the object is already gone, or it is marked destroyed and waits
  // for removal.
  EXPECT_TRUE(!item || item->destroyed);
  EXPECT_EQ(run->goldAmount, 500 + price);
  EXPECT_EQ(event->GetEventPropertyValue(Property::boughtItems), 1);
}

TEST_F(MerchantScene, ASaleFiresOnSaleOnceAndARefusedSaleFiresNothing) {
  std::vector<std::string> journal;
  ItemMovement* sold = OwnedItemInTheBag();
  ASSERT_NE(sold, nullptr);
  // Copied now, because the object may no longer exist when the journal is compared.
  const std::string name = sold->gameObject().name;
  Record(sold->gameObject(), journal, {Trigger::onSale});
  DragAndDrop(At(*sold), kMerchantAt);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(journal, (std::vector<std::string>{Entry(name, Trigger::onSale)}));
  EXPECT_EQ(event->GetEventPropertyValue(Property::boughtItems), 1);

  // The merchant has bought all he will: the next item dropped on him stays the hero's.
  event->AddEventProperty(Property::boughtItems, store->willAllowForThisManySales - 1);
  ItemMovement* kept = OwnedItemInTheBag();
  ASSERT_NE(kept, nullptr);
  const engine::Ref<Item2> keptItem(kept->myItem.get());
  Record(kept->gameObject(), journal, {Trigger::onSale});
  const int gold = run->goldAmount;
  DragAndDrop(At(*kept), kMerchantAt);
  engine.RunSeconds(0.5f);
  // The journal still holds the first sale's entry, so a size of 1 means that the refused one
  // added nothing.
  EXPECT_EQ(journal.size(), 1u) << "a refused sale fires nothing";
  EXPECT_EQ(event->GetEventPropertyValue(Property::boughtItems), store->willAllowForThisManySales) << "and counts nothing";
  EXPECT_EQ(run->goldAmount, gold);
  ASSERT_TRUE(keptItem);
  EXPECT_FALSE(keptItem->destroyed);
}

TEST_F(MerchantScene, ThreeSalesAtMostUntilADiscountResetsTheCount) {
  // Hands an item straight to the store, without the mouse or the bag, and returns whether he took
  // it. It is marked as owned and priced by hand because it was made after the merchant set his
  // prices.
  const auto sellOne = [&] {
    engine::GameObject* made = engine::Instantiate(*DebugItemManager::main->GetItemByName("Whetstone"), {0, -3, 0}, 0);
    Item2* item = made->GetComponent<Item2>();
    item->isOwned = true;
    item->cost = 3;
    return store->BuyPlayerItem(*item);
  };
  for (int sale = 1; sale <= 3; ++sale) EXPECT_TRUE(sellOne()) << "sale " << sale;
  // The fourth sale is refused with a pop-up, and the count checked below stays at 3.
  EXPECT_FALSE(sellOne());
  ASSERT_FALSE(run->popUps.empty());
  EXPECT_EQ(run->popUps.back(), LangaugeManager::main->GetTextByKey("noMoreSale"));
  EXPECT_EQ(event->GetEventPropertyValue(Property::boughtItems), 3);

  store->ResetSales();
  // A full three sales go through again, so the reset clears the whole count and does not just
  // allow one more.
  for (int sale = 1; sale <= 3; ++sale) EXPECT_TRUE(sellOne()) << "sale after the reset " << sale;
  EXPECT_FALSE(sellOne());
}

TEST_F(MerchantScene, HagglingPricesEveryUnownedItemAtItsSellBackPrice) {
  OpenTheMerchant();
  store->GetFly();
  EXPECT_TRUE(IsLineOf(Spoken(), "evsf")) << Spoken();
  for (const ItemMovement* stocked : Stock()) {
    const Item2& item = *stocked->myItem;
    // Haggling leaves an item with a fixed original cost at that cost, so it is not expected to be
    // marked as discounted.
    if (item.originalCost != Item2::kUnset) {
      EXPECT_EQ(item.cost, item.originalCost) << item.displayName;
      continue;
    }
    EXPECT_TRUE(item.isDiscounted) << item.displayName;
    EXPECT_EQ(item.cost, Store::SellBackPrice(item.rarity)) << item.displayName;
  }
}

}  // namespace
}  // namespace scenario
