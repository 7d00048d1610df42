// Items of the catalogue that reach along unusual lines, move, create, or steer the energy
// circuit, each laid out by the mouse (turned with the keys) and played in a battle: a table of
// layouts, what the player does, and what the battle must show afterwards.
#include <algorithm>
#include <string>
#include <vector>

#include "battle_scene.h"
#include "heroes/energy_ball.h"
#include "heroes/energy_emitter.h"
#include "heroes/ve8_manager.h"

namespace scenario {
namespace {

using Name = Character::CharacterName;

/// An item of the case and the square it is dropped on, turned clockwise that many quarters;
/// without a square it stays where the player packed it.
constexpr Vector2 kWherePacked{999, 999};
struct Placement {
  std::string item;
  Vector2 at = kWherePacked;
  int quarterTurns = 0;
};

enum class Action {
  none,         ///< the battle only starts
  use,          ///< the player uses the case's item `used`
  fire,         ///< the energy hero fires his core
  nextTurn,     ///< the player ends the turn and the next one begins
};

enum class Measure {
  damageDealt,  ///< health the enemy lost to the action
  heroArmor,
  storedCharge,  ///< what the storage cell took in
  countInBag,    ///< copies of `item` lying in the bag
  dartsInBag,
  standsAt,      ///< where `item` lies
};

struct Expect {
  Measure measure;
  float value = 0;
  std::string item{};
  Vector2 at{};
};

struct Case {
  const char* name;
  Name hero;
  std::vector<Placement> layout;
  Action action;
  std::string used;
  std::vector<Expect> expects;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

/// Far off the bag's squares: where the items wait while the others are laid out.
constexpr Vector2 kAside{-8, -3};

class CatalogueItemReach : public BattleScene, public ::testing::WithParamInterface<Case> {
 protected:
  /// Lifts each item out of the bag, then drops each on its square, turned as asked.
  void LayOut(const std::vector<Placement>& layout) {
    for (size_t i = 0; i < layout.size(); ++i) {
      ItemMovement* item = Item(layout[i].item);
      ASSERT_NE(item, nullptr);
      if (layout[i].at != kWherePacked) DragAndDrop(At(*item), kAside + Vector2{0, float(i)});
    }
    for (const Placement& place : layout) {
      if (place.at == kWherePacked) continue;
      ItemMovement* item = Item(place.item);
      const Vector2 at = place.at;
      Press(At(*item));
      Carry(at);
      for (int turn = 0; turn < place.quarterTurns; ++turn) {
        TapKey(engine::KeyCode::E);
        engine.RunSeconds(0.3f);  // the turn plays out before the next
      }
      Carry(at);
      Release();
      SettleAction();
      ASSERT_TRUE(item->inGrid && (At(*item) - at).magnitude() < 0.01f)
          << place.item << " on its square, not at " << At(*item).x << ", " << At(*item).y;
    }
  }

  bool SettleCircuit() {
    engine.RunFrames(3);
    return engine.RunUntil([&] {
      return !VE8Manager::instance->isRunning && flow->IsComplete() && EnergyBall::energyBalls.empty();
    }, 60);
  }

  int CountInBag(const std::string& name) const {
    int count = 0;
    for (const ItemMovement* item : ItemMovement::allItems) {
      if (item->inGrid && Item2::GetDisplayName(item->gameObject().name) == Item2::GetDisplayName(name)) ++count;
    }
    return count;
  }

