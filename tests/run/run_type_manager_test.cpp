// The run's active property list: its queries, the records a run adds, and the list a mode or a
// mission gives a new run.
#include <gtest/gtest.h>

#include "core/singleton.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "run/missions.h"
#include "run/run_property_type_names.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Property = RunType::RunProperty;
using Type = Property::Type;
using Marker = MetaProgressSaveManager::Marker;

// Pins the numbers because authored files may give a kind as a number, so renumbering the enum
// would silently change what they mean. Each kind is also turned into its name and read back,
// which fails if the writing and the reading side disagree.
TEST(RunPropertyType, KindsKeepTheirNumbersAndNames) {
  const struct {
    Type kind;
    int number;
  } cases[] = {{Type::noXP, 0},           {Type::mustKeep, 1},           {Type::startOnLevel, 43},
               {Type::runEndsAfterZone1, 47}, {Type::finalRun, 59},     {Type::stillSpawnPets, 60}};
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.kind), c.number);
    EXPECT_EQ(ReadEnum<Type>(engine::OrderedJson(std::string(EnumName(c.kind)))), c.kind);
  }
  // Kind number 0 is a real one, so a record whose type was not set counts as noXP and not as an
  // empty record.
  const Property fresh;
  EXPECT_EQ(fresh.type, Type::noXP);
  EXPECT_EQ(fresh.value, 0);
  EXPECT_TRUE(fresh.showOnCard);
}

TEST(RunTypeManagerWithoutScene, ListQueriesAnswerTrueForNoKindsAndFalseOtherwise) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  // An empty query is true for both forms, even the one that otherwise needs at least one match.
  // Code that passes a list of kinds built at run time must expect this.
  EXPECT_TRUE(RunTypeManager::CheckIfRunPropertiesExist({}));
  EXPECT_TRUE(RunTypeManager::CheckIfAllRunPropertiesExist({}));
  EXPECT_FALSE(RunTypeManager::CheckIfRunPropertiesExist({Type::noXP}));
  EXPECT_FALSE(RunTypeManager::CheckIfAllRunPropertiesExist({Type::noXP}));
  EXPECT_EQ(RunTypeManager::CheckForRunProperty(Type::noXP), nullptr);
  RunTypeManager::AddProperty(Type::finalRun, nullptr);  // nothing to add to
  EXPECT_EQ(RunTypeManager::Instance(), nullptr);
}

// Fixture with the three components that the assignment of a run works through: the Singleton with
// the chosen mode or mission, the save manager with the markers, and the manager under test.
// Neither a mode nor a mission is chosen at first, so standardRunType is what an assignment falls
// back on.
class RunTypeManagerTest : public ::testing::Test {
 protected:
  RunTypeManagerTest() {
    engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    meta = engine::GameObject::Create("Meta")->AddComponent<MetaProgressSaveManager>();
    manager = engine::GameObject::Create("RunTypeManager")->AddComponent<RunTypeManager>();
    standard = std::make_shared<RunType>();
    standard->name = "Standard";
    manager->standardRunType = standard;
  }

  // Pushes straight into the manager's list, past AddProperty, so a test can set up two records of
  // one kind. The returned pointer shares the record in the list, so changes made through it are
  // seen by later queries.
  std::shared_ptr<Property> Add(Type type, int value = 0) {
    auto record = std::make_shared<Property>();
    record->type = type;
    record->value = value;
    manager->runProperties.push_back(record);
    return record;
  }

  // Keeps list order and repeats, so comparisons against it check both.
  [[nodiscard]] std::vector<Type> Kinds() const {
    std::vector<Type> kinds;
    for (const auto& record : manager->runProperties) kinds.push_back(record->type);
    return kinds;
  }

  // Declared first, so the engine exists before the constructor body creates objects and is
  // destroyed after the members that follow.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  MetaProgressSaveManager* meta = nullptr;
  RunTypeManager* manager = nullptr;
  std::shared_ptr<RunType> standard;
};

TEST_F(RunTypeManagerTest, TheFirstRecordOfAKindAnswersAndValueZeroIsPresent) {
  EXPECT_EQ(RunTypeManager::Instance(), nullptr);  // found on the first query, not on waking
  // The first record has value 0 and the second 25. The query must return the address of the
  // first, so callers test the pointer for null and not the value for zero.
  const auto first = Add(Type::increaseGold, 0);
  Add(Type::increaseGold, 25);
  EXPECT_EQ(RunTypeManager::CheckForRunProperty(Type::increaseGold), first.get());
  EXPECT_EQ(RunTypeManager::Instance(), manager);
  EXPECT_EQ(RunTypeManager::CheckForRunProperty(Type::noXP), nullptr);

  Add(Type::bossRush);
  // The list holds increaseGold twice and bossRush once. With noXP missing, one match satisfies
  // the first form, while the second form needs each kind to be there.
  EXPECT_TRUE(RunTypeManager::CheckIfRunPropertiesExist({Type::noXP, Type::bossRush}));
  EXPECT_FALSE(RunTypeManager::CheckIfAllRunPropertiesExist({Type::noXP, Type::bossRush}));
  EXPECT_TRUE(RunTypeManager::CheckIfAllRunPropertiesExist({Type::increaseGold, Type::bossRush}));
}

