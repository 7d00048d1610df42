// The townspeople manager: tickets per kind, which kinds may spawn at random, spawners that wait
// while the town lies raided, and the spot a new townsperson heads for.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_structure.h"
#include "town_people/overworld_npc.h"
#include "town_people/overworld_npc_destination.h"
#include "town_people/overworld_npc_manager.h"
#include "town_people/overworld_npc_spawner.h"

namespace {

using engine::GameObject;
using Marker = MetaProgressSaveManager::Marker;

class Townspeople : public ::testing::Test {
 protected:
  Townspeople() {
    meta = GameObject::Create("MetaProgress")->AddComponent<MetaProgressSaveManager>();
    meta->nPCsUnlocked = {{"FARMER", 2, 3}};
    manager = GameObject::Create("Townspeople")->AddComponent<OVerworld_NPCManager>();
    GameObject* farmer = engine::Templates::Create("Farmer");
    farmer->AddComponent<Overworld_NPC>();
    manager->npcPrefabs.emplace_back(farmer);
  }
  /// How many random townspeople a record allows alive, found by spawning until none comes.
  int Allowed(int numberUnlocked) {
    meta->nPCsUnlocked = {{"FARMER", numberUnlocked, 0}};
    int spawned = 0;
    // Each townsperson made takes its ticket as it is enabled.
    while (spawned < 10 && manager->SpawnAnyNPC({0, 0})) ++spawned;
    return spawned;
  }

  engine::HeadlessEngine engine;
  MetaProgressSaveManager* meta = nullptr;
  OVerworld_NPCManager* manager = nullptr;
};

TEST_F(Townspeople, TheManagerWakingResetsEveryLiveCount) {
  EXPECT_EQ(meta->nPCsUnlocked.front().numberSpawned, 0);
}

TEST_F(Townspeople, HalfOfTheUnlockedMayWalkAtOnceAndALoneOneNeverAtRandom) {
  struct Case {
    int numberUnlocked, allowed;
  };
  for (const Case c : {Case{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}}) {
    EXPECT_EQ(Allowed(c.numberUnlocked), c.allowed) << c.numberUnlocked << " unlocked";
  }
}

TEST_F(Townspeople, AKindWithoutATemplateNeverSpawns) {
  meta->nPCsUnlocked = {{"MILLER", 6, 0}};
  EXPECT_EQ(manager->SpawnAnyNPC({0, 0}), nullptr);
}

TEST_F(Townspeople, ATicketOfAKindWithoutARecordMakesOne) {
  OVerworld_NPCManager::UseNPCTicket("Miller (2)", 1);
  ASSERT_EQ(meta->nPCsUnlocked.size(), 2u);
  EXPECT_EQ(meta->nPCsUnlocked.back(), (MetaProgressRecords::NPCsUnlocked{"MILLER", 1, 1}));
}

/// A farmhouse with a spawner at its door and the spot its people head for.
class Spawners : public Townspeople {
 protected:
  Spawners() {
    meta->nPCsUnlocked = {{"FARMER", 6, 0}};
    GameObject* farmhouse = GameObject::Create("Farmhouse");
    farmhouse->AddComponent<Overworld_Structure>();
    GameObject* door = GameObject::Create("Door");
    door->transform().SetParent(&farmhouse->transform());
    spawner = door->AddComponent<Overworld_NPC_Spawner>();
    GameObject* yard = GameObject::Create("Yard");
    yard->transform().SetParent(&farmhouse->transform());
    spot = yard->AddComponent<OVerworld_NPCDestination>();
    engine.RunFrames(1);
  }
  int Townsfolk() const { return int(Overworld_NPC::npcs.size()); }

  Overworld_NPC_Spawner* spawner = nullptr;
  OVerworld_NPCDestination* spot = nullptr;
};

TEST_F(Spawners, ARaidedTownStaysEmptyUntilTheHeroHasBeenBackToTheDungeon) {
  meta->AddMetaProgressMarker(Marker::townRaided);
  spawner->currentTimeToSpawn = 0.1f;
  engine.RunSeconds(1);
  EXPECT_EQ(Townsfolk(), 0);
  meta->AddMetaProgressMarker(Marker::returnedToDungeonAfterRaid);
  engine.RunSeconds(0.5f);
  ASSERT_EQ(Townsfolk(), 1);
  EXPECT_EQ(Overworld_NPC::npcs.front()->currentDestination.get(), spot);
  EXPECT_GT(spawner->currentTimeToSpawn, spawner->timeToSpawn - 0.5f);  // the next wait has begun
}

}  // namespace
