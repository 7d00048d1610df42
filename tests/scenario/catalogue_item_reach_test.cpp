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
#include "heroes/zodo.h"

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
  use,          ///< the player uses the item; what it brings into the bag he places on free squares
  choose,       ///< the player picks the item when asked to choose one
  layOn,        ///< the player carries the item in battle onto the item `onto`
  playCarving,  ///< the carving hero plays the carving of his hand on a free square
  fire,         ///< the energy hero fires his core
  nextTurn,     ///< the player ends the turn and the next one begins
};

/// What the player does once the battle's first turn has begun.
struct Step {
  Action action;
  std::string item{};
  std::string onto{};
};

enum class Measure {
  damageDealt,  ///< health the enemy lost to the action
  heroArmor,
  storedCharge,  ///< what the storage cell took in
  countInBag,    ///< copies of `item` lying in the bag
  ofTypeInBag,   ///< items of `type` lying in the bag
  itemsInBag,
  heroSpikes,
  standsAt,      ///< where `item` lies
  chargesOf,     ///< the charges `item` holds
};

struct Expect {
  Measure measure;
  float value = 0;
  std::string item{};
  Vector2 at{};
  Item2::ItemType type = Item2::ItemType::Any;
};

struct Case {
  const char* name;
  Name hero;
  std::vector<Placement> layout;
  std::vector<Step> steps;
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

