// The item card's header: the name's size by its length, the shape's cells, the badges of a
// component and the rarity line of a relic.
#include "card_fixture.h"
#include "platform/physics/collider_2d.h"

namespace cards_test {
namespace {

using ItemType = Item2::ItemType;

class HeaderTest : public CardFixture {
 protected:
  // The item starts without collider and costs, so each test adds just what its badge or shape
  // depends on.
  Item2& NewItem(const std::string& name, std::vector<ItemType> types) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* item = object->AddComponent<Item2>();
    item->itemType = std::move(types);
    return *item;
  }
  static std::shared_ptr<Item2::Cost> Energy(int value) {
    auto cost = std::make_shared<Item2::Cost>();
    cost->baseValue = cost->currentValue = value;
    return cost;
  }
};

// Twelve characters still get the full size and no tightening; the thirteenth starts both. The
// spacing follows the whole length at -0.3 for each character: 13 gives -3.9 and 20 gives -6.
TEST_F(HeaderTest, ALongNameIsSmallerAndCloser) {
  struct Case {
    std::string name;
    float size, spacing;
  };
  for (const Case& c : std::vector<Case>{{"ABCDEFGHIJKL", 48, 0}, {"ABCDEFGHIJKLM", 47, -3.9f}, {"ABCDEFGHIJKLMNOPQRST", 31, -6}}) {
    Card& card = NewCard();
    Item2& item = NewItem(c.name, {ItemType::Weapon});
    card.GetDescriptions(item, &item.gameObject(), true);
    EXPECT_EQ(card.displayName->fontSize, c.size) << c.name;
    EXPECT_NEAR(card.displayName->characterSpacing, c.spacing, 1e-4) << c.name;
  }
}

TEST_F(HeaderTest, ShapeCellsFollowTheCollidersRoundedHalfToEven) {
  struct Case {
    engine::Vector2 size;
    int cells;
  };
  // Both halves are needed to tell the rounding apart. Widths 2.5 and 3.5 give 2 and 4 cells;
  // rounding halves up would give 3 and 4, and cutting them off 2 and 3.
  for (const Case& c : std::vector<Case>{{{2, 1}, 2}, {{2.5f, 1}, 2}, {{3.5f, 1}, 4}}) {
    Card& card = NewCard();
    Item2& item = NewItem("Sword", {ItemType::Weapon});
    item.gameObject().AddComponent<engine::BoxCollider2D>()->SetSize(c.size);
    card.GetDescriptions(item, &item.gameObject(), false);
    EXPECT_EQ(card.itemShapeParent->childCount(), c.cells) << c.size.x;
  }
  // Before they are centred, the two cells of a 2 by 1 item stand at -13 and +13.
  Card& card = NewCard();
  // The test compares the distance between the cells, not their positions, since centring moves
  // both alike: 13 - (-13) = 26.
  card.itemShapeParent->SetPosition({});
  Item2& item = NewItem("Sword", {ItemType::Weapon});
  item.gameObject().AddComponent<engine::BoxCollider2D>()->SetSize({2, 1});
  card.GetDescriptions(item, &item.gameObject(), false);
  EXPECT_NEAR(card.itemShapeParent->GetChild(1)->localPosition().x - card.itemShapeParent->GetChild(0)->localPosition().x, 26, 1e-3);
}

// One card is described again and again, so each call must also undo what the previous item left
// on the badges and the rarity line.
TEST_F(HeaderTest, AComponentOfNoEnergyShowsNoEnergyBadgeAndARelicNoRarity) {
  Card& card = NewCard();
  Item2& component = NewItem("Gear", {ItemType::Component});
  component.costs.push_back(Energy(0));
  card.GetDescriptions(component, &component.gameObject(), true);
  EXPECT_FALSE(card.apCostText->activeSelf());

  // The cost is still 0. This status alone brings the badge back for a component.
  auto direct = std::make_shared<Item2::ItemStatusEffect>();
  direct->type = Item2::ItemStatusEffect::Type::canBeUsedByVE8Directly;
  component.activeItemStatusEffects.push_back(direct);
  card.GetDescriptions(component, &component.gameObject(), true);
  EXPECT_TRUE(card.apCostText->activeSelf());

  // A weapon with the same zero cost shows "0", so the badge is hidden because of the component
  // type and not because of the amount.
  Item2& plain = NewItem("Stick", {ItemType::Weapon});
  plain.costs.push_back(Energy(0));
  card.GetDescriptions(plain, &plain.gameObject(), true);
  ASSERT_TRUE(card.apCostText->activeSelf());
  EXPECT_EQ(card.apCostText->GetComponentInChildren<engine::TextLabel>()->text(), "0");

  Item2& relic = NewItem("Idol", {ItemType::Relic});
  relic.rarity = Item2::Rarity::Legendary;
  card.GetDescriptions(relic, &relic.gameObject(), true);
  EXPECT_EQ(card.itemRarity->text(), "");
  // The weapon gets the same rarity as the relic, which leaves the item type as the only reason
  // for the relic's empty line.
  plain.rarity = Item2::Rarity::Legendary;
  card.GetDescriptions(plain, &plain.gameObject(), true);
  EXPECT_EQ(card.itemRarity->text(), Text("Legendary"));
  // The outer parentheses keep the macro from splitting the braces at their commas.
  EXPECT_EQ(card.itemRarity->color, (engine::Color{1, 0, 1, 1}));
}

}  // namespace
}  // namespace cards_test
