#pragma once
// A small town to test the town's rules on: the save tests' engine and store, the scene's grid,
// the buildings parent, the catalogue, and structures and ground cells made where a test asks.
#include <string>
#include <vector>

#include "backpack/grid_object.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/transform.h"
#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"
#include "tests/saves/saves_fixture.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_resource_manager.h"
#include "town/overworld_structure.h"

namespace town_test {

using Resource = Overworld_ResourceManager::Resource;
using Resources = Overworld_ResourceManager::Resources;
using ResourceType = Overworld_ResourceManager::ResourceType;
using StructureType = Overworld_Structure::StructureType;
using Modifier = Overworld_Structure::Modifier;
using Tag = GridObject::Tag;

class TownFixture : public saves_test::SavesTest {
 protected:
  TownFixture() {
    engine::GameObject* ground = engine::GameObject::Create("Grid");
    GridObject::grid = ground->AddComponent<engine::Grid>();
    buildings = engine::GameObject::Create("Buildings");
    buildings->tag = "Buildings";
    catalogue = engine::GameObject::Create("Catalogue")->AddComponent<Overworld_BuildingManager>();
  }
  ~TownFixture() override {
    for (Overworld_Structure* structure : std::vector(Overworld_Structure::structures)) {
      engine::DestroyImmediate(&structure->gameObject());
    }
    Overworld_Structure::structures.clear();
    Overworld_Structure::draggingStructure = {};
  }

  /// A structure of `size` cells at `at` (a whole cell's centre is at .5), started.
  Overworld_Structure& Build(const std::string& name, engine::Vector2 at, std::vector<StructureType> types = {},
                             engine::Vector2 size = {1, 1}) {
    engine::GameObject* object = engine::GameObject::Create(name, &buildings->transform());
    object->transform().SetPosition({at.x, at.y, 0});
    object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* structure = object->AddComponent<Overworld_Structure>();
    structure->structureTypes = std::move(types);
    object->AddComponent<GridObject>()->tagType = Tag::blocksPath;
    engine.RunFrames(1);
    return *structure;
  }
  /// A ground cell of the tag at the cell (x, y).
  GridObject& Ground(int x, int y, Tag tag, GridObject::Type type = GridObject::Type::grid) {
    engine::GameObject* object = engine::GameObject::Create("Ground");
    object->transform().SetPosition({float(x) + 0.5f, float(y) + 0.5f, 0});
    object->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    auto* entry = object->AddComponent<GridObject>();
    entry->type = type;
    entry->tagType = tag;
    engine.RunFrames(1);
    return *entry;
  }
  /// The store's amount of the type; -1 when it has no entry.
  [[nodiscard]] int Held(ResourceType type) const {
    for (const Resource& r : meta->resources) {
      if (r.type == type) return r.amount;
    }
    return -1;
  }
  [[nodiscard]] static float Efficiency(Overworld_Structure& structure) {
    structure.GetEffectTotals();
    return structure.currentEfficiencyBonus;
  }

  engine::GameObject* buildings = nullptr;
  Overworld_BuildingManager* catalogue = nullptr;
};

}  // namespace town_test