  void Play(const Step& step) {
    switch (step.action) {
      case Action::use: {
        ItemMovement* item = Item(step.item);
        ASSERT_NE(item, nullptr);
        Tap(At(*item));
        Press(At(*item));
        Release();
        engine.RunFrames(3);
        // A pick or a placement asked of the player stops the effects halfway.
        ASSERT_TRUE(engine.RunUntil([&] {
          return run->inventoryPhase == GameManager::InventoryPhase::choose ||
                 run->inventoryPhase == GameManager::InventoryPhase::specialReorganization ||
                 (flow->battlePhase == Phase::playerTurn && flow->IsComplete());
        }, 10));
        if (run->inventoryPhase == GameManager::InventoryPhase::specialReorganization) PlaceThrownItems();
        SettleAction();
        break;
      }
      case Action::choose:
        ASSERT_EQ(run->inventoryPhase, GameManager::InventoryPhase::choose);
        Tap(At(*Item(step.item)));
        SettleAction();
        break;
      case Action::layOn: DragAndDrop(At(*Item(step.item)), At(*Item(step.onto))); break;
      case Action::playCarving: {
        const std::vector<engine::GameObject*> hand = Zodo::main->GetCarvingsInHandNotPlayed();
        const auto carving = std::ranges::find_if(hand, [&](const engine::GameObject* card) {
          return Item2::GetDisplayName(card->name) == Item2::GetDisplayName(step.item);
        });
        ASSERT_NE(carving, hand.end()) << step.item << " in the hand";
        const auto free = std::ranges::find_if(GridSquare::allGrids, [](const GridSquare* square) { return !square->containsItem; });
        ASSERT_NE(free, GridSquare::allGrids.end());
        DragAndDrop(At(*(*carving)->GetComponent<ItemMovement>()), (*free)->transform().position());
        break;
      }
      case Action::fire:
        ClickButton(BattleButton("b11"));
        ASSERT_TRUE(SettleCircuit());
        break;
      case Action::nextTurn: ASSERT_TRUE(EndTurnUntilTurn(2)); break;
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
      case Measure::itemsInBag:
        return float(std::ranges::count_if(ItemMovement::allItems, [](const ItemMovement* item) { return item->inGrid; }));
      case Measure::heroSpikes: return float(std::max(0, hero->stats->GetStatusEffectValue(StatusEffect::Type::spikes)));
      case Measure::ofTypeInBag:
        return float(std::ranges::count_if(ItemMovement::allItems, [&](const ItemMovement* item) {
          return item->inGrid && item->myItem && Item2::ShareItemTypes(item->myItem->itemType, {expect.type});
        }));
      case Measure::chargesOf: return float(Item(expect.item)->myItem->currentCharges);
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
  for (const Step& step : c.steps) Play(step);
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
    {"LevelUprightSharpensItsColumn", Name::Dadod, {{"Spirit Level", {-1, 3}, 1}, {"Shiv", {-1, 1}}}, {{Action::use, "Shiv"}}, {{Measure::damageDealt, 2 + 1}}},
    {"LevelUprightLeavesItsRow", Name::Dadod, {{"Spirit Level", {-1, 3}, 1}, {"Shiv", {1, 3}}}, {{Action::use, "Shiv"}},
     {{Measure::damageDealt, 2}}},
    // A plumb bob lying flat reaches its column.
    {"PlumbBobGuardsItsColumn", Name::Dadod, {{"Plumb Bob", {0, 3}}, {"Oak Buckler", {0, 1}}}, {{Action::use, "Oak Buckler"}}, {{Measure::heroArmor, 4 + 1}}},
    {"PlumbBobOnItsSideGuardsItsRow", Name::Dadod, {{"Plumb Bob", {0, 3}, 1}, {"Oak Buckler", {-1, 3}}},
     {{Action::use, "Oak Buckler"}}, {{Measure::heroArmor, 4 + 1}}},
    // The brace reaches two corners away, but not beside it.
    {"BraceReachesAlongItsDiagonals", Name::Dadod, {{"Cross Brace", {-1, 3}}, {"Shiv", {1, 1}}}, {{Action::use, "Shiv"}}, {{Measure::damageDealt, 2 + 1}}},
    {"BraceLeavesItsSides", Name::Dadod, {{"Cross Brace", {-1, 3}}, {"Shiv", {0, 3}}}, {{Action::use, "Shiv"}},
     {{Measure::damageDealt, 2}}},
    // The cram hero's bag is one pocket: the lining reaches the shield packed beside its corner.
    {"LiningGuardsItsPocket", Name::Vaduzur, {{"Pocket Lining"}, {"Oak Buckler"}}, {{Action::use, "Oak Buckler"}}, {{Measure::heroArmor, 4 + 1}}},
    // The cart, turned to face right, rolls along the empty row to its end and strikes again at
    // every square it reaches.
    {"CartRollsForwardUntilItHitsSomething", Name::Dadod, {{"Runaway Cart", {-1, 2}, 1}}, {{Action::use, "Runaway Cart"}},
     {{Measure::damageDealt, 2 * 3}, {Measure::standsAt, 0, "Runaway Cart", {1, 2}}}},
    // The pod sprouts one thorn at each turn's start, in a free square beside it.
    {"JarChargesAtEachTurnsStart", Name::Dadod, {{"Thunder Jar", {0, 2}}}, {{Action::nextTurn}},
     {{Measure::chargesOf, 2, "Thunder Jar"}, {Measure::damageDealt, 0}}},
    {"PodSproutsOneThornEachTurn", Name::Dadod, {{"Spore Pod", {0, 2}}}, {{Action::nextTurn}},
     {{Measure::countInBag, 2, "Thorn Sprout"}}},
    // The bandolier fills the free squares above and below it with darts as the battle starts.
    {"BandolierFillsAboveAndBelowWithDarts", Name::Dadod, {{"Dart Bandolier", {0, 2}}}, {},
     {{Measure::ofTypeInBag, 2, "", {}, Item2::ItemType::Dart}}},
    // The circuit: the core on the second row fires its 3 action points right into the component.
    {"TapAddsToThePassingCharge", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Boost Tap", {-1, 2}}, {"Storage Cell", {0, 2}}}, {{Action::fire}},
     {{Measure::storedCharge, 3 + 1}}},
    {"EchoDoublesThePassingCharge", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Echo Capacitor", {-1, 2}}, {"Storage Cell", {0, 2}}}, {{Action::fire}},
     {{Measure::storedCharge, 3 * 2}}},
    {"BankReleasesItsStoredCharges", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Charge Bank", {-1, 2}}, {"Storage Cell", {0, 2}}}, {{Action::fire}},
     {{Measure::storedCharge, 3 + 1}}},
    {"VaneSendsTheChargeTheWayItFaces", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Swivel Vane", {-1, 2}, 2}, {"Storage Cell", {-1, 1}}}, {{Action::fire}},
     {{Measure::storedCharge, 3}}},
    {"FinTurnsTheChargeToItsLeft", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Deflector Fin", {-1, 2}}, {"Storage Cell", {-1, 3}}}, {{Action::fire}},
     {{Measure::storedCharge, 3}}},
    {"SpringLeapsOverTheNextSquare", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Leap Spring", {-1, 2}}, {"Copper Relay", {0, 2}}, {"Storage Cell", {1, 2}}},
     {{Action::fire}}, {{Measure::storedCharge, 3}, {Measure::damageDealt, 0}}},
    // The node's own charge is pulled toward where it already stands: it goes on its way once.
    {"NodeStrengthensEveryChargeAndLetsItsOwnGoOn", Name::VE8,
     {{"Ember Core", {-2, 2}}, {"Lodestar Node", {-1, 2}}, {"Storage Cell", {0, 2}}}, {{Action::fire}},
     {{Measure::storedCharge, 3 + 1}}},
    // The hook's marked square lies two ahead and one to the right, and turns with it.
    {"HookReachesItsMarkedSquare", Name::Dadod, {{"Grappling Hook", {-1, 1}}, {"Shiv", {0, 3}}},
     {{Action::use, "Shiv"}}, {{Measure::damageDealt, 2 + 3}}},
    {"TurnedHookReachesItsTurnedSquare", Name::Dadod, {{"Grappling Hook", {-1, 2}, 1}, {"Shiv", {1, 1}}},
     {{Action::use, "Shiv"}}, {{Measure::damageDealt, 2 + 3}}},
    {"HookLeavesItsSides", Name::Dadod, {{"Grappling Hook", {-1, 1}}, {"Shiv", {0, 1}}}, {{Action::use, "Shiv"}},
     {{Measure::damageDealt, 2}}},
    // The conduit reaches the weapons beside it and those joined to it by conductors.
    {"ConduitSparksTheWeaponItTouches", Name::Dadod, {{"Spark Conduit", {0, 2}}, {"Shiv", {0, 1}}},
     {{Action::use, "Shiv"}}, {{Measure::damageDealt, 2 + 1}}},
    // The knot's roots reach the sprout beside it, which guards with one spike more each turn.
    {"KnotStrengthensTheJoinedPlant", Name::Dadod, {{"Root Knot", {0, 2}}, {"Thorn Sprout", {0, 1}}}, {},
     {{Measure::heroSpikes, 1 + 1}}},
    // The cram hero's bag is one pocket: the purse finds no weapon in another.
    {"PurseFindsNoOtherPocketInAOnePocketBag", Name::Vaduzur, {{"Split Purse"}, {"Shiv"}}, {{Action::use, "Shiv"}},
     {{Measure::damageDealt, 2}}},
    // The oil, carried onto a weapon in battle, coats it for the battle and goes back to its place.
    {"OilCoatsTheWeaponItIsLaidOn", Name::Dadod, {{"Edge Oil", {-1, 3}}, {"Shiv", {1, 1}}},
     {{Action::layOn, "Edge Oil", "Shiv"}, {Action::use, "Shiv"}},
     {{Measure::damageDealt, 2 + 2}, {Measure::standsAt, 0, "Edge Oil", {-1, 3}}}},
    // The kit asks for a weapon and hones the one picked for the rest of the battle.
    {"KitHonesThePickedWeapon", Name::Dadod, {{"Honing Kit", {-1, 3}}, {"Shiv", {1, 1}}},
     {{Action::use, "Honing Kit"}, {Action::choose, "Shiv"}, {Action::use, "Shiv"}}, {{Measure::damageDealt, 2 + 3}}},
    // The chalice throws its curse into the bag, where the player must place it.
    {"ChaliceThrowsACurseIntoTheBag", Name::Dadod, {{"Tainted Chalice", {0, 2}}}, {{Action::use, "Tainted Chalice"}},
     {{Measure::ofTypeInBag, 1, "", {}, Item2::ItemType::Curse}}},
    // The sack brings one item, which the player places in the bag.
    {"SackBringsOneItem", Name::Dadod, {{"Lucky Dip Sack", {0, 2}}}, {{Action::use, "Lucky Dip Sack"}},
     {{Measure::itemsInBag, 2}}},
    // The seed gives way to a sprout where it lay as the turn ends.
    {"SeedGivesWayToASproutWhereItLay", Name::Dadod, {{"Bramble Seed", {1, 1}}}, {{Action::nextTurn}},
     {{Measure::countInBag, 1, "Thorn Sprout"}, {Measure::standsAt, 0, "Thorn Sprout", {1, 1}}}},
    // The lamp lights every carving, the hand's among them.
    {"LampSharpensTheCarvingsOfTheHand", Name::Zodo, {{"Whittler's Lamp"}}, {{Action::playCarving, "Thorn Carving"}},
     {{Measure::damageDealt, 4 + 1}}},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueItemReach, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
