// Items with several forms in the scene "Game": the Weathervane Blade takes its form from the
// angle it is turned to (the player turns it while carrying it), the Moon Charm turns over on
// the item menu's command, the Tumbling Axe turns itself over with every use in battle; a switch
// keeps the item's run state and gives it a record of its own.
#include "battle_scene.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/object_registry.h"
#include "run/item_spawner.h"
#include "run/item_switcher.h"
#include "tests/support/sounds_heard.h"

namespace scenario {
namespace {

using Command = ContextMenuButton::Type;
using engine::KeyCode;

class ItemSwitcherScene : public BattleScene {
 protected:
  /// A new copy of the catalogue item, loose beside the backpack.
  ItemMovement& Spawn(const std::string& name) {
    Item2* catalogue = DebugItemManager::main->GetItem2ByName(name);
    if (!catalogue) throw std::runtime_error("no catalogue item " + name);
    engine::GameObject* created = ItemSpawner::InstantiateItemFree(catalogue, {6, -1});
    engine.RunFrames(2);
    return *created->GetComponent<ItemMovement>();
  }
  static bool IsGuard(const ItemMovement& blade) {
    const auto& types = blade.GetComponent<Item2>()->itemType;
    return std::find(types.begin(), types.end(), Item2::ItemType::Shield) != types.end();
  }
};

TEST_F(ItemSwitcherScene, TheBladeTakesTheFormOfTheAngleItIsTurnedTo) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  SoundsHeard& heard = SoundsHeard::On(*SoundManager::main);
  heard.Clear();
  ItemMovement& blade = Spawn("Weathervane Blade");
  auto* switcher = blade.GetComponent<ItemSwitcher>();
  ASSERT_NE(switcher, nullptr);
  // A new item takes its first form silently, turned half round.
  EXPECT_EQ(switcher->currentReference.get(), switcher->item2Changes[0].alternateItem.get());
  EXPECT_FLOAT_EQ(blade.transform().rotationZ(), 180);
  EXPECT_FALSE(IsGuard(blade));
  EXPECT_EQ(heard.Effects("transform"), 0);

  const struct {
    float turnedTo, snapsTo;
    bool guard;
  } angles[] = {{89.5f, 90, true}, {0, 0, false}, {90.5f, 90, true}, {91.5f, 92, true}, {359.7f, 360, false}, {0.4f, 0, false},
                {270, 270, false}};
  for (const auto& turn : angles) {
    SCOPED_TRACE(testing::Message() << "turned to " << turn.turnedTo);
    blade.transform().SetEulerAngles({15, 0, turn.turnedTo});
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(blade.transform().rotationZ(), std::fmod(turn.snapsTo, 360.0f));
    EXPECT_FLOAT_EQ(blade.transform().eulerAngles().x, 0) << "the tilt is dropped";
    engine.RunSeconds(0.2f);  // one "transform" a switch: the sound does not repeat within 0.15 s
    EXPECT_EQ(IsGuard(blade), turn.guard);
  }
  EXPECT_EQ(heard.Effects("transform"), 4);
  EXPECT_EQ(blade.gameObject().GetComponents<Item2>().size(), 1u) << "the replaced records are gone";
}

TEST_F(ItemSwitcherScene, AFormsAngleCountsRoundTheCircleButNotBackwards) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  ItemMovement& blade = Spawn("Weathervane Blade");
  auto* switcher = blade.GetComponent<ItemSwitcher>();
  for (const float changeNumber : {450.0f, -90.0f}) {
    SCOPED_TRACE(testing::Message() << "the guard at " << changeNumber);
    switcher->item2Changes[1].changeNumber = changeNumber;
    blade.transform().SetRotationZ(0);
    engine.RunFrames(1);
    ASSERT_FALSE(IsGuard(blade));
    blade.transform().SetRotationZ(90);
    engine.RunFrames(1);
    EXPECT_EQ(IsGuard(blade), changeNumber == 450);
    blade.transform().SetRotationZ(270);
    engine.RunFrames(1);
    EXPECT_EQ(IsGuard(blade), changeNumber == 450) << "no form stands at 270";
  }
}

TEST_F(ItemSwitcherScene, ASwitchKeepsTheRunStateAndGivesTheItemRecordsOfItsOwn) {
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Weathervane Blade"});
  ItemMovement& blade = *Item("Weathervane Blade");
  ASSERT_FALSE(IsGuard(blade));
  ASSERT_FLOAT_EQ(blade.transform().rotationZ(), 180) << "a new blade starts turned half round";
  const auto templateEffects = blade.GetComponent<ItemSwitcher>()->item2Changes[1].alternateItem->combatEffects;

  // In the bag, turned by a quarter: the guard keeps the blade's price, charges, ownership and grid.
  Item2* before = blade.GetComponent<Item2>();
  ASSERT_TRUE(before->parentInventoryGrid);
  const engine::Transform* grid = before->parentInventoryGrid.get();
  const engine::Transform* lastGrid = before->lastParentInventoryGrid.get();
  before->cost = 11;
  before->currentCharges = 3;
  before->isForSale = true;
  const bool owned = before->isOwned;
  blade.transform().SetRotationZ(90);
  engine.RunFrames(1);
  ASSERT_TRUE(IsGuard(blade));
  Item2* after = blade.GetComponent<Item2>();
  EXPECT_NE(after, before);
  EXPECT_EQ(blade.myItem.get(), after);
  EXPECT_EQ(after->cost, 11);
  EXPECT_EQ(after->currentCharges, 3);
  EXPECT_EQ(after->isOwned, owned);
  EXPECT_TRUE(after->isForSale);
  EXPECT_EQ(after->parentInventoryGrid.get(), grid);
  EXPECT_EQ(after->lastParentInventoryGrid.get(), lastGrid);
  // The live record's lists are its own: changing them leaves the form's template alone.
  ASSERT_FALSE(after->combatEffects.empty());
  EXPECT_NE(after->combatEffects.front().get(), templateEffects.front().get());
  after->combatEffects.front()->effect->value = 99;
  EXPECT_NE(templateEffects.front()->effect->value, 99);
}

