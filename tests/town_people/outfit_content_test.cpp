// The shipped outfit parts of random townspeople: each file reads with its pictures, and the pool
// dresses every layer.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "platform/render/sprite_renderer.h"
#include "saves/meta_progress_save_manager.h"
#include "town_people/npc_outfit.h"
#include "town_people/overworld_npc.h"
#include "town_people/overworld_npc_costume_selector.h"
#include "town_people/overworld_npc_manager.h"
#include "town_people/townspeople_templates.h"

namespace {

TEST(OutfitContent, EveryShippedPartReadsAndThePoolDressesEveryLayer) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  // Must exist before the folder is loaded: a refused part is logged and left out rather than
  // thrown, so the log is where a refusal shows.
  engine::LogCapture log;
  const auto parts = npcOutfit::LoadFolder(engine::Application::contentPath() / "town_people" / "outfits");
  EXPECT_FALSE(log.Contains("skipped")) << "an outfit part was refused";
  // A set, so several parts for one layer count once and the size at the end is the number of
  // different layers covered.
  std::set<npcOutfit::Type> types;
  for (const npcOutfitPtr& part : parts) {
    types.insert(part->type);
    for (const auto& variant : part->outfits) {
      for (const auto& frame : variant.spriteFrames) EXPECT_NE(frame.sprite, nullptr);
    }
  }
  EXPECT_EQ(types.size(), 4u);
}

TEST(OutfitContent, AnUnknownKeyIsRefusedByName) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  // The message has to name the key; otherwise a refusal for another reason, such as the empty
  // list of outfits, would pass as well.
  try {
    (void)npcOutfit::Read(engine::OrderedJson::parse(R"({"type": "Hat", "colour": "red", "outfits": []})"));
    FAIL() << "the unknown key was read";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("colour"), std::string::npos) << e.what();
  }
}

TEST(OutfitContent, ASpawnedVillagerWalksOutDressedFromThePool) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  auto* meta = engine::GameObject::Create("MetaProgress")->AddComponent<MetaProgressSaveManager>();
  engine::GameObject* town = engine::GameObject::Create("Townsfolk");
  OVerworld_NPCManager& manager = TownspeopleTemplates::InstallNPCManager(&town->transform(), {});
  // Filled before the spawn, which draws on what the player has unlocked. With a single entry
  // there is no other kind to pick, so the result does not depend on chance.
  meta->nPCsUnlocked = {{"VILLAGER", 2, 0}};
  engine::GameObject* villager = manager.SpawnAnyNPC({3, 4});
  ASSERT_NE(villager, nullptr);
  // The new villager gets a frame to start its components before its outfit is looked at.
  engine.RunFrames(1);
  EXPECT_EQ(villager->transform().parent(), &town->transform());
  ASSERT_NE(villager->GetComponent<Overworld_NPC>(), nullptr);
  auto* selector = villager->GetComponent<Overworld_NPC_CostumeSelector>();
  ASSERT_NE(selector, nullptr);
  EXPECT_GE(selector->outfits.size(), 3u);  // a body, a head and arms; a hat every other time
  // The number of chosen parts would not show that their pictures reached the renderers, so the
  // body and the head are looked at directly.
  EXPECT_NE(selector->body->sprite, nullptr);
  EXPECT_NE(selector->head->sprite, nullptr);
}

}  // namespace
