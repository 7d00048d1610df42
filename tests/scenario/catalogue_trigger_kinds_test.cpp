// The catalogue's items for the battle's rarer moments, each played through the mouse in a battle
// of its own: one row of the table is an item (with what it needs beside it), what the player
// does with it and what the battle must show afterwards.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>

#include "battle_scene.h"
#include "combat/status_effect.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/store.h"
#include "heroes/debug_item_manager.h"
#include "heroes/energy_ball.h"
#include "heroes/pet_item2.h"
#include "heroes/ve8_manager.h"
#include "heroes/zodo.h"
#include "practice_items.h"
#include "run/item_spawner.h"

namespace scenario {
namespace {

// Plays a table of small battles and checks what each leaves behind. For a row, the test opens the
// line-up and its items, runs the row's optional layout, starts the battle, waits for the first
// player turn and hands the fixture to the row's play, which acts through mouse helpers and reads
// the game's state directly. The rows are plain functions taking the fixture by reference, so its
// name has to be known before the row type. A fatal failure in the layout or the start ends the
// case before the play. The sale at the end needs no battle and has its own fixture.
class CatalogueTriggerKinds;

/// One item's case: the battle's line-up and starting items, an optional layout before the
/// battle, and the play with what it must show (both given the fixture).
struct TriggerCase {
  // Serves both as the printed value of the parameter and as the trace on every failed check, so
  // it should tell the rows apart.
  const char* what;
  BattleLineup lineup;
  std::vector<std::string> items;
  // Runs before the battle starts, when items can be dragged without a turn under way. A row that
  // is content with the packed layout passes nullptr, which leaves this empty, and the test skips
  // it.
  std::function<void(CatalogueTriggerKinds&)> layOut;
  // Called without a test for emptiness, so a row must supply one.
  std::function<void(CatalogueTriggerKinds&)> play;
};

// GoogleTest finds this by the parameter's namespace and prints the sentence; without it a failure
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const TriggerCase& c) { return out << c.what; }

// The table's lambdas are not members of the fixture, so they reach only what is public here. A
// play that needs another protected helper of the base scene needs a using line for it.
class CatalogueTriggerKinds : public BattleScene, public ::testing::WithParamInterface<TriggerCase> {
 public:
  // What the table's plays use of the fixture.
  using BattleScene::At;
  using BattleScene::BattleButton;
  using BattleScene::ClickButton;
  using BattleScene::DragAndDrop;
  using BattleScene::EndTurnUntilTurn;
  using BattleScene::enemies;
  using BattleScene::engine;
  using BattleScene::EnemyHealth;
  using BattleScene::FirstFreePlace;
  using BattleScene::flow;
  using BattleScene::hero;
  using BattleScene::Item;
  using BattleScene::Lost;
  using BattleScene::run;
  using BattleScene::Tap;

  /// A tap opens the item's menu, and a press on the item uses it (or, while another is chosen
  /// to combine, combines it with that one).
  void UseByHand(const ItemMovement& item) { BattleScene::Use(item); }

  /// Uses the item by its menu's "Use".
  void Use(const ItemMovement& item) {
    // The tap has to come first, because the button looked up next belongs to the menu it opens.
    Tap(At(item));
    engine::GameObject* use = MenuButton(ContextMenuButton::Type::useItem);
    ASSERT_TRUE(use) << "no Use in the menu of " << item.gameObject().name << (ContextMenuManager::main && ContextMenuManager::main->contextMenu ? " (a menu)" : " (no menu)") << item.inGrid;
    // Not reached when the button is absent: the assertion above leaves this helper, but the
    // calling play carries on with its next line and its own checks.
    ClickButton(*use);
  }

  /// Taps the item and presses the menu's button for the command.
  void UseFromMenu(const ItemMovement& item, ContextMenuButton::Type command) {
    Tap(At(item));
    engine::GameObject* button = MenuButton(command);
    ASSERT_TRUE(button) << "no such command in the menu of " << item.gameObject().name;
    ClickButton(*button);
  }

  // Hides the base method and adds the wait, so a play begins in the player's first turn.
  void StartBattle() {
    // The base name is spelled out because the plain one would call this method again without end.
    BattleScene::StartBattle();
    ASSERT_TRUE(RunUntilPlayerTurn(1));
  }

