// The other card kinds: a town structure's efficiency and expansion lines, its bonuses' headings,
// an enemy's name size, and the badges of a list of costs.
#include "card_fixture.h"
#include "combat/enemy.h"
#include "combat/status.h"

namespace cards_test {
namespace {

using StructureType = Overworld_Structure::StructureType;
using Modifier = Overworld_Structure::Modifier;

// The origin name is a text key, looked up when the card prints the giver.
Modifier Bonus(std::string origin, float bonus) {
  Modifier modifier;
  modifier.originName = std::move(origin);
  modifier.efficiencyBonus = bonus;
  return modifier;
}

TEST_F(CardFixture, AStructureGroupsTheBonusesItReceivesByGiver) {
  auto* building = engine::GameObject::Create("Farmhouse")->AddComponent<Overworld_Structure>();
  // The givers' records, which a structure receives by reference.
  const std::vector<Modifier> given{Bonus("se1", 10), Bonus("se2", -5)};
  // The first giver appears twice by the same address and is shown as one line with a count: 2 x
  // 10 = +20%. The efficiency is 100 + 20 - 5 = 115%.
  building->appliedModifiers = {&given[0], &given[1], &given[0]};
  building->spacesForExpansion = 3;
  building->tagsForExpansion = {GridObject::Tag::path, GridObject::Tag::farm};
  Card& card = NewCard();
  card.GetDescription(*building);
  const auto shown = Shown(card);
  ASSERT_EQ(shown.size(), 2u) << "rows without heading come first, the last of them first";
  EXPECT_EQ(shown[1][1], Text("buet") + ": 115%" + "<size=90%><br>  2x " + Text("se1") + ": +20%</size>" +
                             "<size=90%><br>  " + Text("se2") + ": -5%</size>");
  EXPECT_EQ(shown[0][1], card_text::FillX(Text("bumTile1"), "3")) << "farm is asked before path";
}

// The functions under test are static and return keys, not texts, so no fixture, engine or
// language table is needed.
TEST(StructureModifierHeading, TheFirstMatchingRuleNamesTheKey) {
  using Connection = Modifier::ConnectionType;
  struct Case {
    bool self;
    Connection connection;
    std::vector<StructureType> types;
    std::vector<GridObject::Tag> tags;
    std::string key;
  };
  // Each row gives self, connection, types, tags and the expected key, empty when no rule matches.
  // The types must match as a whole: Decoration alone gives "bumo1", but Decoration with Natural
  // gives nothing. Whether the bonus goes to the structure itself matters in both directions:
  // Decoration needs it set, Researcher by path needs it unset.
  const std::vector<Case> cases{
      {true, Connection::Nearby, {StructureType::Decoration}, {}, "bumo1"},
      {true, Connection::Nearby, {StructureType::Agrarian}, {}, "bumo6b"},
      {true, Connection::Nearby, {StructureType::Decoration, StructureType::Natural}, {}, ""},
      {false, Connection::connectedViaPath, {StructureType::Researcher}, {}, "bumo9"},
      {true, Connection::connectedViaPath, {StructureType::Researcher}, {}, ""},
      {true, Connection::Nearby, {}, {GridObject::Tag::water}, "bumo3"},
      {true, Connection::Nearby, {}, {GridObject::Tag::stone, GridObject::Tag::farm}, "bumo10"},
      {true, Connection::connectedViaPath, {StructureType::Residential}, {}, "bumo12"},
      {false, Connection::Nearby, {StructureType::Decoration}, {}, ""},
  };
  for (const Case& c : cases) {
    Modifier modifier;
    modifier.applyToSelf = c.self;
    modifier.connectionType = c.connection;
    modifier.structureTypes = c.types;
    modifier.tagTypes = c.tags;
    EXPECT_EQ(Card::GetStructureModifierDescription(modifier), c.key) << c.key;
  }
  // Undefined fills the places that are not used, so one type is compared with one wanted type.
  EXPECT_TRUE(Card::CheckStructureTypes({StructureType::Military}, StructureType::Military, StructureType::Undefined,
                                        StructureType::Undefined));
  // Both wanted types are present, but Military appears twice: three entries do not match two
  // wanted ones, so duplicates are not ignored.
  EXPECT_FALSE(Card::CheckStructureTypes({StructureType::Military, StructureType::Military, StructureType::Natural},
                                         StructureType::Military, StructureType::Natural, StructureType::Undefined));
}

// Costs are drawn straight from a list, without an item. The list holds one cost whose type is
// left at its default, which fills the energy badge; mana has no entry, so its badge must be
// hidden.
TEST_F(CardFixture, CostBadgesShowNoNegativeAmountAndHideAMissingCost) {
  Card& card = NewCard();
  Item2::CostList costs;
  auto energy = std::make_shared<Item2::Cost>();
  energy->baseValue = energy->currentValue = -2;
  // The cost itself may go below zero, so the "0" expected below comes from how the badge shows
  // the amount of -2.
  energy->lowestAllowedValue = Item2::Cost::LowestAllowedValue::negatives;
  costs.push_back(energy);
  Card::ShowCosts(costs, card.apCostText.get(), card.manaText.get(), card.goldCostText.get());
  ASSERT_TRUE(card.apCostText->activeSelf());
  EXPECT_EQ(card.apCostText->GetComponentInChildren<engine::TextLabel>()->text(), "0");
  EXPECT_FALSE(card.manaText->activeSelf());
}

TEST_F(CardFixture, AnEnemyOfATwentyCharacterNameIsWrittenSmaller) {
  engine::GameObject* object = engine::GameObject::Create("Enemy");
  auto* enemy = object->AddComponent<Enemy>();
  enemy->displayName = "ABCDEFGHIJKLMNOPQRST";  // no such key: the key itself is shown
  // No frame runs in this test, so the enemy's link to its status is set by hand before the card
  // is filled.
  enemy->stats = object->AddComponent<Status>();
  Card& card = NewCard();
  card.GetDescriptions(*enemy, *object);
  // The same size and spacing as for an item name of 20 characters.
  EXPECT_EQ(card.displayName->fontSize, 31);
  EXPECT_NEAR(card.displayName->characterSpacing, -6, 1e-4);
}

}  // namespace
}  // namespace cards_test
