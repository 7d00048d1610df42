// Random townspeople in the scene "Overworld": a house the player builds through the build bar
// lets its first villager out half a minute later, dressed from the outfit pool, who steps out
// of the door and walks the town; a town entered with its houses standing fills with villagers
// up to half the kind's count; a raided town keeps its doors shut until the hero has been back
// to the dungeon.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/sprite_renderer.h"
#include "tests/scenario/overworld_fixture.h"
#include "town/overworld_button.h"
#include "town/overworld_save_manager.h"
#include "town/overworld_structure.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_npc.h"
#include "town_people/overworld_npc_costume_selector.h"

namespace scenario {
namespace {

using engine::Vector3;
using State = Overworld_Manager::State;

class TownVillagers : public OverworldFixture {
 protected:
  [[nodiscard]] static std::vector<Overworld_NPC*> Villagers() {
    std::vector<Overworld_NPC*> found;
    for (Overworld_NPC* npc : Overworld_NPC::npcs) {
      if (npc->isRandomNPC) found.push_back(npc);
    }
    return found;
  }
  [[nodiscard]] int VillagerTickets() const {
    for (const auto& record : meta->nPCsUnlocked) {
      if (record.npcName == "VILLAGER") return record.numberSpawned;
    }
    return -1;
  }
};

TEST_F(TownVillagers, ANewHouseLetsItsFirstVillagerOutHalfAMinuteLaterWhoWalksTheTown) {
  Overworld_Structure& house = BuildHouse();
  const Vector3 door = house.transform().position();
  engine.RunSeconds(29);
  EXPECT_TRUE(Villagers().empty()) << "a house just built keeps its door shut";
  ASSERT_TRUE(engine.RunUntil([&] { return !Villagers().empty(); }, 2)) << "the first villager steps out";
  Overworld_NPC& villager = *Villagers().front();
  const Vector3 out = villager.transform().position();
  EXPECT_NEAR(out.x, door.x, 0.01f);
  EXPECT_LT(out.y, door.y) << "out of the house's door, at its front";
  EXPECT_EQ(VillagerTickets(), 1);

  engine.RunSeconds(0.95f);
  auto* costume = villager.GetComponent<Overworld_NPC_CostumeSelector>();
  ASSERT_NE(costume, nullptr);
  EXPECT_NE(costume->body->sprite, nullptr) << "dressed from the outfit pool";
  EXPECT_NE(costume->head->sprite, nullptr);
  EXPECT_LT(villager.transform().position().y, out.y - 1) << "it has stepped down out of the doorway";
  EXPECT_GT(costume->body->color.a, 0.9f) << "fading in as it steps out";
  // It sets off along a path and walks it: a fifth of a second on the way takes it 0.3 units on.
  const engine::Ref<Overworld_NPC> watched(&villager);
  const auto onItsWay = [&] {
    return watched && villager.phase == Overworld_NPC::Phase::Moving && villager.overworld_FollowAStarPath->IsMoving();
  };
  bool walked = false;
  for (float waited = 0; waited < 20 && watched && !walked; waited += 0.2f) {
    const bool before = onItsWay();
    const Vector3 from = villager.transform().position();
    engine.RunSeconds(0.2f);
    walked = before && onItsWay() && Vector3::Distance(villager.transform().position(), from) > 0.2f;
  }
  EXPECT_TRUE(walked) << "the villager walks the town";
}

TEST_F(TownVillagers, ATownEnteredWithAHouseStandingFillsWithUpToThreeVillagers) {
  BuildHouse();
  engine.RunSeconds(32);
  ASSERT_FALSE(Villagers().empty());
  // A slot past the town's opening comes back to its saved town.
  meta->AddMetaProgressMarker(Marker::talkedToRezaAndUnlockedMissionMenu);
  Overworld_SaveManager::main->Save();
  engine.RunSeconds(1.5f);
  engine::SceneManager::LoadScene(app::kOverworldScene);
  engine.RunFrames(2);
  meta = MetaProgressSaveManager::main;
  EXPECT_EQ(VillagerTickets(), 0) << "the tickets start again from nobody";
  ASSERT_TRUE(engine.RunUntil([] { return Overworld_Structure::StructuresOfType("HOUSE").size() == 1; }, 3))
      << "the town comes back with its house";
  ASSERT_TRUE(engine.RunUntil([&] { return !Villagers().empty(); }, 12)) << "a door opens within two intervals";
  size_t most = 0;
  for (int second = 0; second < 60; ++second) {
    engine.RunSeconds(1);
    most = std::max(most, Villagers().size());
    ASSERT_EQ(VillagerTickets(), int(Villagers().size())) << "every live villager holds one ticket";
  }
  EXPECT_GE(most, 2u);
  EXPECT_LE(most, 3u) << "six unlocked allow three at once";
}

TEST_F(TownVillagers, ARaidedTownKeepsItsDoorsShutUntilTheHeroHasBeenBackToTheDungeon) {
  meta->AddMetaProgressMarker(Marker::townRaided);
  BuildHouse();
  engine.RunSeconds(45);
  EXPECT_TRUE(Villagers().empty());
  meta->AddMetaProgressMarker(Marker::returnedToDungeonAfterRaid);
  EXPECT_TRUE(engine.RunUntil([&] { return !Villagers().empty(); }, 31)) << "the new house's wait starts then";
}

}  // namespace
}  // namespace scenario