TEST_F(ItemSwitcherScene, TurningTheCarriedBladeAQuarterSwitchesIt) {
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Weathervane Blade"});
  ItemMovement& blade = *Item("Weathervane Blade");
  SoundsHeard& heard = SoundsHeard::On(*SoundManager::main);
  heard.Clear();
  // The player lifts it out of the bag and turns it a quarter to the right, from 180 to 90.
  Press(At(blade));
  Carry(At(blade) + Vector2{0, -4});
  ASSERT_EQ(run->draggingItem.get(), &blade.gameObject());
  TapKey(KeyCode::E);
  EXPECT_FLOAT_EQ(blade.transform().rotationZ(), 90);
  EXPECT_TRUE(IsGuard(blade));
  EXPECT_EQ(heard.Effects("transform"), 1);
  Release();
}

TEST_F(ItemSwitcherScene, TheCharmTurnsOverOnTheMenusCommandAndBackAgain) {
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Moon Charm"});
  ItemMovement& charm = *Item("Moon Charm");
  auto* switcher = charm.GetComponent<ItemSwitcher>();
  ASSERT_NE(switcher, nullptr);
  const float turned = charm.transform().rotationZ();
  ASSERT_EQ(switcher->currentReference.get(), switcher->item2Changes[0].alternateItem.get());
  SoundsHeard& heard = SoundsHeard::On(*SoundManager::main);
  heard.Clear();
  for (const size_t expected : {1u, 0u}) {
    Tap(At(charm));
    engine::GameObject* transform = MenuButton(Command::transform);
    ASSERT_NE(transform, nullptr);
    ClickButton(*transform);
    EXPECT_EQ(switcher->currentReference.get(), switcher->item2Changes[expected].alternateItem.get());
  }
  EXPECT_FLOAT_EQ(charm.transform().rotationZ(), turned) << "a charm turns over without turning round";
  EXPECT_EQ(heard.Effects("transform"), 2);
  // Its forms: the current one first, for the card and the atlas.
  switcher->ForceChoose();
  const auto forms = switcher->GetAllItemChanges();
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[0].alternateItem.get(), switcher->item2Changes[1].alternateItem.get());
  EXPECT_EQ(switcher->GetItem2s().front(), switcher->item2Changes[0].alternateItem.get());
}

TEST_F(ItemSwitcherScene, TheAxeTurnsOverWithEveryUseInBattle) {
  Open({Character::CharacterName::Dadod, {"Pickpocket"}}, {"Tumbling Axe"});
  ItemMovement& axe = *Item("Tumbling Axe");
  auto* switcher = axe.GetComponent<ItemSwitcher>();
  ASSERT_NE(switcher, nullptr);
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  SoundsHeard& heard = SoundsHeard::On(*SoundManager::main);
  heard.Clear();
  const auto use = [&] {
    Tap(At(axe));
    engine::GameObject* button = MenuButton(Command::useItem);
    if (!button) return false;
    ClickButton(*button);
    return true;
  };

  // The bit strikes, then the axe lies haft forward: a guard.
  const int health = EnemyHealth();
  ASSERT_TRUE(use());
  EXPECT_EQ(EnemyHealth(), health - 6);
  EXPECT_EQ(hero->AP, hero->APperTurn - 1);
  EXPECT_EQ(switcher->currentReference.get(), switcher->item2Changes[1].alternateItem.get());
  EXPECT_TRUE(IsGuard(axe));
  EXPECT_EQ(heard.Effects("transform"), 1);

  // The haft guards, and the bit comes round again.
  ASSERT_TRUE(use());
  EXPECT_EQ(hero->stats->armor, 6);
  EXPECT_EQ(EnemyHealth(), health - 6);
  EXPECT_EQ(switcher->currentReference.get(), switcher->item2Changes[0].alternateItem.get());
  EXPECT_FALSE(IsGuard(axe));
  EXPECT_EQ(heard.Effects("transform"), 2);
  engine.RunFrames(2);
  EXPECT_EQ(axe.gameObject().GetComponents<Item2>().size(), 1u) << "the replaced records are gone";
  EXPECT_EQ(axe.myItem.get(), axe.GetComponent<Item2>());
}

}  // namespace
}  // namespace scenario