TEST_F(RunTypeManagerTest, AQueryAfterTheManagerIsGoneFindsNoneAndTheNextOneFindsItsSuccessor) {
  Add(Type::noXP);
  ASSERT_NE(RunTypeManager::CheckForRunProperty(Type::noXP), nullptr);
  // The query before this has made the manager known to the static functions, so they must notice
  // that it is gone. The fixture's pointer dangles until it is set again below; Add must not be
  // called in between.
  engine::DestroyImmediate(&manager->gameObject());
  EXPECT_EQ(RunTypeManager::CheckForRunProperty(Type::noXP), nullptr);
  manager = engine::GameObject::Create("Next")->AddComponent<RunTypeManager>();
  Add(Type::noXP);
  EXPECT_NE(RunTypeManager::CheckForRunProperty(Type::noXP), nullptr);
}

TEST_F(RunTypeManagerTest, TheModeQueryReadsTheModeWhateverTheRun) {
  // The mode holds doTutorial and the run holds noXP, so an answer taken from the wrong list would
  // show up in either of the first two checks.
  standard->runProperties.emplace_back(Type::doTutorial, 3);
  Add(Type::noXP);
  EXPECT_EQ(RunTypeManager::CheckForRunPropertyInRunType(Type::doTutorial, standard.get())->value, 3);
  EXPECT_EQ(RunTypeManager::CheckForRunPropertyInRunType(Type::noXP, standard.get()), nullptr);
  // No mode gives no record, so a caller may pass an unset mode.
  EXPECT_EQ(RunTypeManager::CheckForRunPropertyInRunType(Type::doTutorial, nullptr), nullptr);
}

TEST_F(RunTypeManagerTest, AnAssignedObjectIsRecognisedOnTheFirstRecordOfItsKind) {
  engine::GameObject* kept = engine::GameObject::Create("Heirloom");
  engine::GameObject* other = engine::GameObject::Create("Other");
  // Two records of the same kind, each with its own object. The second object is in the list yet
  // is not recognised, because the search stops at the first record of the kind.
  Add(Type::mustKeep)->assignedGameObject.emplace_back(kept);
  Add(Type::mustKeep)->assignedGameObject.emplace_back(other);
  EXPECT_TRUE(RunTypeManager::CheckIfAssignedItemIsInProperty(Type::mustKeep, kept));
  EXPECT_FALSE(RunTypeManager::CheckIfAssignedItemIsInProperty(Type::mustKeep, other));
  EXPECT_FALSE(RunTypeManager::CheckIfAssignedItemIsInProperty(Type::puzzleMode, kept));
}

TEST_F(RunTypeManagerTest, AddPropertyMakesOneHiddenRecordAndThenAddsToIt) {
  // The first call makes the record and the second finds it, so two calls leave one. Calls without
  // an object can therefore be repeated freely.
  RunTypeManager::AddProperty(Type::finalRun, nullptr);
  RunTypeManager::AddProperty(Type::finalRun, nullptr);
  ASSERT_EQ(manager->runProperties.size(), 1u);
  EXPECT_FALSE(manager->runProperties[0]->showOnCard);

  engine::GameObject* sword = engine::GameObject::Create("Sword");
  engine::GameObject* shield = engine::GameObject::Create("Shield");
  RunTypeManager::AddProperty(Type::cannotFind, *sword);
  RunTypeManager::AddProperty(Type::cannotFind, *shield);
  ASSERT_EQ(manager->runProperties.size(), 2u);
  // Both objects land in the one cannotFind record, in the order of the calls. AddProperty stores
  // them in assignedPrefabs, while AddItemToProperty uses assignedGameObject.
  EXPECT_EQ(manager->runProperties[1]->assignedPrefabs, (std::vector<engine::Ref<engine::GameObject>>{sword, shield}));
}

TEST_F(RunTypeManagerTest, AddItemToPropertyLeavesAnEmptyListEmptyAndOtherwiseRecordsTheObject) {
  engine::GameObject* item = engine::GameObject::Create("Item");
  // With no records at all the call does nothing, although the kind is just as absent in the
  // second half of the test, where a record is made for it.
  RunTypeManager::AddItemToProperty(*item, Type::mustKeep);
  EXPECT_TRUE(manager->runProperties.empty());
  // One unrelated record is enough to make the list count as filled. The next call then appends a
  // mustKeep record, giving two.
  Add(Type::noXP);
  RunTypeManager::AddItemToProperty(*item, Type::mustKeep);
  RunTypeManager::AddItemToProperty(*item, Type::mustKeep);
  ASSERT_EQ(manager->runProperties.size(), 2u);
  // Shown on the card, unlike a record made by AddProperty.
  EXPECT_TRUE(manager->runProperties[1]->showOnCard);
  // The same object was given twice and is held twice; repeats are not filtered out.
  EXPECT_EQ(manager->runProperties[1]->assignedGameObject.size(), 2u);
}

