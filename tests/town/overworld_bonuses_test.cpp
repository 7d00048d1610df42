// Structure bonuses: neighbours in the reach, givers that take the bonus themselves, ground
// tags, bridges and water, and connections along roads.
#include "tests/town/town_fixture.h"

namespace town_test {
namespace {

using Connection = Modifier::ConnectionType;

// By default the bonus goes to structures nearby and not to its giver.
Modifier Bonus(std::vector<StructureType> types, float bonus, bool self = false, Connection connection = Connection::Nearby) {
  Modifier m;
  m.structureTypes = std::move(types);
  m.efficiencyBonus = bonus;
  m.applyToSelf = self;
  m.connectionType = connection;
  return m;
}

class TownBonuses : public TownFixture {};

// The giver hands its bonus to both houses beside it, while the shop fails by its kind and the
// last house by its distance of five cells.
TEST_F(TownBonuses, ABonusGoesToEachMatchingNeighbour) {
  Overworld_Structure& well = Build("Well", {0.5f, 0.5f});
  well.modifiers = {Bonus({StructureType::Residential}, 10)};
  Overworld_Structure& left = Build("House", {-0.5f, 0.5f}, {StructureType::Residential});
  Overworld_Structure& right = Build("House", {1.5f, 0.5f}, {StructureType::Residential});
  Overworld_Structure& shop = Build("Shop", {0.5f, 1.5f}, {StructureType::Commercial});
  Overworld_Structure& far = Build("House", {5.5f, 0.5f}, {StructureType::Residential});
  // Called once the whole town stands, because bonuses are worked out for the structures that
  // exist at the time of the call.
  Overworld_Structure::AllStructuresApplyAllModifiers();
  EXPECT_EQ(left.appliedModifiers.size(), 1u);
  EXPECT_EQ(right.appliedModifiers.size(), 1u);
  EXPECT_TRUE(shop.appliedModifiers.empty());
  EXPECT_TRUE(far.appliedModifiers.empty());
  EXPECT_EQ(Efficiency(well), 100) << "the giver gains nothing";
  EXPECT_EQ(Efficiency(left), 110);
  // Applying also writes the giver's name into the modifier, here in capitals.
  EXPECT_EQ(well.modifiers[0].originName, "WELL");
}

TEST_F(TownBonuses, AGiverThatTakesItsBonusGainsOncePerMatchingNeighbour) {
  Overworld_Structure& market = Build("Market", {0.5f, 0.5f});
  market.modifiers = {Bonus({StructureType::Any}, 10, true)};
  for (engine::Vector2 at : {engine::Vector2{-0.5f, 0.5f}, {1.5f, 0.5f}, {0.5f, -0.5f}}) Build("Hut", at);
  Overworld_Structure::AllStructuresApplyAllModifiers();
  // Three huts at 10 each on top of the base of 100.
  EXPECT_EQ(Efficiency(market), 130) << "{Any} matches neighbours without kinds";
}

TEST_F(TownBonuses, KindsMatchByShareAndAnyMatchesAll) {
  using S = StructureType;
  EXPECT_TRUE(Overworld_Structure::ShareOverworldTypes({}, {S::Any}));
  // A structure without kinds matches Any but no particular kind. ShareStructureTypes below
  // differs: there an empty first list matches even a particular kind.
  EXPECT_FALSE(Overworld_Structure::ShareOverworldTypes({}, {S::Military}));
  EXPECT_TRUE(Overworld_Structure::ShareOverworldTypes({S::Building, S::Military}, {S::Military}));
  EXPECT_TRUE(Overworld_Structure::ShareStructureTypes({}, {S::Military}));
}

// This kind works unlike the others: the giver gains although applyToSelf is false, and the house
// beside it does not add a second share, so 100 + 25 = 125.
TEST_F(TownBonuses, ABridgeAndWaterBonusAppliesOnceToItsGiver) {
  Overworld_Structure& bridge = Build("Bridge", {0.5f, 0.5f});
  bridge.modifiers = {Bonus({StructureType::BridgeAndWater}, 25)};
  Build("House", {1.5f, 0.5f});
  Overworld_Structure::AllStructuresApplyAllModifiers();
  EXPECT_EQ(Efficiency(bridge), 125);
}

TEST_F(TownBonuses, GroundTagsCountOnlyForAGiverThatTakesThem) {
  Overworld_Structure& farm = Build("Farm", {0.5f, 0.5f});
  Modifier fields = Bonus({}, 5, true);
  // With tags set, the modifier counts ground cells in reach instead of structures.
  fields.tagTypes = {Tag::farm};
  Modifier ignored = fields;
  ignored.applyToSelf = false;
  farm.modifiers = {fields, ignored};
  Ground(1, 0, Tag::farm);
  Ground(-1, 0, Tag::farm);
  Ground(0, 1, Tag::path);
  Overworld_Structure::AllStructuresApplyAllModifiers();
  // Two farm cells at 5 each give 110. The path cell has the wrong tag, and the copy with
  // applyToSelf off adds nothing; if it counted, the result would be 120.
  EXPECT_EQ(Efficiency(farm), 110);
}

TEST_F(TownBonuses, ARoadConnectsStructuresButNotAcrossWaterOrABlocker) {
  // House - road of five cells - Tavern; a second road across water to a Tower; a third road
  // past a blocker to a Mill.
  Overworld_Structure& house = Build("House", {0.5f, 0.5f});
  house.modifiers = {Bonus({StructureType::Commercial}, 20, false, Connection::connectedViaPath)};
  // Cells 1 to 5 close the gap between the house in cell 0 and the tavern in cell 6; the tavern
  // lies far outside the house's nearby reach, so only the road can bring it the bonus.
  for (int x = 1; x <= 5; ++x) Ground(x, 0, Tag::path);
  Overworld_Structure& tavern = Build("Tavern", {6.5f, 0.5f}, {StructureType::Commercial});
  Ground(0, 1, Tag::path);
  // The single cell between the path and the tower, so it alone decides whether they connect.
  Ground(0, 2, Tag::water);
  Overworld_Structure& tower = Build("Tower", {0.5f, 3.5f}, {StructureType::Commercial});
  Ground(0, -1, Tag::path);
  Build("Blocker", {0.5f, -1.5f});
  Ground(0, -3, Tag::path);
  Overworld_Structure& mill = Build("Mill", {0.5f, -4.5f}, {StructureType::Commercial});
  Overworld_Structure::AllStructuresApplyAllModifiers();
  EXPECT_EQ(Efficiency(tavern), 120) << "at the road's far end";
  EXPECT_EQ(Efficiency(tower), 100) << "water without a bridge";
  EXPECT_EQ(Efficiency(mill), 100) << "a path blocker between";

  // Laid as an item on the cell that already holds the water; the water stays beneath it, and the
  // bridge tag is what lets the road through.
  Ground(0, 2, Tag::bridge, GridObject::Type::item);
  Overworld_Structure::AllStructuresApplyAllModifiers();
  EXPECT_EQ(Efficiency(tower), 120) << "a bridge crosses the water";
}

TEST_F(TownBonuses, EqualPrioritiesKeepTheirOrderSoATownAlwaysGetsTheSameBonuses) {
  Overworld_Structure& a = Build("A", {0.5f, 0.5f});
  Overworld_Structure& b = Build("B", {1.5f, 0.5f});
  Overworld_Structure& c = Build("C", {2.5f, 0.5f});
  // Lower numbers go first, so C moves ahead of the other two.
  c.searchingPriority = -5;
  Overworld_Structure::AllStructuresApplyAllModifiers();
  // The call leaves the shared list itself sorted. A and B have equal priorities and stay in the
  // order they were built; an unstable sort could swap them, and with them the order in which
  // bonuses are given.
  EXPECT_EQ(Overworld_Structure::structures, (std::vector<Overworld_Structure*>{&c, &a, &b}));
}

}  // namespace
}  // namespace town_test
