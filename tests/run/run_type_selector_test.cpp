// The mode and mission selection screen, built from its authored template and pressed card by
// card: which missions each tab lists and in what order, which modes each hero sees, the lock
// rules, the details of a pressed mission, and the look-ups by which a saved run finds its
// mission again.
#include <gtest/gtest.h>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_level.h"
#include "heroes/character.h"
#include "items/item2.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/input/scripted_input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/button.h"
#include "platform/ui/event_data.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "run/missions.h"
#include "run/run_set_up_templates.h"
#include "run/run_type_button.h"
#include "run/run_type_selector.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_inventory_item_button.h"

namespace {

using Hero = Character::CharacterName;
using Marker = MetaProgressSaveManager::Marker;
using Property = RunType::RunProperty;
using Type = Property::Type;
using Zone = DungeonLevel::Zone;

// Makes a separate object per call with nothing but the name set. Missions for one hero thus do
// not share a Character, and the selector has to match them by characterName.
std::shared_ptr<Character> HeroOf(Hero name) {
  auto hero = std::make_shared<Character>();
  hero->characterName = name;
  return hero;
}

// Hero::Any leaves validForCharacter null, which is how the tests build a mission that names no
// hero.
std::shared_ptr<Missions> Mission(const std::string& name, Hero hero, std::vector<Property> properties = {}) {
  auto mission = std::make_shared<Missions>();
  mission->name = name;
  mission->runTypeLanguageKey = name;
  if (hero != Hero::Any) mission->validForCharacter = HeroOf(hero);
  mission->runProperties = std::move(properties);
  return mission;
}

// An empty hero list opens the mode to every hero. This is the opposite of a mission, which is
// listed for none when it names no hero.
std::shared_ptr<RunType> Mode(const std::string& name, std::vector<Hero> heroes = {},
                              std::vector<std::shared_ptr<RunType>> required = {}) {
  auto mode = std::make_shared<RunType>();
  mode->name = name;
  mode->runTypeLanguageKey = name;
  mode->validForCharacters = std::move(heroes);
  mode->requiredToUnlock = std::move(required);
  return mode;
}

// Fixture for the selection screen. The constructor sets up the language, the chosen state, the
// save data and the templates; a test then fills in progress and calls Open, which builds the
// screen from them. The helpers read the result back from the live objects.
class RunTypeSelectorTest : public ::testing::Test {
 protected:
  RunTypeSelectorTest() {
    engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>()->ChooseLanague(0);  // English
    global = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    meta = engine::GameObject::Create("Meta")->AddComponent<MetaProgressSaveManager>();
    // Has to come before Open, which fetches the screen from the templates by its name.
    RunSetUpTemplates::RegisterAll();
    standard = Mission("Standard Dadod", Hero::Dadod);
    standardZodo = Mission("Standard Zodo", Hero::Zodo);
  }

  /// The authored screen with the fixture's missions and modes, started.
  RunTypeSelector& Open(const std::string& screen, std::vector<std::shared_ptr<Missions>> missions = {},
                        std::vector<std::shared_ptr<RunType>> modes = {}) {
    // The lists are filled between creating the screen and running its first frame, so the screen
    // starts with the fixture's missions and modes and not with those authored in the template.
    selector = engine::Instantiate(*engine::Templates::Get(screen))->GetComponent<RunTypeSelector>();
    // The standard missions are appended last, so their first place on the screen cannot come from
    // the order given here.
    missions.push_back(standard);
    missions.push_back(standardZodo);
    selector->allMissions = std::move(missions);
    selector->standardRun = standard;
    selector->standardRunVuzi = standardZodo;
    // Clears the standard missions of the other three heroes, so that none from the template can
    // turn up in a test.
    selector->standardRunVaduzur = selector->standardRunVE8 = selector->standardRunZuvizuvu = nullptr;
    selector->runTypes = std::move(modes);
    engine.RunFrames(8);  // the start, and the six frame ends before the chosen mode is pressed
    return *selector;
  }