  /// The enemy the hero's attacks go to.
  Status& Target() const { return *run->targetedEnemy->stats; }
  /// The other enemy of a two-enemy line-up.
  Status& Other() const {
    // Goes by whom the run targets at the moment of the call. If the target changes, as it may
    // when a rat falls, the same call can give a different enemy, so plays take it once at their
    // start and keep it.
    for (const auto& enemy : enemies()) {
      if (enemy && enemy.get() != run->targetedEnemy.get()) return *enemy->stats;
    }
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and
    // the target stands in to give the caller a valid reference.
    ADD_FAILURE() << "no second enemy";
    return Target();
  }

  /// Whether a bag square stands at the world point, and whether it is free.
  static const GridSquare* SquareAt(Vector2 at) {
    // Squares lie one unit apart, so the 0.1 tolerance absorbs rounding and can match no more than
    // one of them. A point off the bag gives null.
    for (const GridSquare* square : GridSquare::allGrids) {
      if ((Vector2(square->transform().position()) - at).magnitude() < 0.1f) return square;
    }
    return nullptr;
  }
  // False both for a taken square and for a point where the bag has no square, so callers need no
  // separate bounds check.
  static bool FreeAt(Vector2 at) {
    const GridSquare* square = SquareAt(at);
    return square && !square->containsItem;
  }
  /// A free square beside the item, if any.
  static std::optional<Vector2> FreeBeside(const ItemMovement& item) {
    // Tries right, left, up, then down from the item's centre, which suits one-square items. An
    // upright two-square item centred at (0, 2.5) would look at (1, 2.5), half a unit from the
    // nearest square centres, and find nothing at its sides.
    for (Vector2 step : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
      if (FreeAt(At(item) + step)) return At(item) + step;
    }
    return std::nullopt;
  }

  /// Takes the two one-square items out of the bag and lays `top` in the bag's top row with
  /// `bottom` right under it, so nothing can be pushed above `top`.
  void StackUnderTheTopRow(const std::string& top, const std::string& bottom) {
    ItemMovement* upper = Item(top);
    ItemMovement* lower = Item(bottom);
    ASSERT_TRUE(upper && lower);
    // Both items are parked outside first, so the squares they were packed on count as free in the
    // search below.
    DragAndDrop(At(*upper), {-8, 3});
    DragAndDrop(At(*lower), {-8, 0});
    std::optional<Vector2> column;
    for (const GridSquare* square : GridSquare::allGrids) {
      const Vector2 at = square->transform().position();
      // The top edge is where no square stands one higher. With rows at y = 3 to 1, the point (0,
      // 3) qualifies when it and (0, 2) are free, while (0, 2) fails because (0, 3) exists. The
      // last match in the list wins.
      if (FreeAt(at) && FreeAt(at - Vector2{0, 1}) && !SquareAt(at + Vector2{0, 1})) column = at;
    }
    ASSERT_TRUE(column) << "two free squares under the top edge";
    DragAndDrop(At(*upper), *column);
    DragAndDrop(At(*lower), *column - Vector2{0, 1});
    // A refused drop would leave an item outside, and the push in the play would then meet
    // nothing.
    ASSERT_TRUE(upper->inGrid && lower->inGrid);
  }

