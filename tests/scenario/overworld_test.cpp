// The scene "Overworld", the story-mode town, played through the mouse: the build bar opens
// build mode, demolish mode pulls the old shop down for its refund, a tile button lays paths
// where the player clicks, and a building button hands over a house that the place button
// builds and pays for.
#include <gtest/gtest.h>

#include "platform/render/tilemap.h"
#include "tests/scenario/overworld_fixture.h"
#include "town/overworld_button.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"
#include "town/overworld_tile_manager.h"

namespace scenario {
namespace {

using engine::Vector2;
using engine::Vector3;
using State = Overworld_Manager::State;

using OverworldScene = OverworldFixture;

TEST_F(OverworldScene, TheNewTownStandsWithItsRubbleAndTheOldShop) {
  EXPECT_EQ(Overworld_Structure::StructuresOfType("SHOP RUBBLE").size(), 1u);
  EXPECT_GE(Overworld_Structure::structures.size(), 30u);
  EXPECT_TRUE(town->IsState(State::MOVING));
}

TEST_F(OverworldScene, DemolishModePullsTheOldShopDownForItsRefund) {
  OpenDemolishMode();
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
  TakePathTile();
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
