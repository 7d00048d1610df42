// A first full town, played as a new story player would through the pointer: the old shop is
// pulled down, the store, a house and a path are built, the store's shop sells a well, the run
// menu sets out on a story mission (which saves the town), the first floor left through a door
// brings the town's treasure home, and the town entered again stands as it was left.
#include <gtest/gtest.h>

#include <string>

#include "app/game_scene.h"
#include "dungeon/door.h"
#include "frontend/tutorial_manager.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "presentation/item_atlas_button.h"
#include "run/game_manager.h"
#include "run/run_type_button.h"
#include "run/run_type_selector.h"
#include "tests/scenario/overworld_fixture.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_save_manager.h"
#include "town/store_atlas.h"
#include "town/tilemap_custom_saver.h"
#include "combat/player.h"

namespace scenario {
namespace {

using engine::Vector3;

class FirstTown : public OverworldFixture {
 protected:
  FirstTown() { app::RegisterGameScene(); }

  [[nodiscard]] std::string Layout() const {
    const auto* saver = engine::FindObjectOfType<TilemapCustomSaver>();
    return saver ? saver->ConvertStructuresToString(*town->buildingsParent).value_or("?") : "?";
  }
};

TEST_F(FirstTown, BuildBuyLeaveAndComeBack) {
  meta->missionsUnlocked = {"The First Descent"};
  meta->AddMetaProgressMarker(Marker::talkedToRezaAndUnlockedMissionMenu);

  // Pull down the old shop.
  PressButton(*Named("Build"));
  engine.RunSeconds(0.3f);
  PressButton(*Named("Demolish"));
  engine.RunSeconds(0.3f);
  Overworld_Structure* oldShop = Overworld_Structure::StructuresOfType("SHOP RUBBLE").front();
  ClickAt(oldShop->transform().position());
  engine.RunSeconds(1.5f);
  PressButton(*Named("Done"));
  engine.RunSeconds(0.3f);
  ASSERT_TRUE(Overworld_Structure::StructuresOfType("SHOP RUBBLE").empty());

  // Reza's conversation makes the store buildable; build it, and a house beside it.
  Overworld_BuildingManager::main->AddBuilding("STORE");
  const Vector3 camera = engine::Camera::main()->transform().position();
  Overworld_Structure& store = Build("STORE", Vector3{camera.x - 3, camera.y + 1, 0});
  Build("HOUSE", Vector3{camera.x + 3, camera.y + 1, 0});
  EXPECT_EQ(Overworld_Structure::StructuresOfType("HOUSE").size(), 1u);
  int treasureYield = 0;
  for (const auto& entry : meta->resourcesToAdd) treasureYield += entry.type == ResourceType::Treasure ? entry.amount : 0;
  EXPECT_GE(treasureYield, 2) << "the store yields treasure each floor";

  // The store's shop sells a well.
  TapAt(store.transform().position());
  ASSERT_TRUE(engine.RunUntil([] { return engine::FindObjectOfType<StoreAtlas>() != nullptr; }, 15));
  engine.RunSeconds(0.4f);
  StoreAtlas* shop = engine::FindObjectOfType<StoreAtlas>();
  for (engine::Transform* entry : shop->itemButtonParent->children()) {
    if (entry->gameObject().GetComponent<ItemAtlasButton>()->key == "WELL") PressButton(entry->gameObject());
  }
  engine.RunFrames(3);
  const int treasure = Held(ResourceType::Treasure);
  PressButton(*shop->buyButton);
  EXPECT_EQ(Held(ResourceType::Treasure), treasure - 3);
  EXPECT_NE(std::ranges::find(meta->availableBuildings, "WELL"), meta->availableBuildings.end());
  if (engine::GameObject* window = engine::GameObject::Find("NewItemWindow(Clone)")) {
    if (engine::Transform* close = window->transform().Find("Box/Close")) PressButton(close->gameObject());
    engine.RunSeconds(1);
  }
  PressButton(*shop->closeButton);
  engine.RunSeconds(1);
  ASSERT_EQ(engine::FindObjectOfType<StoreAtlas>(), nullptr) << "the shop closed";
  const std::string layout = Layout();

  // The run menu sets out on the story's mission; the town is saved on the way.
  ASSERT_TRUE(town->newRunButton && town->newRunButton->activeSelf());
  PressButton(*town->newRunButton);
  ASSERT_TRUE(engine.RunUntil([] { return engine::FindObjectOfType<RunTypeSelector>() != nullptr; }, 3)) << "the run menu opens";
  RunTypeSelector* menu = engine::FindObjectOfType<RunTypeSelector>();
  engine.RunSeconds(0.5f);
  ASSERT_GE(menu->runTypeButtonParentTransform->childCount(), 1);
  PressButton(menu->runTypeButtonParentTransform->GetChild(0)->gameObject());
  PressButton(menu->setOutButton->gameObject());
  ASSERT_TRUE(engine.RunUntil([] { return GameManager::main && TutorialManager::main && !TutorialManager::main->isLoading; }, 30))
      << "the story run starts";
  GameManager* run = GameManager::main;
  meta = MetaProgressSaveManager::main;
  const int before = meta->GetResourceAmount(ResourceType::Treasure);
  run->floor = 1;
  const Vector3 hero = Player::main->transform().position();
  engine::GameObject* made = engine::Instantiate(std::string("Door"), Vector3{hero.x + 3, hero.y + 0.45f, -2.5f}, 0, Player::main->transform().parent());
  engine.RunFrames(2);
  TapAt(made->GetComponentInChildren<Door>()->transform().position());
  engine.RunSeconds(1);
  EXPECT_GE(meta->GetResourceAmount(ResourceType::Treasure), before + treasureYield) << "the store's treasure comes home";

  // The town entered again stands as it was left.
  engine::SceneManager::LoadScene(app::kOverworldScene);
  engine.RunFrames(3);
  town = Overworld_Manager::main;
  ASSERT_TRUE(engine.RunUntil([] { return Overworld_SaveManager::main && !Overworld_SaveManager::main->isSavingOrLoading; }, 10));
  EXPECT_EQ(Layout(), layout);
}

}  // namespace
}  // namespace scenario
