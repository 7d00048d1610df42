// Progress markers and their conditions, the markers that follow from others, the last story
// run, missions and the run types won.
#include "backpack/item_movement.h"
#include "combat/player.h"
#include "items/item2.h"
#include "run/game_manager.h"
#include "run/missions.h"
#include "run/run_type.h"
#include "saves/meta_progress_marker_names.h"
#include "tests/saves/saves_fixture.h"

namespace saves_test {
namespace {

using Marker = MetaProgressSaveManager::Marker;
using Condition = MetaProgressSaveManager::MetaProgressCondition;
using LastRun = MetaProgressSaveManager::LastRun;
using CharacterName = Character::CharacterName;

// Adds to the save fixture a way to put items in play, a plain view of the stored markers and a
// log capture. The tests drive the manager through `meta`, set the mode, hero and mission on
// `global`, and read achievements from the captured log.
class MetaProgressMarkersTest : public SavesTest {
 protected:
  // The item list is static and outlives a test, so items made here would still be listed when the
  // next test runs.
  ~MetaProgressMarkersTest() override { Item2::allItems.clear(); }

  // Builds an item as the game holds it, with an ItemMovement and an Item2 on one object and the
  // movement pointing at its item. `inGrid` matters to SaveLastRun, which treats items outside the
  // grid differently for a death and a win.
  Item2* MakeItem(const char* name, Item2::ItemTypes types, bool inGrid) {
    auto* object = engine::GameObject::Create(name);
    auto* movement = object->AddComponent<ItemMovement>();
    movement->inGrid = inGrid;
    auto* item = object->AddComponent<Item2>();
    item->itemType = std::move(types);
    movement->myItem = item;
    // Both components are filled in before this frame runs, so the engine never updates a
    // half-built item.
    engine.RunFrames(1);
    return item;
  }
  // Keeps the trackers' order and any duplicates, so comparing the result checks that a marker was
  // added once and in its place. Values and the temporary flag are left out.
  [[nodiscard]] static std::vector<Marker> Markers(const MetaProgressSaveManager& store) {
    std::vector<Marker> markers;
    for (const auto& tracker : store.metaProgressTrackers) markers.push_back(tracker.metaProgressMarker);
    return markers;
  }
  engine::LogCapture log;
};

TEST_F(MetaProgressMarkersTest, TheMarkersKeepTheirStoredNumbersAndNames) {
  // Numbering starts at 0 with `none`, so the highest marker, 196, makes a count of 197.
  EXPECT_EQ(MetaProgressRecords::kMarkerCount, 197);
  // Samples from the start, middle and end of the enum. A marker inserted or removed before one of
  // them shifts its number and fails here.
  const std::pair<Marker, int> numbers[] = {{Marker::none, 0}, {Marker::runsWon, 10}, {Marker::bossesEncountered, 27},
                                            {Marker::completedMagicResearch, 71}, {Marker::metZizar, 167},
                                            {Marker::builtTheTemple, 196}};
  for (const auto& [marker, number] : numbers) {
    EXPECT_EQ(int(marker), number);
    // The name table is indexed by the marker's number, so it must stay in enum order: the name at
    // 71 has to translate back to completedMagicResearch.
    EXPECT_EQ(MetaProgressSaveManager::TranslateStringToMarker(EnumNames<Marker>::names[size_t(number)]), marker);
  }
  // Case and surrounding blanks are ignored, but blanks inside a name are not: " RUNSWON " is
  // found while "runs won" gives `none`, as does text that matches no marker.
  const std::pair<const char*, Marker> texts[] = {{" RUNSWON ", Marker::runsWon}, {"builtthetemple", Marker::builtTheTemple},
                                                  {"HomingBeaconBuilt", Marker::HomingBeaconBuilt},
                                                  {"runs won", Marker::none}, {"", Marker::none}};
  for (const auto& [text, marker] : texts) EXPECT_EQ(MetaProgressSaveManager::TranslateStringToMarker(text), marker) << text;
}

TEST_F(MetaProgressMarkersTest, AMarkerIsAddedOnceAndRaisesItsAchievementOnce) {
  meta->AddMetaProgressMarker(Marker::unlockedVuzi);
  meta->AddMetaProgressMarker(Marker::unlockedVuzi);
  // Adding a marker that is already there, this time with a value, updates its tracker: there is
  // still one tracker, now holding 4, and no second achievement. Adding `none` leaves the list
  // alone.
  meta->AddMetaProgressMarker(Marker::unlockedVuzi, 4);
  meta->AddMetaProgressMarker(Marker::none);
  EXPECT_EQ(meta->metaProgressTrackers.size(), 1u);
  EXPECT_EQ(meta->GetMetaProgressMarkerValue(Marker::unlockedVuzi), 4);
  EXPECT_EQ(log.Count("Achievement considered: UnLockedVuzi"), 1);
  // An absent marker reads as -1, which keeps it apart from one stored with the value 0.
  EXPECT_EQ(meta->GetMetaProgressMarkerValue(Marker::runsWon), -1);
  meta->SetMetaProgressMarkerValue(Marker::runsWon, 3);  // absent: nothing
  EXPECT_FALSE(meta->HasMetaProgressMarker(Marker::runsWon));
  meta->AddMetaProgressMarker({Marker::unlockedVaduzur, Marker::metPasha});
  EXPECT_TRUE(log.Contains("Achievement considered: UnLockedVaduzuR"));
  EXPECT_TRUE(meta->HasAllMetaProgressMarker({Marker::metPasha, Marker::unlockedVuzi}));
  EXPECT_FALSE(meta->HasAllMetaProgressMarker({Marker::metPasha, Marker::metEdith}));
  // An empty list meets "all" but not "any", so a caller with no requirements passes the first
  // check and fails the second.
  EXPECT_TRUE(meta->HasAllMetaProgressMarker({}));
  EXPECT_TRUE(meta->HasAnyMetaProgressMarker({Marker::metEdith, Marker::metPasha}));
  EXPECT_FALSE(meta->HasAnyMetaProgressMarker({}));
  // The two are unlockedVuzi and unlockedVaduzur, counted over the whole test.
  EXPECT_EQ(log.Count("Achievement considered"), 2) << "metPasha has no achievement";
}

TEST_F(MetaProgressMarkersTest, TemporaryMarkersLastTheRunUnlessAddedForGood) {
  meta->AddMetaProgressMarker(Marker::unlockedVE8);
  meta->AddMetaProgressMarkerTemporary(Marker::unlockedVE8);  // already permanent: unchanged
  meta->AddMetaProgressMarkerTemporary(Marker::unlockedBramble);
  meta->AddMetaProgressMarkerTemporary(Marker::metNora);
  // The permanent add converts the temporary metNora, which is why it survives
  // RemoveTemporaryMarkers below while unlockedBramble goes.
  meta->AddMetaProgressMarker(Marker::metNora);
  EXPECT_EQ(log.Count("Achievement considered: UnLockedVE8"), 1);
  // A temporary marker raises its achievement too, although the marker itself ends with the run.
  EXPECT_EQ(log.Count("Achievement considered: UnLockedBramble"), 1);
  EXPECT_TRUE(meta->GetMetaProgressMarker(Marker::unlockedBramble)->isTemporary);
  meta->RemoveTemporaryMarkers();
  EXPECT_EQ(Markers(*meta), (std::vector<Marker>{Marker::unlockedVE8, Marker::metNora}));

  meta->AddMetaProgressMarker({Marker::firstConversationWithReza, Marker::destroyedOldShop, Marker::metParcel,
                               Marker::talkedToRezaAfterDestruction});
  // Three of the four markers just added belong to the intro and are removed. metParcel and the
  // older markers stay in their order.
  meta->DisableIntroMetaProgressMarkers();
  EXPECT_EQ(Markers(*meta), (std::vector<Marker>{Marker::unlockedVE8, Marker::metNora, Marker::metParcel}));
}

TEST_F(MetaProgressMarkersTest, ConditionsCompareTheMarkersInStoryMode) {
  // The value the table's thresholds are measured against: 2 reaches 2 but not 3.
  meta->AddMetaProgressMarker(Marker::runsWon, 2);
  struct Case {
    Condition condition;
    bool storyMode;
    bool holds;
  };
  // The condition asks whether the marker's value is at least `value`, and `isTrue` false turns
  // the answer round. With runsWon at 2 and a threshold of 3, the comparison fails, so the
  // condition holds only when `isTrue` is false.
  auto integer = [](Marker marker, int value, bool isTrue, bool storyModeOnly = true) {
    Condition condition;
    condition.type = Condition::Type::Integer;
    condition.marker = marker;
    condition.greaterThanOrEqualToValue = value;
    condition.isTrue = isTrue;
    condition.storyModeOnly = storyModeOnly;
    return condition;
  };
  // Tests presence only. The type is left at the default of Condition, so these rows also depend
  // on that default.
  auto boolean = [](Marker marker, bool isTrue, bool storyModeOnly = true) {
    Condition condition;
    condition.marker = marker;
    condition.isTrue = isTrue;
    condition.storyModeOnly = storyModeOnly;
    return condition;
  };
  Condition unknown = boolean(Marker::runsWon, true);
  // A type outside the known ones is never met here, even though the marker it names is held and
  // `isTrue` is set.
  unknown.type = static_cast<Condition::Type>(7);
  // The absent metEdith counts as -1, so it misses a threshold of 0 but reaches one of -1. Outside
  // story mode a condition marked storyModeOnly fails although its marker is held; without that
  // mark it is compared as usual.
  const Case cases[] = {
      {integer(Marker::runsWon, 2, true), true, true},
      {integer(Marker::runsWon, 3, true), true, false},
      {integer(Marker::runsWon, 3, false), true, true},
      {integer(Marker::metEdith, 0, false), true, true},  // absent counts -1
      {integer(Marker::metEdith, 0, true), true, false},
      {integer(Marker::metEdith, -1, true), true, true},
      {boolean(Marker::runsWon, true), true, true},
      {boolean(Marker::runsWon, false), true, false},
      {boolean(Marker::metEdith, false), true, true},
      {boolean(Marker::runsWon, true), false, false},  // story mode only
      {boolean(Marker::runsWon, true, false), false, true},
      {integer(Marker::runsWon, 1, true, false), false, true},
      {unknown, true, false},
  };
  for (const Case& test : cases) {
    // ConditionMet is static and takes the mode from the global state, so the mode has to be set
    // before each check.
    global->storyMode = test.storyMode;
    EXPECT_EQ(MetaProgressSaveManager::ConditionMet(test.condition), test.holds)
        << "marker " << int(test.condition.marker) << " value " << test.condition.greaterThanOrEqualToValue;
  }
  global->storyMode = true;
  std::vector<Condition> conditions;
  // No conditions means met. With several, one failure is enough: runsWon is held, metEdith is
  // not, so the pair fails.
  EXPECT_TRUE(MetaProgressSaveManager::ConditionsMet(conditions));
  MetaProgressSaveManager::AddBoolCondition(conditions, Marker::runsWon);
  EXPECT_TRUE(MetaProgressSaveManager::ConditionsMet(conditions));
  MetaProgressSaveManager::AddBoolCondition(conditions, Marker::metEdith);
  EXPECT_FALSE(MetaProgressSaveManager::ConditionsMet(conditions));
  EXPECT_EQ(conditions.back().type, Condition::Type::Boolean);
  EXPECT_TRUE(conditions.back().storyModeOnly);
}

TEST_F(MetaProgressMarkersTest, MarkersFollowFromThePopulationTheWinsAndTheResearch) {
  // A population of 25 passes the marks for 12 and 25 in a single call, so both markers are added
  // together, the lower one first.
  meta->resources = {{Overworld_ResourceManager::ResourceType::Food, 80},
                     {Overworld_ResourceManager::ResourceType::Population, 25}};
  meta->AddMetaProgressMarker(Marker::beatDeepCave);
  meta->ConsiderAdditionalMarkers();
  EXPECT_EQ(Markers(*meta), (std::vector<Marker>{Marker::beatDeepCave, Marker::has12population, Marker::has25population,
                                                 Marker::unlockedCurses}));
  meta->AddMetaProgressMarker(Marker::runsWon);
  // Index 1 is the Population entry in the list set above; changing that order would raise Food
  // instead.
  meta->resources[1].amount = 50;
  meta->ConsiderAdditionalMarkers();
  // Neither marker was there after the first pass; the win and the larger population were both
  // added in between.
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::unlockedHazards));
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::hasEnoughPopulationForClementine));

  struct Case {
    int complete, offered;
    std::vector<Marker> ready;
  };
  // One finished research is enough for the first marker. The other two depend on how many were
  // offered: 3 of 6 adds the second, 6 of 6 the third, and 1 of 1 all three at once. With 0 of 0
  // nothing is ready, although the two numbers are equal.
  const Case cases[] = {
      {0, 6, {}},
      {0, 0, {}},
      {1, 6, {Marker::readyForChest}},
      {3, 6, {Marker::readyForChest, Marker::readyForRarePrimrose}},
      {6, 6, {Marker::readyForChest, Marker::readyForRarePrimrose, Marker::readyForGoldPile}},
      {1, 1, {Marker::readyForChest, Marker::readyForRarePrimrose, Marker::readyForGoldPile}},
      {4, -1, {Marker::readyForChest}},  // the number offered is not known
  };
  for (const Case& test : cases) {
    // Markers stay once added, so without this each row would also show those of the rows before
    // it.
    meta->metaProgressTrackers.clear();
    meta->ConsiderResearchMarkers(test.complete, test.offered);
    EXPECT_EQ(Markers(*meta), test.ready) << test.complete << " of " << test.offered;
  }
  meta->researchNamesComplete = {"Anvil111", "Rope", "Bellows10"};
  // The result is not simply the length of the list: three names are stored and two count.
  EXPECT_EQ(meta->GetResearchesComplete(), 2);
}

