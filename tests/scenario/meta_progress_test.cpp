// What the player keeps between runs: Dadod beats a rat through the mouse, takes the rewards and
// saves the run, which writes the account's meta-progress file, and the next run's scene reads
// the rat and the bag's items back as discovered before anything of its own is seen.
#include "battle_scene.h"
#include "platform/core/application.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/meta_progress_save_manager.h"

namespace scenario {
namespace {

class MetaProgressScene : public BattleScene {
 protected:
  MetaProgressScene() { SDKRuntimeData::id = "4471"; }
  ~MetaProgressScene() override { SDKRuntimeData::id.clear(); }

  static bool Has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  }
  const std::filesystem::path file = engine::Application::persistentDataPath() / "knwMeta4471.sav";
};

TEST_F(MetaProgressScene, WhatABattleDiscoveredIsThereInTheNextRun) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  ASSERT_NE(meta, nullptr);
  EXPECT_TRUE(meta->enemysDiscovered.empty()) << "a new account";
  EXPECT_TRUE(Has(meta->itemsDiscovered, "SKIPPING STONE"));
  EXPECT_FALSE(engine::File::Exists(file));

  // The whetstone makes room for the skipping stone to be thrown across the middle row.
  ItemMovement* stone = Item("Skipping Stone");
  ASSERT_NE(stone, nullptr);
  DragAndDrop(At(*Item("Oak Buckler")), {0, 1});
  DragAndDrop(At(*Item("Whetstone")), {0, 3});
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  for (int turn = 1; turn < 12 && !Won(); ++turn) {
    for (int use = 0; use < hero->APperTurn && Enemy::EnemiesAlive(); ++use) {
      const Vector2 from = At(*stone);
      DragAndDrop(from, {from.x == 0 ? 1.0f : 0.0f, 2});  // moving the stone in battle uses it
    }
    if (engine.RunUntil([&] { return Won(); }, 1)) break;
    ASSERT_TRUE(EndTurnUntilTurn(turn + 1));
  }
  ASSERT_TRUE(Won());
  // The rewards, one press at a time, then the pick closed; then the key S saves the run.
  for (int press = 0; press < 8 && (run->inventoryPhase != GameManager::InventoryPhase::open || run->limitedItemReorganize);
       ++press) {
    engine.RunSeconds(1);
    if (run->afterBattleButton->activeInHierarchy()) {
      ClickButton(*run->afterBattleButton);
    } else if (run->finishReorganizingButton->activeInHierarchy()) {
      ClickButton(*run->finishReorganizingButton);
    }
  }
  engine.RunSeconds(1);
  EXPECT_FALSE(engine::File::Exists(file)) << "nothing is written before the run is saved";
  TapKey(engine::KeyCode::S);
  ASSERT_TRUE(engine.RunUntil([&] { return engine::File::Exists(file); }, 5));
  EXPECT_EQ(engine::SaveStore::Load("enemysDiscovered", std::vector<std::string>{}, engine::SaveSettings(file)),
            std::vector<std::string>{"RAT"});

  // The next run: a new scene with a new store, which reads the file first.
  Open({Character::CharacterName::Dadod, {"Pickpocket"}});
  meta = MetaProgressSaveManager::main;
  EXPECT_EQ(meta->enemysDiscovered, std::vector<std::string>{"RAT"});
  EXPECT_TRUE(Has(meta->itemsDiscovered, "SKIPPING STONE"));
  EXPECT_EQ(std::count(meta->itemsDiscovered.begin(), meta->itemsDiscovered.end(), "SKIPPING STONE"), 1)
      << "an item seen again is not listed twice";
}

}  // namespace
}  // namespace scenario