  float Measured(const Expect& expect, int healthBefore) const {
    switch (expect.measure) {
      case Measure::damageDealt: return float(healthBefore - EnemyHealth());
      case Measure::heroArmor: return float(hero->stats->armor);
      case Measure::storedCharge: return float(Item("Storage Cell")->GetComponent<EnergyEmitter>()->heldCharge);
      case Measure::countInBag: return float(CountInBag(expect.item));
      case Measure::dartsInBag:
        return float(std::ranges::count_if(ItemMovement::allItems, [](const ItemMovement* item) {
          return item->inGrid && item->myItem && Item2::ShareItemTypes(item->myItem->itemType, {Item2::ItemType::Dart});
        }));
      case Measure::standsAt: return 0;
    }
    return 0;
  }
};

TEST_P(CatalogueItemReach, DoesInBattleWhatItsCardSays) {
  const Case& c = GetParam();
  std::vector<std::string> items;
  for (const Placement& place : c.layout) items.push_back(place.item);
  Open({c.hero, {"Moss Golem"}}, items);
  LayOut(c.layout);
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  engine.RunSeconds(1);  // the battle buttons slide in
  const int health = EnemyHealth();
  switch (c.action) {
    case Action::none: break;
    case Action::use: Use(*Item(c.used)); break;
    case Action::fire:
      ClickButton(BattleButton("b11"));
      ASSERT_TRUE(SettleCircuit());
      break;
    case Action::nextTurn: ASSERT_TRUE(EndTurnUntilTurn(2)); break;
  }
  for (const Expect& expect : c.expects) {
    if (expect.measure == Measure::standsAt) {
      EXPECT_EQ(At(*Item(expect.item)), expect.at) << expect.item;
      continue;
    }
    EXPECT_EQ(Measured(expect, health), expect.value) << int(expect.measure) << " " << expect.item;
  }
}

// The bag's rows are y = 3 to 1, its columns x = -1 to 1 (-2 to 2 for the energy hero, whose core
// fires to its right).
const Case kCases[] = {
    // A level turned upright reaches up and down its column, and no longer along its row.
    {"LevelUprightSharpensItsColumn", Name::Dadod, {{"Spirit Level", {-1, 3}, 1}, {"Shiv", {-1, 1}}}, Action::use,
     "Shiv", {{Measure::damageDealt, 2 + 1}}},
    {"LevelUprightLeavesItsRow", Name::Dadod, {{"Spirit Level", {-1, 3}, 1}, {"Shiv", {1, 3}}}, Action::use, "Shiv",
     {{Measure::damageDealt, 2}}},
    // A plumb bob lying flat reaches its column.
    {"PlumbBobGuardsItsColumn", Name::Dadod, {{"Plumb Bob", {0, 3}}, {"Oak Buckler", {0, 1}}}, Action::use,
     "Oak Buckler", {{Measure::heroArmor, 4 + 1}}},
    {"PlumbBobOnItsSideGuardsItsRow", Name::Dadod, {{"Plumb Bob", {0, 3}, 1}, {"Oak Buckler", {-1, 3}}},
     Action::use, "Oak Buckler", {{Measure::heroArmor, 4 + 1}}},
    // The brace reaches two corners away, but not beside it.
    {"BraceReachesAlongItsDiagonals", Name::Dadod, {{"Cross Brace", {-1, 3}}, {"Shiv", {1, 1}}}, Action::use,
     "Shiv", {{Measure::damageDealt, 2 + 1}}},
    {"BraceLeavesItsSides", Name::Dadod, {{"Cross Brace", {-1, 3}}, {"Shiv", {0, 3}}}, Action::use, "Shiv",
     {{Measure::damageDealt, 2}}},
    // The cram hero's bag is one pocket: the lining reaches the shield packed beside its corner.
    {"LiningGuardsItsPocket", Name::Vaduzur, {{"Pocket Lining"}, {"Oak Buckler"}}, Action::use,
     "Oak Buckler", {{Measure::heroArmor, 4 + 1}}},
    // The cart, turned to face right, rolls along the empty row to its end and strikes again at
    // every square it reaches.
    {"CartRollsForwardUntilItHitsSomething", Name::Dadod, {{"Runaway Cart", {-1, 2}, 1}}, Action::use, "Runaway Cart",
     {{Measure::damageDealt, 2 * 3}, {Measure::standsAt, 0, "Runaway Cart", {1, 2}}}},
    // The pod sprouts one thorn at each turn's start, in a free square beside it.
    {"PodSproutsOneThornEachTurn", Name::Dadod, {{"Spore Pod", {0, 2}}}, Action::nextTurn, "",
     {{Measure::countInBag, 2, "Thorn Sprout"}}},
    // The bandolier fills the free squares above and below it with darts as the battle starts.
    {"BandolierFillsAboveAndBelowWithDarts", Name::Dadod, {{"Dart Bandolier", {0, 2}}}, Action::none, "",
     {{Measure::dartsInBag, 2}}},
    // The circuit: the core on the second row fires its 3 action points right into the component.
    {"TapAddsToThePassingCharge", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Boost Tap", {-1, 2}}, {"Storage Cell", {0, 2}}}, Action::fire, "",
     {{Measure::storedCharge, 3 + 1}}},
    {"EchoDoublesThePassingCharge", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Echo Capacitor", {-1, 2}}, {"Storage Cell", {0, 2}}}, Action::fire, "",
     {{Measure::storedCharge, 3 * 2}}},
    {"BankReleasesItsStoredCharges", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Charge Bank", {-1, 2}}, {"Storage Cell", {0, 2}}}, Action::fire, "",
     {{Measure::storedCharge, 3 + 1}}},
    {"VaneSendsTheChargeTheWayItFaces", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Swivel Vane", {-1, 2}, 2}, {"Storage Cell", {-1, 1}}}, Action::fire, "",
     {{Measure::storedCharge, 3}}},
    {"FinTurnsTheChargeToItsLeft", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Deflector Fin", {-1, 2}}, {"Storage Cell", {-1, 3}}}, Action::fire, "",
     {{Measure::storedCharge, 3}}},
    {"SpringLeapsOverTheNextSquare", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Leap Spring", {-1, 2}}, {"Copper Relay", {0, 2}}, {"Storage Cell", {1, 2}}},
     Action::fire, "", {{Measure::storedCharge, 3}, {Measure::damageDealt, 0}}},
    // The node's own charge is pulled toward where it already stands: it goes on its way once.
    {"NodeStrengthensEveryChargeAndLetsItsOwnGoOn", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Lodestar Node", {-1, 2}}, {"Storage Cell", {0, 2}}}, Action::fire, "",
     {{Measure::storedCharge, 3 + 1}}},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueItemReach, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