TEST_F(MetaProgressMarkersTest, TheMysteriousLetterBroughtHomeIsRepaired) {
  meta->storedItems = {"ROPE", "Mysterious Letter"};
  // The marker is rebuilt from the stored items alone; no run or event is needed.
  meta->RepairMysteriousLetterMarker();
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::broughtBackMysteriousLetter));
}

TEST_F(MetaProgressMarkersTest, TheLastRunKeepsItsEventsOnceAndTheItemsTheHeroHad) {
  meta->AddRunEvent(LastRun::RunEvents::wentShopping);
  meta->AddRunEvent(LastRun::RunEvents::wentShopping);
  meta->AddRunEvent(LastRun::RunEvents::none);
  meta->AddRunEvent(LastRun::RunEvents::gotACurse);
  // The repeated event and `none` are dropped, and the rest keep the order in which they were
  // first added.
  EXPECT_EQ(meta->lastRun.events, (std::vector{LastRun::RunEvents::wentShopping, LastRun::RunEvents::gotACurse}));

  // One item for each filter: a weapon in the grid, a hazard in the grid, and an accessory outside
  // it.
  MakeItem("Rope", {Item2::ItemType::Weapon}, true);
  MakeItem("Spike Trap", {Item2::ItemType::Hazard}, true);
  MakeItem("Lucky Coin", {Item2::ItemType::Accessory}, false);
  meta->SaveLastRun(LastRun::Result::died);  // quick play: nothing
  EXPECT_EQ(meta->lastRun.result, LastRun::Result::none);

  auto mission = std::make_shared<Missions>();
  mission->name = "Mission Bramble";
  global->storyMode = true;
  global->mission = mission;
  global->character = CharacterName::Zodo;
  meta->SaveLastRun(LastRun::Result::died);
  // After a death only the item in the grid counts, and the hazard is left out even there. Names
  // are stored in upper case, as the mission's is below.
  EXPECT_EQ(meta->lastRun.itemsDiscovered, std::vector<std::string>{"ROPE"});
  EXPECT_EQ(meta->lastRun.result, LastRun::Result::died);
  EXPECT_EQ(meta->lastRun.character, CharacterName::Zodo);
  EXPECT_EQ(meta->lastRun.missionName, "MISSION BRAMBLE");
  meta->SaveLastRun(LastRun::Result::success);
  // A win also counts the item outside the grid, but still not the hazard. The second save
  // replaces the first one's items rather than adding to them.
  EXPECT_EQ(meta->lastRun.itemsDiscovered, (std::vector<std::string>{"ROPE", "LUCKY COIN"}));
  EXPECT_EQ(meta->lastRun.events.size(), 2u) << "the events stay";
  meta->ResetLastRun();
  EXPECT_TRUE(meta->lastRun == LastRun{});
}

