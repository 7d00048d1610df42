// The scene "Overworld", the story-mode town, played through the mouse: the build bar opens
// build mode, demolish mode pulls the old shop down for its refund, a tile button lays paths
// where the player clicks, and a building button hands over a house that the place button
// builds and pays for.
#include <gtest/gtest.h>

#include "app/overworld_scene.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/render/tilemap.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_button.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"
#include "town/overworld_tile_manager.h"

namespace scenario {
namespace {

using engine::Vector2;
using engine::Vector3;
using State = Overworld_Manager::State;
using ResourceType = Overworld_ResourceManager::ResourceType;
using Marker = MetaProgressSaveManager::Marker;

class OverworldScene : public ::testing::Test {
 protected:
  OverworldScene() {
    SingleUI::windows().lastTimeOpened = -1;
    app::RegisterOverworldScene();
    if (!Singleton::Instance) engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    Singleton::Instance->storyMode = true;
    Singleton::Instance->storyModeSlot = 1;
    engine::SceneManager::LoadScene(app::kOverworldScene);
    engine.RunFrames(2);
    // A slot whose first building stands and whose store holds enough to build, as the town
    // opens when the player comes back to it.
    MetaProgressSaveManager::main->resources = {
        {ResourceType::Food, 40}, {ResourceType::BuildingMaterial, 60}, {ResourceType::Treasure, 10}};
    MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::firstBuildingBuilt);
    MetaProgressSaveManager::main->availableBuildings = {"HOUSE"};
    MetaProgressSaveManager::main->availableTiles = {"PATH TILE"};
    EXPECT_TRUE(MetaProgressSaveManager::main->SaveAll());
    engine::SceneManager::LoadScene(app::kOverworldScene);
    engine.RunFrames(2);
    meta = MetaProgressSaveManager::main;
    town = Overworld_Manager::main;
    engine.RunSeconds(0.5f);
  }
  ~OverworldScene() override { Singleton::Instance->storyMode = false; }

  [[nodiscard]] static Vector2 Screen(Vector3 world) {
    const Vector3 at = engine::Camera::main()->WorldToScreenPoint(world);
    return {at.x, at.y};
  }
  [[nodiscard]] static Vector2 ScreenCentreOf(const engine::GameObject& object) {
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return Screen((corners[0] + corners[2]) * 0.5f);
  }
  /// A short press of a button on the interface.
  void PressButton(const engine::GameObject& button) {
    input.PressPointer(ScreenCentreOf(button));
    engine.RunFrames(2);
    input.ReleasePointer();
    engine.RunFrames(2);
  }
  /// A tap on a world point: the town's cursor follows the finger or the pressed mouse.
  void TapAt(Vector3 world) {
    input.PressPointer(Screen(world));
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(2);
  }
  /// A tap that points the cursor at a world point, a moment there, and a second tap that acts.
  void ClickAt(Vector3 world, float rest = 0.3f) {
    TapAt(world);
    engine.RunSeconds(rest);
    TapAt(world);
  }
  [[nodiscard]] int Held(ResourceType type) const { return meta->GetResourceAmount(type); }
  [[nodiscard]] static engine::GameObject* Named(const char* name) { return engine::GameObject::Find(name); }
  [[nodiscard]] static Overworld_Button* ButtonFor(const std::string& shown) {
    for (Overworld_Button* button : Overworld_Button::buttons) {
      if (button->gameObject().name == shown) return button;
    }
    return nullptr;
  }
  void OpenBuildMode() {
    PressButton(*Named("Build"));
    engine.RunSeconds(0.3f);
    ASSERT_TRUE(town->IsState(State::NewBuildMode));
  }

  engine::HeadlessEngine engine{SATCHEL_CONTENT_DIR};
  engine::ScriptedInput input;
  MetaProgressSaveManager* meta = nullptr;
  Overworld_Manager* town = nullptr;
};

TEST_F(OverworldScene, TheNewTownStandsWithItsRubbleAndTheOldShop) {
  EXPECT_EQ(Overworld_Structure::StructuresOfType("SHOP RUBBLE").size(), 1u);
  EXPECT_GE(Overworld_Structure::structures.size(), 30u);
  EXPECT_TRUE(town->IsState(State::MOVING));
}

TEST_F(OverworldScene, DemolishModePullsTheOldShopDownForItsRefund) {
  OpenBuildMode();
  PressButton(*Named("Demolish"));
  engine.RunSeconds(0.3f);
  ASSERT_TRUE(town->IsState(State::DESTROYING));
  Overworld_Structure* shop = Overworld_Structure::StructuresOfType("SHOP RUBBLE").front();
  const engine::Ref<Overworld_Structure> pulled(shop);
  const int material = Held(ResourceType::BuildingMaterial);
  ClickAt(shop->transform().position());
  EXPECT_EQ(Held(ResourceType::BuildingMaterial), material + 10);
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::destroyedOldShop));
  engine.RunSeconds(1.5f);
  EXPECT_FALSE(pulled);
}

TEST_F(OverworldScene, ATileButtonLaysAPathWhereThePlayerClicks) {
  OpenBuildMode();
  Overworld_Button* path = ButtonFor("PATH");
  ASSERT_NE(path, nullptr);
  PressButton(path->gameObject());
  engine.RunSeconds(0.3f);
  ASSERT_TRUE(town->IsState(State::BUILDING));
  const int material = Held(ResourceType::BuildingMaterial);
  const Vector3 cell = Overworld_Manager::AlignToGrid(engine::Camera::main()->transform().position() + Vector3{1, -1, 10});
  TapAt(cell);
  engine::SpritePtr shown;
  EXPECT_TRUE(Overworld_TileManager::main->GetTileAtPosition(cell, shown));
  EXPECT_EQ(Held(ResourceType::BuildingMaterial), material - 3);
}

TEST_F(OverworldScene, ABuildingButtonHandsOverAHouseThatThePlaceButtonBuilds) {
  OpenBuildMode();
  Overworld_Button* house = ButtonFor("HOUSE");
  ASSERT_NE(house, nullptr);
  const size_t houses = Overworld_Structure::StructuresOfType("HOUSE").size();
  PressButton(house->gameObject());
  engine.RunSeconds(0.4f);
  ASSERT_TRUE(town->placementStructure) << "a new house follows the pointer";
  PressButton(*town->btnPlacement);
  engine.RunSeconds(0.3f);
  EXPECT_EQ(Overworld_Structure::StructuresOfType("HOUSE").size(), houses + 1);
  EXPECT_EQ(Held(ResourceType::BuildingMaterial), 50);
  EXPECT_EQ(Held(ResourceType::Food), 35);
}

}  // namespace
}  // namespace scenario
