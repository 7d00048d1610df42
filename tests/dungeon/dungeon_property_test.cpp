// DungeonSpawner's dungeon properties: run facts kept across floors, read and written by kind.
#include <gtest/gtest.h>

#include "dungeon/dungeon_spawner.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"

namespace {

using Property = DungeonSpawner::DungeonProperty;
using Kind = Property::Type;
using Length = Property::Length;

// Exercises the spawner's list of property records through its readers, writers and clearing
// calls, without building a floor. Each test fills the list itself and then checks either one
// kind's value or text, or the values of the whole list in stored order. That order matters,
// because reads and writes by kind go to the first matching record.
class DungeonPropertyTest : public ::testing::Test {
 protected:
  [[nodiscard]] std::vector<int> Values() const {
    // Returns the values in stored order, so one comparison shows which records survived and where
    // they stand.
    std::vector<int> values;
    for (const Property& property : spawner->dungeonProperties) values.push_back(property.value);
    return values;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  // Members are initialised in declaration order, so the engine must stay above this line: the
  // object is created in it.
  DungeonSpawner* spawner = engine::GameObject::Create("DungeonSpawner")->AddComponent<DungeonSpawner>();
};

TEST_F(DungeonPropertyTest, AnAbsentKindReadsMinusOneAndAnEmptyText) {
  // The list is not empty, so the -1 below comes from a missing kind and not from a missing list.
  // The write itself appends, as no record of its kind exists yet.
  spawner->SetDungeonPropertyValue(Kind::eventInFloors, 4);
  EXPECT_EQ(spawner->GetDungeonPropertyValue(Kind::scavenger), -1);
  EXPECT_EQ(spawner->GetDungeonPropertyString(Kind::chosenBoss), "");
  EXPECT_EQ(spawner->GetDungeonPropertyValue(Kind::eventInFloors), 4);
}

TEST_F(DungeonPropertyTest, WritesByKindChangeTheFirstRecordOrAppendAPermanentOne) {
  // Adding an event always appends, so two records of the same kind exist, holding 3 and 7. The
  // later writes touch only the first: 3 is set to 5, then raised by 2 to 7.
  spawner->AddDungeonPropertyEvent({}, 3);
  spawner->AddDungeonPropertyEvent({}, 7);
  spawner->SetDungeonPropertyValue(Kind::eventInFloors, 5);
  EXPECT_EQ(Values(), (std::vector<int>{5, 7}));
  spawner->AddDungeonPropertyValue(Kind::eventInFloors, 2);
  EXPECT_EQ(Values(), (std::vector<int>{7, 7}));

  spawner->SetDungeonPropertyString(Kind::chosenBoss, "Rat King");
  spawner->SetDungeonPropertyString(Kind::chosenBoss, "Kings Guard");
  const auto bosses = spawner->GetAllDungeonPropertiesOfType(Kind::chosenBoss);
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_EQ(bosses[0]->text, "Kings Guard");
  EXPECT_EQ(bosses[0]->length, Length::Perm);

  // Adding to an absent kind starts from zero and not from the -1 that a read reports, so the
  // result is 2 and not 1.
  spawner->AddDungeonPropertyValue(Kind::scavenger, 2);
  EXPECT_EQ(spawner->GetDungeonPropertyValue(Kind::scavenger), 2);
}

TEST_F(DungeonPropertyTest, ClearingByKindOrLifetimeRemovesEveryMatchAndNothingElse) {
  // Three matching records in a row would catch a removal loop that skips the neighbour of an
  // erased entry.
  for (int i = 0; i < 3; ++i) spawner->AddDungeonProperty(Kind::scavenger, Length::Perm, i, nullptr, "");
  spawner->AddDungeonProperty(Kind::eventInFloors, Length::forFloor, 10, nullptr, "");
  spawner->AddDungeonProperty(Kind::chosenBoss, Length::forZone, 20, nullptr, "Rat King");
  spawner->ClearPropertiesByType(Kind::scavenger);
  EXPECT_EQ(Values(), (std::vector<int>{10, 20}));
  spawner->ClearPropertiesByLength(Length::forFloor);
  EXPECT_EQ(Values(), (std::vector<int>{20}));
  EXPECT_EQ(spawner->GetDungeonPropertyString(Kind::chosenBoss), "Rat King");
}

TEST_F(DungeonPropertyTest, AnAddedRecordIsACopySoTheAuthoredOneIsNeverCountedDown) {
  Property authored;
  authored.type = Kind::eventInFloors;
  authored.value = 2;
  authored.dungeonEventSpawn1.num = {1, 1};
  spawner->AddDungeonProperty(authored);
  spawner->AddDungeonProperty(authored);
  // Encounter placement counts the first record down and takes its event.
  spawner->dungeonProperties[0].value = 0;
  spawner->dungeonProperties[0].dungeonEventSpawn1.num = {0, 0};
  EXPECT_EQ(authored.value, 2);
  EXPECT_EQ(authored.dungeonEventSpawn1.num.x, 1);
  EXPECT_EQ(spawner->dungeonProperties[1].value, 2);
}

TEST_F(DungeonPropertyTest, AClonedEventSpawnLeavesItsSourceAlone) {
  DungeonSpawner::DungeonEventSpawn authored;
  authored.num = {2, 3};
  authored.prefabList = {engine::GameObject::Create("Chest")};
  // The clone has its own count and its own prefab list, so clearing the list does not empty the
  // source's.
  DungeonSpawner::DungeonEventSpawn copy = authored.Clone();
  copy.num = {0, 0};
  copy.prefabList.clear();
  EXPECT_EQ(authored.num.y, 3);
  EXPECT_EQ(authored.prefabList.size(), 1u);
}

}  // namespace