TEST_F(MetaProgressMarkersTest, AWonMissionWithoutHeroOrZoneAddsOnlyTheWinAndItsMarkers) {
  auto* hero = engine::GameObject::Create("Hero")->AddComponent<Player>();
  // `Any` and the `Chaos` zone below have no win marker of their own, so the list checked further
  // down holds only runsWon and the mission's two markers.
  hero->characterName = CharacterName::Any;
  auto* run = engine::GameObject::Create("Run")->AddComponent<GameManager>();
  run->dungeonLevel = std::make_shared<DungeonLevel>();
  run->dungeonLevel->zone = DungeonLevel::Zone::Chaos;
  auto mission = std::make_shared<Missions>();
  mission->name = "Mission5";
  mission->metaProgressMarkersToAddOnWin = {Marker::unlockedMagmaCore, Marker::metSam};
  global->storyMode = true;
  global->mission = mission;
  meta->CompleteMission(*mission);
  // The second win raises runsWon from 1 to 2, while the mission's name and its markers are still
  // kept once.
  meta->CompleteMission(*mission);
  EXPECT_EQ(Markers(*meta), (std::vector<Marker>{Marker::runsWon, Marker::unlockedMagmaCore, Marker::metSam}));
  EXPECT_EQ(meta->GetMetaProgressMarkerValue(Marker::runsWon), 2);
  EXPECT_EQ(meta->missionsComplete, std::vector<std::string>{"Mission5"});
  // CompleteMission records the last run as well, without a separate SaveLastRun call.
  EXPECT_EQ(meta->lastRun.result, LastRun::Result::success);
  EXPECT_FALSE(log.Contains("BeatAHardMode"));

  hero->characterName = CharacterName::Zodo;
  run->dungeonLevel->zone = DungeonLevel::Zone::ice;
  mission->hardMode = true;
  meta->CompleteMission(*mission);
  // The marker names differ from the enum names that lead to them: a win with Zodo counts for
  // winsWithVuzi, and the `ice` zone for beatFrozenHeart.
  EXPECT_EQ(meta->GetMetaProgressMarkerValue(Marker::winsWithVuzi), 1);
  EXPECT_EQ(meta->GetMetaProgressMarkerValue(Marker::beatFrozenHeart), 1);
  EXPECT_TRUE(log.Contains("Achievement considered: BeatAHardMode"));

  // Unlocked missions are a list apart from the completed ones, and a repeated add is dropped
  // there too.
  meta->AddMission(*mission);
  meta->AddMission(*mission);
  EXPECT_EQ(meta->missionsUnlocked, std::vector<std::string>{"Mission5"});
  EXPECT_TRUE(meta->HasMission(*mission));
}