TEST_F(RunTypeManagerTest, AModeGivesClonesOfItsRecordsAndTheStandardModeStandsInForNone) {
  // Each field that a clone might carry is set away from its default, so a field that is not
  // copied can be told from one that is.
  Property keep(Type::mustKeep, 2);
  keep.showOnCard = false;
  keep.itemTypes = {Item2::ItemType::Weapon};
  standard->runProperties = {keep, Property(Type::increaseHP, 5)};
  Add(Type::noXP);  // a list from before is replaced
  // The Singleton has no mode here, so the manager takes its standard one and also writes it back
  // to the Singleton, which the two checks below confirm.
  manager->AssignRunTypeFromSingleton();
  EXPECT_EQ(manager->runType, standard);
  EXPECT_EQ(Singleton::Instance->runType, standard);
  ASSERT_EQ(Kinds(), (std::vector<Type>{Type::mustKeep, Type::increaseHP}));
  const Property& clone = *manager->runProperties[0];
  EXPECT_EQ(clone.value, 2);
  EXPECT_EQ(clone.itemTypes, keep.itemTypes);
  EXPECT_TRUE(clone.showOnCard);  // a clone takes the kind, the number and the lists only
}

TEST_F(RunTypeManagerTest, WhatARunAddsToItsRecordsNeverReachesTheModeSoTheNextRunStartsClean) {
  engine::GameObject* barred = engine::GameObject::Create("Cursed Idol");
  standard->runProperties = {Property(Type::cannotFind)};
  standard->runProperties[0].itemTypes = {Item2::ItemType::Curse};
  // One pass would not reveal a shared record. The second pass assigns again after the first has
  // added the idol and a type, and would start with both if the clone's lists belonged to the
  // mode.
  for (int run = 0; run < 2; ++run) {
    manager->AssignRunType();
    ASSERT_EQ(manager->runProperties.size(), 1u);
    EXPECT_TRUE(manager->runProperties[0]->assignedPrefabs.empty()) << "run " << run;
    // An item effect bars the idol for the rest of this run.
    RunTypeManager::AddProperty(Type::cannotFind, *barred);
    // Changes the run's record directly, to cover the item types as well as the templates.
    manager->runProperties[0]->itemTypes.push_back(Item2::ItemType::Weapon);
    EXPECT_EQ(manager->runProperties[0]->assignedPrefabs.size(), 1u);
  }
  // The mode's own record is unchanged after two runs: no templates, and Curse as its single item
  // type.
  EXPECT_TRUE(standard->runProperties[0].assignedPrefabs.empty());
  EXPECT_EQ(standard->runProperties[0].itemTypes, (Item2::ItemTypes{Item2::ItemType::Curse}));
}

TEST_F(RunTypeManagerTest, AMissionReplacesTheModeAndEndsEarlyUntilTheDeeperZonesAreOpen) {
  // The mission's kinds differ from the mode's noXP, so the resulting list tells which of the two
  // was used.
  auto mission = std::make_shared<Missions>();
  mission->name = "First Delve";
  mission->runProperties = {Property(Type::runEndsAfterZone1), Property(Type::increaseGold, 10)};
  mission->temporaryMetaProgressMarker = {Marker::townRaided};
  standard->runProperties = {Property(Type::noXP)};
  // With a mission set on the Singleton the standard mode is not used: runType stays null and noXP
  // does not appear in the list.
  Singleton::Instance->mission = mission;

  manager->AssignRunType();
  EXPECT_EQ(manager->runType, nullptr);
  EXPECT_EQ(manager->missions, mission);
  EXPECT_TRUE(meta->HasMission(*mission));
  ASSERT_NE(meta->GetMetaProgressMarker(Marker::townRaided), nullptr);
  // A marker listed by the mission is set for it as temporary, which sets it apart from one added
  // with AddMetaProgressMarker.
  EXPECT_TRUE(meta->GetMetaProgressMarker(Marker::townRaided)->isTemporary);
  // The mission's two records come first, then two endings are appended. runEndsAfterZone1 appears
  // twice, so the mission's own ending does not stop the added one.
  EXPECT_EQ(Kinds(), (std::vector<Type>{Type::runEndsAfterZone1, Type::increaseGold, Type::runEndsAfterZone1,
                                        Type::runEndsAfterZone2}));

  // Both markers are set together, so this test does not tell which marker lifts which ending.
  // Afterwards a new assignment gives the mission's own records and nothing more.
  meta->AddMetaProgressMarker(Marker::unlockedEnchantedSwamp);
  meta->AddMetaProgressMarker(Marker::unlockedMagmaCore);
  manager->AssignRunType();
  EXPECT_EQ(Kinds(), (std::vector<Type>{Type::runEndsAfterZone1, Type::increaseGold}));
}

}  // namespace
