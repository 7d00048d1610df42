// The description texts of modes and missions: one line per run property from its kind's text,
// with the number, the item names or the item types filled in, the titles, and the notes of a
// mode won or locked.
#include <gtest/gtest.h>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "items/item2.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "run/missions.h"
#include "run/run_type_selector.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_inventory_item_button.h"

namespace {

using Property = RunType::RunProperty;
using Type = Property::Type;

// Fixture for the texts, which are read from the English table, so the language is chosen before a
// test asks for one. Neither a Singleton nor a save manager is created here; a test that depends
// on them makes its own.
class RunTypeText : public ::testing::Test {
 protected:
  RunTypeText() {
    engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>()->ChooseLanague(0);  // English
  }

  // Takes the expected wording from the same table the selector uses, so rewording a title does
  // not break the tests. What they check is the key and the markup around it.
  static std::string Text(const std::string& key) { return LangaugeManager::main->GetTextByKey(key); }

  // The object's name matters, as it is the name that appears in the item lists.
  static engine::GameObject* Item(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<Item2>();
    return object;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
};

TEST_F(RunTypeText, EachKindShownHasItsLine) {
  engine::GameObject* moss = Item("Healing Moss");
  engine::GameObject* fang = Item("Fang Carving");
  // Percentages carry a plus sign above zero, none at zero and their own minus below. Templates
  // are grouped under their first appearance: moss, fang, moss, moss gives "3x Healing Moss" and
  // then "Fang Carving" with no count. Item types are not grouped, so Weapon given twice makes two
  // lines. For replaceEncounter the order has a meaning: the first template is replaced by the
  // second.
  const struct {
    Type kind;
    int value;
    std::vector<engine::Ref<engine::GameObject>> templates;
    Item2::ItemTypes itemTypes;
    std::string line;
  } cases[] = {
      {Type::increaseGold, 25, {}, {}, "Gold found: +25%"},
      {Type::increaseGold, 0, {}, {}, "Gold found: 0%"},
      {Type::increaseGold, -10, {}, {}, "Gold found: -10%"},
      {Type::setHP, 30, {}, {}, "Maximum health is set to 30."},
      {Type::noXP, 0, {}, {}, "You gain no experience."},
      {Type::runEndsAfterZone2, 0, {}, {}, "The run ends after the boss of zone 2."},
      {Type::startWith, 0, {moss, fang, moss, moss}, {},
       "You start with:<br><size=80%>  •3x Healing Moss</size><br><size=80%>  •Fang Carving</size>"},
      {Type::cannotFindItemOfType, 0, {}, {Item2::ItemType::Weapon, Item2::ItemType::Weapon},
       "You cannot find items of these types:<br><size=80%>  •Weapon</size><br><size=80%>  •Weapon</size>"},
      {Type::replaceEncounter, 0, {moss, fang}, {},
       "This encounter:<br><size=80%>  •Healing Moss</size><br><br>is replaced by:<br><size=80%>  •Fang Carving</size>"},
      // Kinds without a line of their own show an empty one.
      {Type::cannotFindEvent, 0, {}, {}, ""},
      {Type::doTutorial, 0, {}, {}, ""},
      {Type::brambleDisabled, 0, {}, {}, ""},
  };
  for (const auto& c : cases) {
    Property property(c.kind, c.value);
    property.assignedPrefabs = c.templates;
    property.itemTypes = c.itemTypes;
    // A line break stands before and after each line, so a kind with an empty text still gives
    // "<br><br>".
    EXPECT_EQ(RunTypeSelector::GetProperties({property}), "<br>" + c.line + "<br>") << c.line;
  }
  // A hidden record adds nothing at all, not even the breaks that a kind with an empty text leaves
  // behind.
  Property hidden(Type::increaseGold, 25);
  hidden.showOnCard = false;
  EXPECT_EQ(RunTypeSelector::GetProperties({hidden}), "");
  EXPECT_EQ(RunTypeSelector::GetProperties({hidden, Property(Type::noXP)}), "<br>You gain no experience.<br>");
  EXPECT_EQ(RunTypeSelector::GetItemNames({}), "");
}

TEST_F(RunTypeText, AMissionsTitleTakesItsDescriptionWhenItHasOne) {
  Missions mission;
  mission.runTypeLanguageKey = "ms1";
  // The number is set to show that it does not appear in the title.
  mission.runTypeNumber = 2;
  mission.runProperties = {Property(Type::noXP)};
  const std::string title = "<br><b><size=140%>" + Text("ms1") + "<br></size></b>";
  // The description is looked up under the title's key with a "d" added: "ms1" leads to "ms1d".
  EXPECT_EQ(RunTypeSelector::GetTitleText(mission), title + "<br>" + Text("ms1d") + "<br>");
  // The whole text is the title part, the property lines and one closing break, which explains the
  // two breaks in a row at the end.
  EXPECT_EQ(RunTypeSelector::SetText(mission),
            title + "<br>" + Text("ms1d") + "<br>" + "<br>You gain no experience.<br>" + "<br>");
  // With no "rte1d" in the table the description is left out together with its breaks.
  mission.runTypeLanguageKey = "rte1";  // a key without a description
  EXPECT_EQ(RunTypeSelector::GetTitleText(mission), "<br><b><size=140%>" + Text("rte1") + "<br></size></b>");
}

TEST_F(RunTypeText, AWonModeLockedBehindModesShowsWhichAreStillToWinInRed) {
  // The hero must be the same as in the win recorded below, since a win counts for the hero who
  // achieved it.
  engine::GameObject::Create("Singleton")->AddComponent<Singleton>()->character = Character::CharacterName::Zodo;
  auto* meta = engine::GameObject::Create("Meta")->AddComponent<MetaProgressSaveManager>();
  auto won = std::make_shared<RunType>();
  won->name = "Standard";
  won->runTypeLanguageKey = "rt1";
  auto unwon = std::make_shared<RunType>();
  unwon->name = "Gilded";
  unwon->runTypeLanguageKey = "rt2";
  // The win names its mode by text, matching the name "Standard" of the mode above and not its
  // title key.
  MetaProgressSaveManager::RunCompleted standardWon;
  standardWon.runType = "Standard";
  standardWon.character = Character::CharacterName::Zodo;
  meta->runsCompleted.push_back(standardWon);
  RunType mode;
  mode.runTypeLanguageKey = "rt3";
  // The part shared by the three results, so that each check differs just in the notes that
  // follow.
  const std::string head = "<br><b><size=140%>" + Text("rt3") + "<br></size></b><br>" + Text("rt3d") + "<br>";
  // The modes keep the order in which they are passed. The one still to win is wrapped in red, the
  // one already won has no colour of its own.
  const std::string lines = "<color=#DD2222><br><size=80%> •" + Text("rt2") + "</size></color><br><size=80%> •" +
                            Text("rt1") + "</size>";
  // The first flag adds the note for a won mode, followed by its own heading for the required
  // modes.
  EXPECT_EQ(RunTypeSelector::SetText(mode, true, false, {unwon, won}),
            head + "<br><color=#DD9D40>" + Text("rte1") + "</color><br><br>" + Text("rte2b") + lines + "<br>");
  // The second flag uses a red heading instead, while the list of modes below it stays the same.
  EXPECT_EQ(RunTypeSelector::SetText(mode, false, true, {unwon, won}),
            head + "<br><br><color=#DD2222>" + Text("rte2") + "</color>" + lines + "<br>");
  // With neither flag and no required modes, the head and the closing break are left.
  EXPECT_EQ(RunTypeSelector::SetText(mode, false, false, {}), head + "<br>");
}

TEST_F(RunTypeText, TheRewardRowHasAnEntryPerRewardNewUnlocksMarkedAndIsFilledAfresh) {
  engine::GameObject* entry = engine::Templates::Create("RewardEntry");
  auto* button = entry->AddComponent<Overworld_InventoryItemButton>();
  button->newUnlockText = engine::GameObject::Create("New", &entry->transform());
  // The mark is switched off in the template, so a mark found active later was switched on by
  // AddRewards.
  button->newUnlockText->SetActive(false);
  auto* selector = engine::GameObject::Create("Selector")->AddComponent<RunTypeSelector>();
  selector->rewardsPrefab = entry;
  selector->rewardsTransform = &engine::GameObject::Create("Rewards")->transform();
  // Makes a reward with an item type, which decides about the mark, and with a sprite renderer for
  // its picture.
  auto reward = [](const std::string& name, Item2::ItemType type) {
    engine::GameObject* object = Item(name);
    object->GetComponent<Item2>()->itemType = {type};
    object->AddComponent<engine::SpriteRenderer>();
    return engine::Ref<engine::GameObject>(object);
  };
  const auto sword = reward("Iron Shortsword", Item2::ItemType::Weapon);
  const auto coins = reward("Gold Coin", Item2::ItemType::Loot);
  auto next = std::make_shared<Missions>();

  // The second pass checks that the row is emptied first; entries left from the first would make
  // six instead of three.
  for (int fill = 0; fill < 2; ++fill) {
    selector->AddRewards({sword, coins}, {next});
    engine.RunFrames(1);  // the entries of the earlier fill are gone
    const auto entries = selector->rewardsTransform->gameObject().GetComponentsInChildren<Overworld_InventoryItemButton>(true);
    ASSERT_EQ(entries.size(), 3u);
    // The entry refers to the reward's own item component, not to a copy of it.
    EXPECT_EQ(entries[0]->item.get(), sword->GetComponent<Item2>());
    EXPECT_TRUE(entries[0]->newUnlockText->activeSelf());
    EXPECT_FALSE(entries[1]->newUnlockText->activeSelf()) << "loot is nothing new";
    // The reward mission follows the two items and is carried by the same kind of entry, through
    // its mission field.
    EXPECT_EQ(entries[2]->mission, next);
    for (const auto* shown : entries) EXPECT_FALSE(shown->draggable);
  }
}

}  // namespace