TEST_F(MetaProgressMarkersTest, AWonRunTypeIsRecordedOnceOutsideStoryMode) {
  auto standard = std::make_shared<RunType>();
  standard->name = "Standard";
  standard->hardMode = true;
  global->runType = standard;
  global->character = CharacterName::VE8;
  global->ironMan = true;
  global->storyMode = true;
  meta->AddNew();  // story mode: nothing kept, but the achievement
  EXPECT_TRUE(meta->runsCompleted.empty());
  EXPECT_EQ(log.Count("Achievement considered: BeatAHardMode"), 1);
  EXPECT_TRUE(Files().empty());

  global->storyMode = false;
  meta->AddNew();
  meta->AddNew();
  EXPECT_EQ(meta->runsCompleted, (std::vector<MetaProgressSaveManager::RunCompleted>{{"Standard", CharacterName::VE8, true}}));
  // AddNew writes the file itself; there was none after the story mode call.
  EXPECT_EQ(Files(), std::vector<std::string>{"knwMeta4471.sav"});
  EXPECT_TRUE(meta->RunTypeCompleted(*standard, CharacterName::VE8, true));
  // An iron man win also answers the question without iron man. The reverse does not hold, as the
  // win with Dadod shows below.
  EXPECT_TRUE(meta->RunTypeCompleted(*standard, CharacterName::VE8, false));
  EXPECT_FALSE(meta->RunTypeCompleted(*standard, CharacterName::Dadod, false));
  global->ironMan = false;
  global->character = CharacterName::Dadod;
  meta->AddNew();
  EXPECT_TRUE(meta->RunTypeCompleted(*standard, CharacterName::Dadod, false));
  EXPECT_FALSE(meta->RunTypeCompleted(*standard, CharacterName::Dadod, true));
  meta->runsCompleted.clear();
  // Clearing the list first means the two entries can only come from the file: one for VE8 with
  // iron man and one for Dadod without.
  meta->SetupMetaData(-1);
  EXPECT_EQ(meta->runsCompleted.size(), 2u);
}

}  // namespace
}  // namespace saves_test
