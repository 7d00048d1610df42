#pragma once
// The scene "Overworld" as a player finds it on coming back to a story slot: a slot whose
// first building stands and whose store holds enough to build, played through the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/overworld_scene.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "saves/meta_progress_save_manager.h"
#include "tests/scenario/town_steps.h"
#include "town/overworld_button.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"

namespace scenario {

class OverworldFixture : public ::testing::Test {
 protected:
  using ResourceType = Overworld_ResourceManager::ResourceType;
  using Marker = MetaProgressSaveManager::Marker;

  OverworldFixture() {
    SingleUI::windows().lastTimeOpened = -1;
    app::RegisterOverworldScene();
    if (!Singleton::Instance) engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    Singleton::Instance->storyMode = true;
    Singleton::Instance->storyModeSlot = 1;
    engine::SceneManager::LoadScene(app::kOverworldScene);
    engine.RunFrames(2);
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
  ~OverworldFixture() override { Singleton::Instance->storyMode = false; }

  [[nodiscard]] static engine::Vector2 Screen(engine::Vector3 world) {
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(world);
    return {at.x, at.y};
  }
  [[nodiscard]] static engine::Vector2 ScreenCentreOf(const engine::GameObject& object) {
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
  /// A quick tap of a finger on something of the interface.
  void Touch(const engine::GameObject& target, float hold = 0) {
    input.BeginTouch(0, ScreenCentreOf(target));
    engine.RunFrames(1);
    if (hold > 0) engine.RunSeconds(hold);
    input.EndTouch(0);
    engine.RunFrames(2);
  }
  /// A tap on a world point: the town's cursor follows the finger or the pressed mouse.
  void TapAt(engine::Vector3 world) {
    input.PressPointer(Screen(world));
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(2);
  }
  /// A tap that points the cursor at a world point, a moment there, and a second tap that acts.
  void ClickAt(engine::Vector3 world, float rest = 0.3f) {
    TapAt(world);
    engine.RunSeconds(rest);
    TapAt(world);
  }
  /// A structure of the town's templates, as the town's layout places one.
  engine::GameObject& Place(const char* name, engine::Vector3 at) {
    engine::GameObject& made = PlaceStructure(name, at);
    const engine::Ref<engine::GameObject> placed(&made);
    engine.RunFrames(2);
    EXPECT_TRUE(placed) << name << " stands where it was placed";
    return made;
  }
  [[nodiscard]] static Overworld_Button* ButtonFor(const std::string& shown) {
    for (Overworld_Button* button : Overworld_Button::buttons) {
      if (button->gameObject().name == shown) return button;
    }
    return nullptr;
  }
  void OpenBuildMode() {
    PressButton(*Named("Build"));
    engine.RunSeconds(0.3f);
    ASSERT_TRUE(town->IsState(Overworld_Manager::State::NewBuildMode));
  }
  /// Build mode with a tile button's path on the cursor.
  void TakePathTile() {
    OpenBuildMode();
    ASSERT_NE(ButtonFor("PATH"), nullptr);
    PressButton(ButtonFor("PATH")->gameObject());
    engine.RunSeconds(0.3f);
    ASSERT_TRUE(town->IsState(Overworld_Manager::State::BUILDING));
  }
  /// Demolish mode, through the build bar.
  void OpenDemolishMode() {
    OpenBuildMode();
    PressButton(*Named("Demolish"));
    engine.RunSeconds(0.3f);
    ASSERT_TRUE(town->IsState(Overworld_Manager::State::DESTROYING));
  }
  /// The view brought over a world point.
  void LookAt(engine::Vector3 world) {
    engine::Transform& camera = engine::Camera::main()->transform();
    camera.SetPosition({world.x, world.y, camera.position().z});
    engine.RunFrames(1);
  }
  /// Builds a house through the build bar and its place button, and leaves build mode.
  Overworld_Structure& BuildHouse() { return Build("HOUSE"); }
  /// Builds the structure of that display name through the build bar, where the pointer rests
  /// (at `at` when given), and leaves build mode.
  Overworld_Structure& Build(const std::string& shown, std::optional<engine::Vector3> at = {}) {
    PressButton(*Named("Build"));
    engine.RunSeconds(0.3f);
    Overworld_Button* button = ButtonFor(shown);
    EXPECT_NE(button, nullptr);
    const std::vector<Overworld_Structure*> before = Overworld_Structure::StructuresOfType(shown);
    PressButton(button->gameObject());
    engine.RunSeconds(0.4f);
    if (at) {
      input.MovePointer(Screen(*at));
      engine.RunSeconds(0.3f);
    }
    PressButton(*town->btnPlacement);
    engine.RunSeconds(0.3f);
    PressButton(*Named("Done"));
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(town->IsState(Overworld_Manager::State::MOVING));
    for (Overworld_Structure* built : Overworld_Structure::StructuresOfType(shown)) {
      if (std::find(before.begin(), before.end(), built) == before.end()) return *built;
    }
    ADD_FAILURE() << "no " << shown << " was built";
    return *Overworld_Structure::StructuresOfType(shown).front();
  }
  [[nodiscard]] int Held(ResourceType type) const { return meta->GetResourceAmount(type); }
  [[nodiscard]] static engine::GameObject* Named(const char* name) { return engine::GameObject::Find(name); }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
  MetaProgressSaveManager* meta = nullptr;
  Overworld_Manager* town = nullptr;
};

}  // namespace scenario