  /// Takes the two items out of the bag and lays `top` on the free square right above the
  /// upright two-square `bottom`.
  void StackAbove(const std::string& top, const std::string& bottom) {
    ItemMovement* upper = Item(top);
    ItemMovement* lower = Item(bottom);
    ASSERT_TRUE(upper && lower);
    // As in the other stacking helper, the items leave the bag before the search so their own
    // squares can be chosen.
    DragAndDrop(At(*upper), {-8, 3});
    DragAndDrop(At(*lower), {-8, 0});
    const auto freeSquareAt = [](Vector2 at) {
      return std::ranges::any_of(GridSquare::allGrids, [&](const GridSquare* square) {
        return !square->containsItem && (Vector2(square->transform().position()) - at).magnitude() < 0.1f;
      });
    };
    std::optional<Vector2> column;
    for (const GridSquare* square : GridSquare::allGrids) {
      const Vector2 at = square->transform().position();
      // Needs one square for the upper item and two for the lower: with the top at y = 3, the
      // squares at 3, 2 and 1 must all be free.
      if (freeSquareAt(at) && freeSquareAt(at - Vector2{0, 1}) && freeSquareAt(at - Vector2{0, 2})) column = at;
    }
    ASSERT_TRUE(column) << "three free squares in a column";
    // The lower item is carried by its centre, which falls between its two squares. For a top at y
    // = 3 they are at 2 and 1, so the centre goes to 3 - 1.5 = 1.5.
    DragAndDrop(At(*lower), *column - Vector2{0, 1.5f});
    DragAndDrop(At(*upper), *column);
    ASSERT_TRUE(upper->inGrid && lower->inGrid);
  }
};

// Expected values are written as sums of their parts, such as 8 - 4 or 3 + 5, so a failing row
// shows which share changed. Changing an item's or enemy's numbers in the catalogue means changing
// them here too.
const TriggerCase kCases[] = {
    {"a hook that fells a foe gives the action point back",
     {Character::CharacterName::Dadod, {"Rat", "Rat"}},
     {"Bounty Hook"},
     nullptr,
     [](CatalogueTriggerKinds& t) {
       const int perTurn = t.hero->APperTurn;
       // A handle and not a reference, because the felled rat may be destroyed; the handle then
       // reads as empty instead of dangling.
       const engine::Ref<Status> rat(&t.Target());
       t.Use(*t.Item("Bounty Hook"));
       EXPECT_EQ(rat->health, 8 - 4);
       EXPECT_EQ(t.hero->AP, perTurn - 1) << "no point back while the rat stands";
       // This blow takes the remaining 4 health. Its action point is spent and returned, so the
       // count stays at perTurn - 1; without the refund it would be perTurn - 2.
       t.Use(*t.Item("Bounty Hook"));
       EXPECT_TRUE(!rat || rat->health <= 0);
       EXPECT_EQ(t.hero->AP, perTurn - 1) << "the felled rat paid the second blow back";
     }},
    {"a crusher that breaks a shard shields, and the shard bursts over every enemy",
     {Character::CharacterName::Dadod, {"Rat", "Rat"}},
     {"Ember Shard", "Scrap Crusher"},
     [](CatalogueTriggerKinds& t) { t.StackAbove("Ember Shard", "Scrap Crusher"); },
     [](CatalogueTriggerKinds& t) {
       // The rat the crusher strikes is gone once it falls: both are held by handles.
       const engine::Ref<Status> target(&t.Target());
       // Taken before the blow, while the target still tells the two rats apart.
       const engine::Ref<Status> other(&t.Other());
       // The felling below proves both blows only if the rat has exactly 8 health: the crusher's 3
       // alone would leave 5, and the burst's 5 alone would leave 3.
       ASSERT_EQ(target->health, 3 + 5);
       const int otherHealth = other->health;
       const engine::Ref<Item2> shard(t.Item("Ember Shard")->myItem.get());
       t.Use(*t.Item("Scrap Crusher"));
       EXPECT_TRUE(!shard || shard->destroyed) << "the crusher broke the shard";
       EXPECT_EQ(t.hero->stats->armor, 4) << "the break shields the hero";
       EXPECT_TRUE(!target || target->health <= 0) << "the crusher's 3 and the burst's 5 fell it";
       ASSERT_TRUE(other);
       EXPECT_EQ(other->health, otherHealth - 5) << "the shard's burst reaches every enemy";
     }},
    {"a die that hops to a free square strikes as it leaves and shields as it lands",
     {Character::CharacterName::Dadod, {"Rat"}},
     {"Hopping Die"},
     nullptr,
     [](CatalogueTriggerKinds& t) {
       // A plain reference will do here, since the single blow of 3 does not fell the rat.
       Status& rat = t.Target();
       const int health = rat.health;
       const Vector2 from = t.At(*t.Item("Hopping Die"));
       t.Use(*t.Item("Hopping Die"));
       // Neighbouring squares are a whole unit apart, so half a unit tells a real hop from a small
       // settling shift. The die is looked up afresh to read where it lies now.
       EXPECT_GT((t.At(*t.Item("Hopping Die")) - from).magnitude(), 0.5f) << "the die hopped";
       EXPECT_TRUE(t.Item("Hopping Die")->inGrid);
       EXPECT_EQ(rat.health, health - 3);
       EXPECT_EQ(t.hero->stats->armor, 2);
     }},
    {"a crate whose push is blocked braces instead",
     {Character::CharacterName::Dadod, {"Rat"}},
     {"Welcome Mat", "Bumper Crate"},
     [](CatalogueTriggerKinds& t) { t.StackUnderTheTopRow("Welcome Mat", "Bumper Crate"); },
     [](CatalogueTriggerKinds& t) {
       const Vector2 mat = t.At(*t.Item("Welcome Mat"));
       t.Use(*t.Item("Bumper Crate"));
       EXPECT_EQ(t.hero->stats->armor, 5) << "the mat at the top edge cannot go up";
       // Armor alone would not show that the push failed, so the mat's place is checked as well; a
       // successful push would have moved it a full unit.
       EXPECT_LT((t.At(*t.Item("Welcome Mat")) - mat).magnitude(), 0.1f);
     }},
    {"a tumbleweed rolled beside the mat shields, sheds thorns on every enemy and is greeted",
     {Character::CharacterName::Dadod, {"Rat", "Rat"}},
     {"Welcome Mat", "Tumbleweed"},
     nullptr,
     [](CatalogueTriggerKinds& t) {
       // References are enough: the target loses 3 in all and the other rat 1, so both outlive the
       // play.
       Status& target = t.Target();
       Status& other = t.Other();
       const int health = target.health;
       const int otherHealth = other.health;
       const int perTurn = t.hero->APperTurn;
       const std::optional<Vector2> beside = t.FreeBeside(*t.Item("Welcome Mat"));
       ASSERT_TRUE(beside) << "a free square beside the mat";
       // The drag itself is the use: no menu or press follows, yet the checks below expect the
       // action point spent and the effects played.
       t.DragAndDrop(t.At(*t.Item("Tumbleweed")), *beside);
       EXPECT_LT((t.At(*t.Item("Tumbleweed")) - *beside).magnitude(), 0.1f) << "rolled where it was carried";
       EXPECT_EQ(t.hero->AP, perTurn - 1) << "the roll is its use";
       EXPECT_EQ(t.hero->stats->armor, 3);
       EXPECT_EQ(other.health, otherHealth - 1) << "thorns as it leaves its place";
       // Only the targeted rat is greeted: it loses 1 + 2 = 3 while the other loses 1, which
       // separates the thorns that reach everyone from the mat's single-target blow.
       EXPECT_EQ(target.health, health - 1 - 2) << "thorns, and the mat's greeting";
     }},
    {"a charm takes the blow that would fell the hero, and breaks",
     {Character::CharacterName::Dadod, {"Rat"}},
     {"Second Wind Charm"},
     nullptr,
     [](CatalogueTriggerKinds& t) {
       const engine::Ref<Item2> charm(t.Item("Second Wind Charm")->myItem.get());
       // Low enough for one attack of the rat to fell the hero, which is what the charm answers.
       t.hero->stats->SetHealth(2);
       // If the rat planned anything but an attack, the hero would not fall and the charm would go
       // untested, so the case stops here.
       ASSERT_EQ(t.enemies().at(0)->myNextAttack->attacks.front()->type, Enemy::Attack::Type::attack);
       ASSERT_TRUE(t.EndTurnUntilTurn(2));
       EXPECT_FALSE(t.Lost());
       EXPECT_EQ(t.hero->stats->health, 8) << "felled to 0 by the rat, then healed";
       EXPECT_TRUE(!charm || charm->destroyed) << "the charm broke";
     }},
    {"a troll salve hardens the hide and heals over the turns",
     {Character::CharacterName::Dadod, {"Rat"}},
     {"Troll Salve"},
     nullptr,
     [](CatalogueTriggerKinds& t) {
       t.Use(*t.Item("Troll Salve"));
       EXPECT_TRUE(t.hero->stats->GetStatusEffectOfType(StatusEffect::Type::toughHide));
       EXPECT_EQ(t.hero->stats->GetStatusEffectValue(StatusEffect::Type::regen), 2);
     }},
    {"a lily guards the hero the moment he turns undead, and only then",
     {Character::CharacterName::Dadod, {"Rat"}},
     {"Grave Lily", "Practice Rot"},
     nullptr,
     [](CatalogueTriggerKinds& t) {
       // The practice item puts the zombie effect on the hero himself; the test registers it
       // before the scene opens.
       t.Use(*t.Item("Practice Rot"));
       EXPECT_EQ(t.hero->stats->armor, 6);
       EXPECT_EQ(t.hero->stats->GetStatusEffectValue(StatusEffect::Type::spikes), 2);
       // A second dose separates becoming undead from being so: a lily that answered every dose
       // would raise the armor to 12.
       t.Use(*t.Item("Practice Rot"));
       EXPECT_EQ(t.hero->stats->armor, 6) << "already undead: nothing more";
     }},
    {"a top that turns itself strikes with the turn",
     {Character::CharacterName::Dadod, {"Rat"}},
     {"Spinning Top"},
     nullptr,
     [](CatalogueTriggerKinds& t) {
       const engine::Ref<Status> rat(&t.Target());  // gone once it falls
       // Two strikes of 4 must fell the rat exactly, so its health is pinned before the first.
       ASSERT_EQ(rat->health, 4 + 4);
       const float angle = t.Item("Spinning Top")->transform().rotationZ();
       t.UseByHand(*t.Item("Spinning Top"));
       // Adding 360 before the remainder handles the wrap past zero: from 270 to 0 the difference
       // is -270, which becomes 90. A quarter turn the other way gives 270 and fails.
       EXPECT_NEAR(std::fmod(t.Item("Spinning Top")->transform().rotationZ() - angle + 360.0f, 360.0f), 90.0f, 0.5f);
       // Guards the read below, since the handle is empty if the rat has already gone.
       ASSERT_TRUE(rat);
       EXPECT_EQ(rat->health, 4);
       t.UseByHand(*t.Item("Spinning Top"));
       EXPECT_TRUE(!rat || rat->health <= 0) << "every turn strikes";
     }},
    {"a coil the charge runs through guards and strikes while cool, and a gap beside it sparks",
     {Character::CharacterName::VE8, {"Moss Golem"}},
     {"Ember Core", "Cooling Coil", "Spark Gap"},
     [](CatalogueTriggerKinds& t) {
       // The core fires right along the top row, through the coil beside it; the gap lies under
       // the coil, off the charge's way.
       ASSERT_EQ(t.At(*t.Item("Ember Core")), (Vector2{-2, 3}));
       t.DragAndDrop(t.At(*t.Item("Spark Gap")), {-1, 2});
       t.DragAndDrop(t.At(*t.Item("Cooling Coil")), {-1, 3});
       // Exact squares are checked, not merely that the items lie in the bag: an item settled
       // elsewhere would change what the charge passes, and the play would fail for a reason hard
       // to trace.
       ASSERT_EQ(t.At(*t.Item("Cooling Coil")), (Vector2{-1, 3}));
       ASSERT_EQ(t.At(*t.Item("Spark Gap")), (Vector2{-1, 2}));
     },
     [](CatalogueTriggerKinds& t) {
       t.engine.RunSeconds(1);  // the battle buttons slide in
       const int health = t.EnemyHealth();
       t.ClickButton(t.BattleButton("b11"));
       // All three conditions are needed for the circuit to be at rest: the manager has stopped,
       // the battle's effects are complete and no ball is still travelling.
       ASSERT_TRUE(t.engine.RunUntil([&] {
         return !VE8Manager::instance->isRunning && t.flow->IsComplete() && EnergyBall::energyBalls.empty();
       }, 60));
       EXPECT_EQ(t.hero->stats->armor, 2);
       EXPECT_EQ(t.EnemyHealth(), health - 2 - 1) << "the coil's blow and the gap's spark";
     }},
    {"a carving guards as it is played and strikes after, and one swept off the board scatters embers",
     {Character::CharacterName::Zodo, {"Moss Golem"}},
     {},
     [](CatalogueTriggerKinds&) {
       // The deck is replaced before the battle starts, so that the first hand is drawn from these
       // two carvings alone.
       Zodo::main->RemoveAllCarvings();
       for (const char* name : {"Dawn Carving", "Ash Carving"}) Zodo::main->AddCarvingToDeck(*DebugItemManager::main->GetItemByName(name));
     },
     [](CatalogueTriggerKinds& t) {
       t.engine.RunSeconds(1);  // the draw's flights land
       // Finds the card among those drawn by its display name, carries it to the first free square
       // and waits for its effects. A failed assertion leaves only this lambda, and the play goes
       // on.
       const auto play = [&](const char* name) {
         ItemMovement* carving = nullptr;
         for (const auto& card : Zodo::main->drawnCarvings) {
           if (card && Item2::GetDisplayName(card->name) == Item2::GetDisplayName(name)) carving = card->GetComponent<ItemMovement>();
         }
         ASSERT_TRUE(carving) << name << " in the hand";
         const GridSquare* free = *std::ranges::find_if(GridSquare::allGrids, [](const GridSquare* square) { return !square->containsItem; });
         t.DragAndDrop(t.At(*carving), free->transform().position());
         t.engine.RunSeconds(1);
         EXPECT_TRUE(carving->inGrid) << name;
       };
       int health = t.EnemyHealth();
       play("Dawn Carving");
       EXPECT_EQ(t.hero->stats->armor, 3);
       EXPECT_EQ(t.EnemyHealth(), health - 3);
       // The baseline is read anew after each carving, so that each loss is measured by itself.
       health = t.EnemyHealth();
       play("Ash Carving");
       EXPECT_EQ(t.EnemyHealth(), health - 2);
       health = t.EnemyHealth();
       // Sets the energy to a known amount, so the clear does not depend on what the two carvings
       // cost.
       t.hero->AP = 3;
       // Asked for before the click, while both carvings still lie on the board. The expected loss
       // is this value plus the 3 of the ash, whatever the clear itself comes to.
       const int clearDamage = Zodo::main->CalculateClearTotalDamage();
       t.ClickButton(t.BattleButton("b16"));
       t.engine.RunSeconds(2);
       EXPECT_EQ(t.EnemyHealth(), health - clearDamage - 3) << "the clear's own blow, and the ash's embers";
     }},
    {"a bowl left outside the bag as the hero sets out heals him",
     {Character::CharacterName::Dadod, {"Rat"}},
     {"Offering Bowl"},
     [](CatalogueTriggerKinds& t) {
       t.DragAndDrop(t.At(*t.Item("Offering Bowl")), {-5, 3});
       ASSERT_FALSE(t.Item("Offering Bowl")->inGrid);
       // Set in the layout and not in the play, because the healing comes as the battle starts: 10
       // + 6 = 16 is already there when the play begins.
       t.hero->stats->SetHealth(10);
     },
     [](CatalogueTriggerKinds& t) {
       EXPECT_EQ(t.hero->stats->health, 16) << "left behind as he walked into the fight";
       // An item marked as destroyed may still be in the list, so the search passes over those and
       // looks for a bowl that is still in existence.
       EXPECT_FALSE(std::ranges::any_of(ItemMovement::allItems, [](const ItemMovement* item) {
         return item->myItem && !item->myItem->destroyed && Item2::GetDisplayName(item->gameObject().name) == "Offering Bowl";
       }));
     }},
    {"mana running from the shard through a filament to the wand stings the enemy",
     {Character::CharacterName::Dadod, {"Moss Golem"}},
     {"Mana Shard", "Ember Wand", "Copper Filament"},
     [](CatalogueTriggerKinds& t) {
       // The wand stands two squares tall, carried by its lower square; its mana can reach the
       // shard only through the filament beside it.
       t.DragAndDrop(t.At(*t.Item("Ember Wand")), {-8, 3});
       // All three pieces leave the bag before any is placed, so none blocks a square that another
       // needs.
       t.DragAndDrop(t.At(*t.Item("Copper Filament")), {-8, 1});
       t.DragAndDrop(t.At(*t.Item("Mana Shard")), {-8, -1});
       // Pressing half a unit below the centre grips the lower square, which lands on (0, 2) and
       // puts the centre at (0, 2.5). The filament at (-1, 2) then touches that square, while the
       // shard at (-1, 1) meets the wand only at a corner.
       t.DragAndDrop(t.At(*t.Item("Ember Wand")) - Vector2{0, 0.5f}, {0, 2});
       t.DragAndDrop(t.At(*t.Item("Copper Filament")), {-1, 2});
       t.DragAndDrop(t.At(*t.Item("Mana Shard")), {-1, 1});
       for (const char* name : {"Ember Wand", "Copper Filament", "Mana Shard"}) ASSERT_TRUE(t.Item(name)->inGrid) << name;
       ASSERT_EQ(t.At(*t.Item("Ember Wand")), (Vector2{0, 2.5f}));
       ASSERT_EQ(t.At(*t.Item("Copper Filament")), (Vector2{-1, 2}));
       ASSERT_EQ(t.At(*t.Item("Mana Shard")), (Vector2{-1, 1}));
     },
     [](CatalogueTriggerKinds& t) {
       const int health = t.EnemyHealth();
       const int wandDamage = 4;
       t.Use(*t.Item("Ember Wand"));
       t.engine.RunSeconds(1);  // the mana's flow runs its way
       // The loss is 4 + 2 = 6; a loss of 4 would mean the wand was paid for without the mana
       // passing the filament.
       EXPECT_EQ(t.EnemyHealth(), health - wandDamage - 2) << "the wand's blow, and the filament's sting";
     }},
    {"holy water poured on a curse cleanses it and heals",
     {Character::CharacterName::Dadod, {"Rat"}},
     {"Holy Water"},
     nullptr,
     [](CatalogueTriggerKinds& t) {
       // A curse thrown in lies loose; a reorganisation takes it into the bag.
       engine::GameObject* thrown = ItemSpawner::InstantiateItemFree(engine::Engine::current().templates().Find("Leaden Hex"));
       ASSERT_TRUE(thrown);
       // Placed clear of the bag at a known point for the mouse, keeping its own depth.
       thrown->transform().SetPosition({-5, 1, thrown->transform().position().z});
       ItemMovement* curse = thrown->GetComponent<ItemMovement>();
       t.hero->AP = 3;
       t.ClickButton(t.BattleButton("b5"));
       t.engine.RunSeconds(0.5f);
       // Searched for with the curse itself, since the place has to suit the item being laid down.
       const std::optional<Vector2> place = t.FirstFreePlace(*curse);
       ASSERT_TRUE(place) << "room for the curse";
       t.DragAndDrop(t.At(*curse), *place);
       t.ClickButton(*t.run->finishReorganizingButton);
       t.engine.RunSeconds(0.5f);
       ASSERT_TRUE(curse->inGrid);
       // Taken only now that the curse lies in the bag; the handle lets the checks tell a cleansed
       // curse from a destroyed one.
       const engine::Ref<Item2> hex(curse->myItem.get());

       // Energy and health are set again after the reorganisation, so the checks do not depend on
       // what it cost.
       t.hero->AP = 3;
       t.hero->stats->SetHealth(10);
       t.Use(*t.Item("Holy Water"));
       // The water was picked through its menu, so this press on the curse combines the two
       // instead of using the curse.
       t.UseByHand(*curse);
       ASSERT_TRUE(hex);
       EXPECT_TRUE(hex->CheckForStatusEffect(Item2::ItemStatusEffect::Type::Cleansed));
       EXPECT_EQ(t.hero->stats->health, 13);
     }},
    {"a knife strikes three times for one use",
     {Character::CharacterName::Dadod, {"Moss Golem"}},
     {"Flurry Knife"},
     nullptr,
     [](CatalogueTriggerKinds& t) {
       const int health = t.EnemyHealth();
       const int perTurn = t.hero->APperTurn;
       t.Use(*t.Item("Flurry Knife"));
       EXPECT_EQ(t.EnemyHealth(), health - 3 * 2);
       EXPECT_EQ(t.hero->AP, perTurn - 1) << "the strikes after the first are free";
     }},
    {"a revival herb laid on a felled pet brings it back",
     {Character::CharacterName::Zuvizuvu, {"Rat"}},
     {"Revival Herb", "Mossback Toad"},
     [](CatalogueTriggerKinds& t) {
       PetItem2* toad = t.Item("Mossback Toad")->GetComponent<PetItem2>();
       ASSERT_TRUE(toad);
       // Felled by hand before the battle, which spares the case a fight to lose the pet in.
       toad->health = 0;
     },
     [](CatalogueTriggerKinds& t) {
       PetItem2* toad = t.Item("Mossback Toad")->GetComponent<PetItem2>();
       ASSERT_TRUE(toad);
       // Starting the battle could have restored the pet, and the herb's 6 health would then prove
       // nothing.
       ASSERT_EQ(toad->health, 0) << "still felled as the battle starts";
       const Vector2 herb = t.At(*t.Item("Revival Herb"));
       t.DragAndDrop(herb, t.At(*t.Item("Mossback Toad")));
       EXPECT_EQ(toad->health, 6);
       EXPECT_EQ(t.hero->AP, t.hero->APperTurn - 1);
     }},
    {"blood ink costs a drop of health when picked, and sharpens the weapon it is drawn on",
     {Character::CharacterName::Dadod, {"Moss Golem"}},
     {"Blood Ink", "Bounty Hook"},
     nullptr,
     [](CatalogueTriggerKinds& t) {
       t.hero->stats->SetHealth(10);
       t.Use(*t.Item("Blood Ink"));
       EXPECT_EQ(t.hero->stats->health, 9) << "picked for a combination";
       t.UseByHand(*t.Item("Bounty Hook"));
       Item2& hook = *t.Item("Bounty Hook")->myItem;
       // The totals are worked out afresh, so that the list read next includes the ink just
       // applied.
       Item2::GetAllEffectTotals();
       const auto damage = std::ranges::find_if(hook.effectTotals, [](const auto& total) {
         return total->effect->type == Item2::Effect::Type::Damage;
       });
       ASSERT_NE(damage, hook.effectTotals.end());
       // Reads the hook's reckoned damage, 4 + 3 = 7, without striking the enemy.
       EXPECT_EQ((*damage)->effect->value, 4 + 3) << "the hook strikes with the ink's 3 for the battle";
     }},
    {"holy water drunk from its menu heals at once, for its draught's energy",
     {Character::CharacterName::Dadod, {"Moss Golem"}},
     {"Holy Water"},
     nullptr,
     [](CatalogueTriggerKinds& t) {
       t.hero->stats->SetHealth(10);
       // Read before the menu is used, so the difference is the draught's price alone.
       const int energy = t.hero->AP;
       t.UseFromMenu(*t.Item("Holy Water"), ContextMenuButton::Type::alternateUse);
       EXPECT_EQ(t.hero->stats->health, 13);
       EXPECT_EQ(t.hero->AP, energy - 2) << "the draught's price, paid at the press";
       EXPECT_FALSE(t.flow->selectedItem) << "drunk, not picked for a combination";
     }},
    {"blood ink picked from its menu is paid for when drawn on the weapon",
     {Character::CharacterName::Dadod, {"Moss Golem"}},
     {"Blood Ink", "Bounty Hook"},
     nullptr,
     [](CatalogueTriggerKinds& t) {
       t.hero->stats->SetHealth(10);
       const int energy = t.hero->AP;
       t.UseFromMenu(*t.Item("Blood Ink"), ContextMenuButton::Type::selectForComboUse);
       EXPECT_EQ(t.hero->stats->health, 9) << "picked for a combination";
       EXPECT_EQ(t.hero->AP, energy) << "nothing is paid at the pick";
       // Compares the very item and not its name, showing that the ink is held ready before the
       // press on the hook.
       ASSERT_EQ(t.flow->selectedItem.get(), t.Item("Blood Ink")->myItem.get());
       t.UseByHand(*t.Item("Bounty Hook"));
       EXPECT_EQ(t.hero->AP, energy - 1) << "the ink's energy, paid as it is drawn";
       Item2& hook = *t.Item("Bounty Hook")->myItem;
       Item2::GetAllEffectTotals();
       const auto damage = std::ranges::find_if(hook.effectTotals, [](const auto& total) {
         return total->effect->type == Item2::Effect::Type::Damage;
       });
       ASSERT_NE(damage, hook.effectTotals.end());
       EXPECT_EQ((*damage)->effect->value, 4 + 3);
     }},
};

TEST_P(CatalogueTriggerKinds, PlaysInBattle) {
  const TriggerCase& c = GetParam();
  // The rows share the same check lines, so the trace names the one that failed.
  SCOPED_TRACE(c.what);
  // A blade that cuts the hero himself, for the cases that need him hurt.
  PracticeItem("Practice Blade", Item2::Effect::Type::Damage, 5, Item2::Effect::Target::player, {200, 60, 60, 255});
  // Registered before the scene opens, because a row's starting items are asked for by name.
  PracticeItem("Practice Rot", Item2::Effect::Type::Zombie, 1, Item2::Effect::Target::player, {90, 140, 60, 255});
  Open(c.lineup, c.items);
  for (const std::string& name : c.items) ASSERT_TRUE(Item(name)) << name;
  if (c.layOut) c.layOut(*this);
  // An assertion that fails inside a row's function or a helper returns from that function only,
  // so the test has to ask for it here; otherwise it would start a battle with a broken layout.
  if (HasFatalFailure()) return;
  StartBattle();
  if (HasFatalFailure()) return;
  c.play(*this);
}

// No naming function is given, so the cases are numbered by their place in the table, and
// inserting a row shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Items, CatalogueTriggerKinds, ::testing::ValuesIn(kCases));

// Out of battle: a pebble sold to a merchant pays its price and a bonus besides.
class CatalogueSaleTrigger : public BattleScene {};

TEST_F(CatalogueSaleTrigger, AGildedPebbleSoldPaysItsPriceAndItsBonus) {
  Open({Character::CharacterName::Dadod, {}}, {"Gilded Pebble"});
  constexpr Vector2 kMerchantAt{6, -2};
  engine::GameObject* room = engine::GameObject::Create("MerchantRoom");
  auto* event = room->AddComponent<DungeonEvent>();
  engine::GameObject* made = engine::Instantiate(std::string("Merchant"), {kMerchantAt.x, kMerchantAt.y, -2.5f}, 0, &room->transform());
  // The store is made here without a dungeon to lead to it, so it is given its event by hand,
  // before the frames below let it run.
  made->GetComponent<Store>()->dungeonEvent = event;
  run->goldAmount = 100;
  engine.RunFrames(2);
  ItemMovement* pebble = Item("Gilded Pebble");
  ASSERT_TRUE(pebble && pebble->inGrid);
  // Read before the sale, as the pebble may not outlast it.
  const int price = pebble->myItem->cost;
  DragAndDrop(At(*pebble), kMerchantAt);
  engine.RunSeconds(0.5f);
  // Both payments must arrive: a pebble priced at 10 would leave 100 + 10 + 4 = 114.
  EXPECT_EQ(run->goldAmount, 100 + price + 4);
}

}  // namespace
}  // namespace scenario
