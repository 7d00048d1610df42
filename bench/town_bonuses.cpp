// The town's recount, which runs on every map update and every structure card: 150 structures
// on an 80 x 60 cell map with 600 path tiles, each structure giving a bonus to its neighbours,
// a third of them along roads. The full recompute of connections and bonuses, and the passive
// generation rate that includes it.
#include <benchmark/benchmark.h>

#include "backpack/grid_object.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/core/transform.h"
#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"
#include "platform/testing/headless_engine.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_structure.h"

namespace {

using Tag = GridObject::Tag;
using StructureType = Overworld_Structure::StructureType;

void Cell(engine::Vector2 at, engine::Vector2 size, GridObject::Type type, Tag tag, Overworld_Structure** made) {
  engine::GameObject* object = engine::GameObject::Create("Cell");
  object->transform().SetPosition({at.x, at.y, 0});
  object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  if (made) *made = object->AddComponent<Overworld_Structure>();
  auto* entry = object->AddComponent<GridObject>();
  entry->type = type;
  entry->tagType = tag;
}

/// Rows of 2 x 2 structures along roads: roads run every 8th row across the map, with houses
/// above and below them; 600 path cells in all.
void BuildTown(engine::HeadlessEngine& engine) {
  engine::GameObject::Create("Grid")->AddComponent<engine::Grid>();
  engine::GameObject::Create("Managers")->AddComponent<Singleton>();
  engine::GameObject::Create("Store")->AddComponent<MetaProgressSaveManager>();
  int paths = 0;
  for (int row = 0; row < 8 && paths < 600; ++row) {
    for (int x = 0; x < 80 && paths < 600; ++x, ++paths) Cell({x + 0.5f, row * 8 + 0.5f}, {1, 1}, GridObject::Type::grid, Tag::path, nullptr);
  }
  int built = 0;
  for (int row = 0; row < 8 && built < 150; ++row) {
    for (int x = 0; x + 2 <= 80 && built < 150; x += 4, ++built) {
      Overworld_Structure* structure = nullptr;
      const float y = row * 8 + (built % 2 ? 2.0f : -1.0f);
      Cell({x + 1.0f, y}, {2, 2}, GridObject::Type::item, Tag::blocksPath, &structure);
      structure->structureTypes = {built % 3 ? StructureType::Residential : StructureType::Commercial};
      structure->tagsForExpansion = {Tag::path};
      structure->spacesForExpansion = 3;
      structure->spacesNearby = 1;
      structure->resourcesToAddEachRun = {{Overworld_ResourceManager::ResourceType::Food, 2}};
      Overworld_Structure::Modifier bonus;
      bonus.structureTypes = {StructureType::Residential};
      bonus.efficiencyBonus = 5;
      bonus.connectionType = built % 3 ? Overworld_Structure::Modifier::ConnectionType::Nearby
                                       : Overworld_Structure::Modifier::ConnectionType::connectedViaPath;
      structure->modifiers = {bonus};
    }
  }
  engine.RunFrames(2);
}

void BM_AllStructuresApplyAllModifiers(benchmark::State& state) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  BuildTown(engine);
  if (Overworld_Structure::structures.size() != 150) state.SkipWithError("the town is not whole");
  for (auto _ : state) Overworld_Structure::AllStructuresApplyAllModifiers();
  Overworld_Structure::structures.clear();
}
BENCHMARK(BM_AllStructuresApplyAllModifiers)->Unit(benchmark::kMillisecond);

void BM_CalculatePassiveGenerationRate(benchmark::State& state) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  BuildTown(engine);
  for (auto _ : state) MetaProgressSaveManager::main->CalculatePassiveGenerationRate();
  Overworld_Structure::structures.clear();
}
BENCHMARK(BM_CalculatePassiveGenerationRate)->Unit(benchmark::kMillisecond);

}  // namespace
