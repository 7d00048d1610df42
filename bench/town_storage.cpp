// The town storage's hot path: a stored list of 1,000 names beside a 200-name panel. The storage
// screen is set up with both panels, refreshed, and the second panel (a building's, whose swap
// keeps back what an open research asks for) takes everything it may from storage. The library's
// researches are discovered and open, so each name is checked against them. Frames, and so
// drawing, are left out.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "frontend/item_atlas.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_inventory.h"
#include "town/overworld_inventory_manager.h"
#include "town/town_template_readers.h"

namespace {

using engine::GameObject;
using Names = std::vector<std::string>;

constexpr size_t kStored = 1000;
constexpr size_t kOther = 200;

struct Storage {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  Overworld_InventoryManager* manager = nullptr;
  Overworld_BuildingInterface* building = nullptr;
  Names stored, other;

  Storage() {
    GameObject* managers = GameObject::Create("Managers");
    auto* meta = managers->AddComponent<MetaProgressSaveManager>();
    managers->AddComponent<DebugItemManager>()->GetItems();
    TownTemplates::RegisterAll();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->tag = "UI Canvas";
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    manager = managers->AddComponent<Overworld_InventoryManager>();
    manager->inventoryInterface = engine::Instantiate(*engine::Templates::Get("Storage Screen"), &canvas->transform());
    manager->inventoryPrefab = engine::Templates::Get("Storage Panel");

    GameObject* library = engine::Templates::Get("Library Window");
    auto* atlas = GameObject::Create("ResearchAtlas")->AddComponent<ItemAtlas>();
    atlas->overworldResearchUI.emplace_back(library);
    DebugItemManager::main->itemAtlas = atlas;
    meta->researchBuildingsDiscovered = {Item2::GetDisplayName(library->name)};
    building = engine::Instantiate(*library, &canvas->transform())->GetComponent<Overworld_BuildingInterface>();

    const auto& catalogue = DebugItemManager::main->items;
    for (size_t i = 0; i < kStored; ++i) stored.push_back(Item2::GetDisplayName(catalogue[i % catalogue.size()]->name));
    for (size_t i = 0; i < kOther; ++i) other.push_back(Item2::GetDisplayName(catalogue[(i * 7) % catalogue.size()]->name));
    engine.Step();
  }
};

void StorageSetUpRefreshAndSwap(benchmark::State& state) {
  Storage storage;
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  Names other;
  for (auto _ : state) {
    state.PauseTiming();
    storage.manager->HideInventory();
    storage.engine.Step();
    meta->storedItems = storage.stored;
    other = storage.other;
    state.ResumeTiming();

    storage.manager->OpenChest(other, nullptr);
    OverworldInventory::UpdateAllPages();
    OverworldInventory* building = storage.manager->currentInventoryScreen.get();
    building->buildingInterface = storage.building;
    building->TakeAllResearch(false);
    benchmark::DoNotOptimize(other.size());
  }
  state.counters["moved"] = double(other.size() - kOther);
}
BENCHMARK(StorageSetUpRefreshAndSwap)->Unit(benchmark::kMillisecond);

}  // namespace