  // Reads the cards in child order. A test that refills the list runs a frame before asking, so
  // that the cards of the earlier fill are no longer counted.
  std::vector<RunTypeButton*> Cards() const {
    std::vector<RunTypeButton*> cards;
    for (int i = 0; i < selector->runTypeButtonParentTransform->childCount(); ++i) {
      cards.push_back(selector->runTypeButtonParentTransform->GetChild(i)->gameObject().GetComponent<RunTypeButton>());
    }
    return cards;
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    // A card must hold a mission or a mode, as one of the two is dereferenced; the mission counts
    // first.
    for (const RunTypeButton* card : Cards()) names.push_back(card->mission ? card->mission->name : card->runType->name);
    return names;
  }
  static void Press(const RunTypeButton& card) {
    engine::PointerEventData click;
    // Goes through the button's own click handler, so the link from the button to the card is
    // tested too.
    card.GetComponent<engine::Button>()->OnPointerClick(click);
  }
  // The red channel is enough to tell the tints apart: 1 for the selected card, 0.5 for a grey
  // one.
  static float Grey(const RunTypeButton& card) { return card.GetComponent<engine::Image>()->color.r; }
  static std::vector<std::string> Details() {
    std::vector<std::string> texts;
    for (auto* label : engine::GameObject::FindWithTag("RunTypeTextParent")->GetComponentsInChildren<engine::TextLabel>()) {
      // Labels inside an item entry are left out, so what remains is the description text in
      // hierarchy order.
      if (!label->GetComponentInParent<Overworld_InventoryItemButton>()) texts.push_back(label->text());
    }
    return texts;
  }
  // A win refers to its mode by name and not by pointer, so modes in one test need different
  // names.
  void Won(const RunType& mode, Hero hero) { meta->runsCompleted.push_back({mode.name, hero, false}); }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
  Singleton* global = nullptr;
  MetaProgressSaveManager* meta = nullptr;
  // Null until Open is called; Cards and Listed depend on it.
  RunTypeSelector* selector = nullptr;
  std::shared_ptr<Missions> standard;
  std::shared_ptr<Missions> standardZodo;
};

TEST_F(RunTypeSelectorTest, TheTabsListUnlockedAndCompletedMissionsTheStandardOneFirst) {
  global->character = Hero::Dadod;
  const auto cellar = Mission("Cellar", Hero::Dadod);
  const auto attic = Mission("Attic", Hero::Dadod);
  const auto belfry = Mission("Belfry", Hero::Dadod);
  const auto zodos = Mission("Burrow", Hero::Zodo);
  // The list covers the exceptions too: "Burrow" belongs to another hero, and "No Such Mission"
  // matches nothing and must be passed over.
  meta->missionsUnlocked = {"Standard Dadod", "Cellar", "Attic", "Belfry", "Burrow", "No Such Mission"};
  // Both missions are unlocked and completed. "Belfry" moves to the completed tab, while the
  // standard mission stays in the available one.
  meta->missionsComplete = {"Belfry", "Standard Dadod"};
  Open("MissionSelect", {cellar, attic, belfry, zodos});

  // "Attic" sorts before the standard mission's name; the standard mission is still first, a
  // little taller, and a completed mission is only in the completed tab.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Standard Dadod", "Attic", "Cellar"}));
  const auto cards = Cards();
  EXPECT_EQ(cards[0]->GetComponent<engine::RectTransform>()->sizeDelta().y,
            cards[1]->GetComponent<engine::RectTransform>()->sizeDelta().y + 100);
  EXPECT_EQ(global->mission, standard) << "the first card is pressed";
  // The test sets neither flag itself; both come from opening the mission screen with its first
  // card pressed.
  EXPECT_TRUE(global->storyMode);
  EXPECT_TRUE(global->completedTutorial);

  engine::PointerEventData click;
  selector->completedButton->GetComponent<engine::Button>()->OnPointerClick(click);
  engine.RunFrames(1);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Belfry"})) << "no standard mission in the completed tab";
  EXPECT_FALSE(selector->showingAvailable);
  // The button of the tab on show has full colour and the other is dimmed to half.
  EXPECT_EQ(selector->completedButton->GetComponent<engine::Image>()->color.r, 1);
  EXPECT_EQ(selector->availableButton->GetComponent<engine::Image>()->color.r, 0.5f);

  // Changing the hero is followed by a call that builds the list again. "Standard Zodo" is not
  // among the unlocked names and still comes first, so a standard mission needs no unlocking.
  global->character = Hero::Zodo;
  selector->ShowAvailableMissions();
  engine.RunFrames(1);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Standard Zodo", "Burrow"}));
}

TEST_F(RunTypeSelectorTest, AMissionThatNamesNoHeroIsListedForNone) {
  // The mission is unlocked, so the missing hero is the one thing that keeps it off the list.
  meta->missionsUnlocked = {"Nobody's"};
  Open("MissionSelect", {Mission("Nobody's", Hero::Any)});
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Standard Dadod"}));
}

TEST_F(RunTypeSelectorTest, TheDevelopmentKeyMakesEveryMissionAvailable) {
  // "Cellar" has not been unlocked, so at first the standard mission stands alone.
  Open("MissionSelect", {Mission("Cellar", Hero::Dadod)});
  EXPECT_EQ(Listed().size(), 1u);
  // Development mode is switched on before the key goes down, so the frames below run with both in
  // place.
  global->developmentMode = true;
  input.PressKey(engine::KeyCode::F1);
  engine.RunFrames(2);
  input.ReleaseKey(engine::KeyCode::F1);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Standard Dadod", "Cellar"}));
}

TEST_F(RunTypeSelectorTest, EachHeroSeesTheModesListedForItAndTheChosenModeIsPressed) {
  const auto everyone = Mode("Everyone");
  // Hero::Any in the list has the same effect as an empty list: both modes appear for Dadod and
  // for Zodo.
  const auto anyHero = Mode("Any hero", {Hero::Any});
  const auto zodoOnly = Mode("Zodo only", {Hero::Zodo});
  global->character = Hero::Dadod;
  // The chosen mode is deliberately not the first, so pressing its card can be told from the
  // fallback to the first card.
  global->runType = anyHero;
  global->ironMan = true;
  Open("ModeSelect", {}, {everyone, anyHero, zodoOnly});
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Everyone", "Any hero"}));
  EXPECT_EQ(selector->selectedRunTypeButton.get(), Cards()[1]) << "the chosen mode's card, six frame ends later";
  EXPECT_TRUE(selector->ironManToggle->isOn());

  // The toggle works both ways: it opened with the Singleton's value, and changing it writes the
  // new value back.
  selector->ironManToggle->SetIsOn(false);
  EXPECT_FALSE(global->ironMan);

  global->character = Hero::Zodo;
  global->runType = nullptr;
  selector->LoadRunTypes();
  // Loading the modes again starts the wait before the press anew, so the test needs as many
  // frames as after opening.
  engine.RunFrames(8);
  // Modes keep the order in which they were given: "Everyone" precedes "Any hero", which sorting
  // by name would reverse.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Everyone", "Any hero", "Zodo only"}));
  EXPECT_EQ(global->runType, everyone) << "without a chosen mode the first card is pressed";
  EXPECT_EQ(RunTypeButton::FindRunTypeButton(zodoOnly), Cards()[2]);
}

TEST_F(RunTypeSelectorTest, AModeIsUnlockedOnceTheChosenHeroHasWonEveryModeItRequires) {
  const auto first = Mode("First");
  const auto second = Mode("Second");
  // In the second case Dadod has won the first mode, but the second was won by Zodo, so one of two
  // requirements is met and the mode stays locked. In the last case the right mode was won by the
  // wrong hero.
  const struct {
    std::vector<std::shared_ptr<RunType>> required;
    std::vector<std::pair<std::shared_ptr<RunType>, Hero>> won;
    bool unlocked;
  } cases[] = {
      {{}, {}, true},
      {{first, second}, {{first, Hero::Dadod}, {second, Hero::Zodo}}, false},
      {{first, second}, {{first, Hero::Dadod}, {second, Hero::Dadod}}, true},
      {{first}, {{first, Hero::Zodo}}, false},
  };
  global->character = Hero::Dadod;
  // The card stands alone with no screen open; UnlockedRunType gets by with the card's mode, the
  // Singleton and the save data.
  auto* card = engine::GameObject::Create("Card")->AddComponent<RunTypeButton>();
  for (const auto& c : cases) {
    // Without this the wins of one case would carry over and could unlock the next.
    meta->runsCompleted.clear();
    for (const auto& [mode, hero] : c.won) Won(*mode, hero);
    card->runType = Mode("Locked behind", {}, c.required);
    EXPECT_EQ(card->UnlockedRunType(), c.unlocked) << c.required.size() << " required, " << c.won.size() << " won";
  }
}

TEST_F(RunTypeSelectorTest, AMissionWaitsForTheMarkersOfTheZonesItCrossesAndOfItsLength) {
  const auto level = [](Zone zone) {
    auto made = std::make_shared<DungeonLevel>();
    made->zone = zone;
    return made;
  };
  // A mission needs the marker of each zone it crosses; the dungeon needs none. The second case
  // sets four markers but not unlockedFrozenHeart and stays locked because of its ice zone. The
  // length counts as well: ending after zone 2 needs unlockedDeepCave even when the mission lists
  // just the dungeon, ending after zone 3 needs more than that marker, and ending after zone 1
  // needs nothing.
  const struct {
    std::vector<Zone> zones;
    std::vector<Type> properties;
    std::vector<Marker> markers;
    bool unlocked;
  } cases[] = {
      {{Zone::dungeon}, {}, {}, true},
      {{Zone::dungeon, Zone::ice}, {}, {Marker::unlockedDeepCave, Marker::unlockedMagmaCore, Marker::unlockedBramble,
                                        Marker::unlockedEnchantedSwamp}, false},
      {{Zone::dungeon, Zone::ice}, {}, {Marker::unlockedFrozenHeart}, true},
      {{Zone::deepCave}, {}, {}, false},
      {{Zone::deepCave}, {}, {Marker::unlockedDeepCave}, true},
      {{Zone::EnchantedSwamp}, {}, {Marker::unlockedDeepCave}, false},
      {{Zone::magmaCore}, {}, {Marker::unlockedMagmaCore}, true},
      {{Zone::theBramble}, {}, {Marker::unlockedMagmaCore}, false},
      {{Zone::dungeon}, {Type::runEndsAfterZone2}, {}, false},
      {{Zone::dungeon}, {Type::runEndsAfterZone2}, {Marker::unlockedDeepCave}, true},
      {{Zone::dungeon}, {Type::runEndsAfterZone3}, {Marker::unlockedDeepCave}, false},
      {{Zone::dungeon}, {Type::runEndsAfterZone1}, {}, true},
  };
  auto* card = engine::GameObject::Create("Card")->AddComponent<RunTypeButton>();
  for (const auto& c : cases) {
    // Empties the markers first, so that each case is judged on its own set.
    meta->SetMetaProgressTrackers({});
    for (Marker marker : c.markers) meta->AddMetaProgressMarker(marker);
    // A new mission for each case, because the zones and properties below are appended and would
    // otherwise pile up.
    card->mission = Mission("Errand", Hero::Dadod);
    for (Zone zone : c.zones) card->mission->dungeonLevels.push_back(level(zone));
    for (Type kind : c.properties) card->mission->runProperties.emplace_back(kind);
    EXPECT_EQ(card->UnlockedRunType(), c.unlocked)
        << "zones " << c.zones.size() << ", last " << static_cast<int>(c.zones.back()) << ", markers " << c.markers.size();
  }
}

TEST_F(RunTypeSelectorTest, APressedMissionShowsItsDetailsAndACompletedOneSaysSoUnlessItRepeats) {
  auto* moss = engine::Templates::Create("Healing Moss");
  moss->AddComponent<Item2>();
  moss->AddComponent<engine::SpriteRenderer>();
  Property startWith(Type::startWith);
  // The same template is listed twice and must give two entries, not one with a count. With the
  // value 2 of startWithItemFromTown, which gives two open slots, this makes 2 + 2 = 4 entries.
  startWith.assignedPrefabs = {moss, moss};
  const auto errand = Mission("Errand", Hero::Dadod, {startWith, Property(Type::startWithItemFromTown, 2), Property(Type::noXP)});
  errand->rewards = {moss};
  const auto again = Mission("Again", Hero::Dadod);
  again->canBeRepeated = true;
  // Neither mission is in the unlocked list; the completed tab works from this list alone.
  meta->missionsComplete = {"Errand", "Again"};
  Open("MissionSelect", {errand, again});
  // No standard mission is listed in this tab, so "Again" comes first by name. Its card is pressed
  // on showing the tab, which is why its title is already there.
  selector->ShowCompletedMissions();
  engine.RunFrames(1);

  const auto cards = Cards();
  ASSERT_EQ(Listed(), (std::vector<std::string>{"Again", "Errand"}));
  EXPECT_EQ(Details().size(), 1u) << "a repeatable mission: its title alone";
  Press(*cards[1]);
  engine.RunFrames(1);
  const auto details = Details();
  // Guards the fixed indexes below, where the title is at 0 and the completion note at 1.
  ASSERT_GE(details.size(), 4u);
  EXPECT_EQ(details[1], "<br><color=\"red\">Mission complete</color>");
  // The heading appears without the colon and the item names that GetProperties writes for this
  // kind; the items are shown as entries instead.
  EXPECT_EQ(details[2], "<br>You start with");
  EXPECT_EQ(details.back(), "<br>You gain no experience.") << "trimmed, and cut at its last line break";
  const auto entries = engine::GameObject::FindWithTag("RunTypeTextParent")->GetComponentsInChildren<Overworld_InventoryItemButton>();
  for (const auto* entry : entries) EXPECT_FALSE(entry->draggable);
  ASSERT_EQ(entries.size(), 4u) << "two items to start with and two slots for town items";
  EXPECT_FALSE(entries[0]->optionItem);
  // The open slots come after the fixed items and are marked by optionItem.
  EXPECT_TRUE(entries[2]->optionItem);
  EXPECT_TRUE(entries[3]->optionItem);
  // Rewards go to a row of their own, so they are not among the four entries counted above.
  EXPECT_EQ(selector->rewardsTransform->childCount(), 1);
  EXPECT_EQ(Grey(*cards[0]), 0.5f) << "the card pressed before is tinted grey";
  EXPECT_EQ(Grey(*cards[1]), 1);
  EXPECT_EQ(global->mission, errand);
}

TEST_F(RunTypeSelectorTest, PressingAModeAfterAMissionTintsTheMissionGreyAndClearsIt) {
  const auto mode = Mode("Everyone");
  Open("MissionSelect");
  RunTypeButton& missionCard = *Cards()[0];
  ASSERT_EQ(global->mission, standard);
  // The mission screen lists no modes, so a mode card is added by hand next to the mission card.
  // Its mode is set before the frame in which it first runs.
  auto* modeCard = engine::Instantiate(*selector->runTypePrefab, selector->runTypeButtonParentTransform.get())
                       ->GetComponent<RunTypeButton>();
  modeCard->runType = mode;
  engine.RunFrames(1);
  Press(*modeCard);
  EXPECT_EQ(Grey(missionCard), 0.5f);
  // Mission and mode exclude each other. A mission left set would win when the run is assigned,
  // since RunTypeManager takes it ahead of the mode.
  EXPECT_EQ(global->mission, nullptr);
  EXPECT_EQ(global->runType, mode);
  EXPECT_EQ(selector->selectedRunTypeButton.get(), modeCard);
}

TEST_F(RunTypeSelectorTest, ASavedRunFindsItsMissionByTheValuesOfItsProperties) {
  auto* fang = engine::Templates::Create("Fang");
  auto* moss = engine::Templates::Create("Moss");
  Property keep(Type::mustKeep);
  keep.assignedPrefabs = {fang};
  const auto plain = Mission("Plain", Hero::Dadod);
  const auto keeper = Mission("Keeper", Hero::Dadod, {keep, Property(Type::increaseGold, 10)});
  // A plain object with no game object or screen behind it: the look-up needs just allMissions.
  RunTypeSelector finder;
  finder.allMissions = {keeper, plain};
  // Wraps a copy, so the saved records do not share pointers with the mission's and a match has to
  // rest on their values.
  const auto saved = [](Property record) { return std::make_shared<Property>(std::move(record)); };

  // Records of their own, as a save reads them back, with the item the run added to keep.
  Property kept(Type::mustKeep);
  kept.assignedPrefabs = {fang, moss};
  // The saved order is the reverse of the mission's, and "moss" follows the authored "fang";
  // neither prevents the match. "Plain" has no properties and would fit any list, yet "Keeper" is
  // the one returned.
  EXPECT_EQ(finder.GetMissionFromListOfProperties({saved(Property(Type::increaseGold, 10)), saved(kept)}), keeper);
  // Another number, or other templates: not that mission; the one without properties matches.
  EXPECT_EQ(finder.GetMissionFromListOfProperties({saved(Property(Type::increaseGold, 11)), saved(kept)}), plain);
  // The same two templates with "fang" second. The mission's templates must come first and in
  // order, so containing them somewhere is not enough.
  Property other(Type::mustKeep);
  other.assignedPrefabs = {moss, fang};
  EXPECT_EQ(finder.GetMissionFromListOfProperties({saved(Property(Type::increaseGold, 10)), saved(other)}), plain);
  // Without "Plain" to fall back on, the missing mustKeep record leaves no match and the result is
  // null, which a caller has to handle.
  finder.allMissions = {keeper};
  EXPECT_EQ(finder.GetMissionFromListOfProperties({saved(Property(Type::increaseGold, 10))}), nullptr);
}

}  // namespace
