// Reading a modpack's items: 1,000 item files (each with a shape of three cells, costs, two
// combat effects, a modifier and a create effect naming another item), read into mod items with
// the file cache warm; and the unchanged files read again, which costs one read and one hash
// each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/singleton.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_loader.h"
#include "mods/mods_install.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

namespace {

constexpr int kItemFiles = 1000;

std::string ItemJson(int i) {
  return R"({"name": "Bench Item )" + std::to_string(i) + R"(", "shape": ["XX", "X."], "type": ["Weapon"],
    "rarity": "Rare", "flavor": "Made for measuring.", "use_costs": {"energy": 1},
    "combat_effects": [{"trigger": "onUse", "type": "Damage", "value": 3, "target": "enemy"},
                       {"trigger": "onUse", "type": "Block", "value": {"replace_with": "Floor"}, "target": "player"}],
    "modifiers": [{"trigger": "constant", "mod_area": ["adjacent"], "effects": [{"type": "Damage", "value": 1}]}],
    "create_effects": [{"trigger": "onCombatStart", "create_items": [{"bench": "Bench Item 0"}]}]})";
}

struct BenchPack {
  BenchPack() : engine(SATCHEL_CONTENT_DIR) {
    engine::Debug::SetConsoleEnabled(false);
    engine::GameObject* managers = engine::GameObject::Create("Mods");
    managers->AddComponent<Singleton>();
    loader = managers->AddComponent<ModLoader>();
    items = managers->AddComponent<ModItemLoader>();
    ModsInstall::GiveTemplates(*items);
    pack = std::make_shared<ModLoader::ModpackInfo>();
    pack->internalName = "bench";
    pack->baseDir = (engine::Application::persistentDataPath() / "Mods" / "bench").string();
    loader->modpacks.push_back(pack);
    for (int i = 0; i < kItemFiles; ++i) {
      paths.push_back((std::filesystem::path(pack->baseDir) / "Items" / ("item" + std::to_string(i) + ".json")).string());
      engine::File::WriteAllText(paths.back(), ItemJson(i));
    }
  }
  void LoadAll() {
    for (const std::string& path : paths) benchmark::DoNotOptimize(items->LoadItemFromFile(*pack, path));
  }
  void UnloadAll() {
    while (!items->modItems.empty()) items->UnloadItem(items->modItems.back()->gameObject());
    for (engine::Transform* child : std::vector(items->modItemParent->children())) engine::DestroyImmediate(&child->gameObject());
    loader->languageTerms.clear();
  }

  engine::HeadlessEngine engine;
  ModLoader* loader = nullptr;
  ModItemLoader* items = nullptr;
  std::shared_ptr<ModLoader::ModpackInfo> pack;
  std::vector<std::string> paths;
};

void BM_ReadThousandModItemFiles(benchmark::State& state) {
  BenchPack bench;
  bench.LoadAll();  // warms the file cache
  for (auto _ : state) {
    state.PauseTiming();
    bench.UnloadAll();
    state.ResumeTiming();
    bench.LoadAll();
  }
  state.SetItemsProcessed(state.iterations() * kItemFiles);
}
BENCHMARK(BM_ReadThousandModItemFiles)->Unit(benchmark::kMillisecond);

void BM_ReadThousandUnchangedModItemFiles(benchmark::State& state) {
  BenchPack bench;
  bench.LoadAll();
  for (auto _ : state) bench.LoadAll();
  state.SetItemsProcessed(state.iterations() * kItemFiles);
}
BENCHMARK(BM_ReadThousandUnchangedModItemFiles)->Unit(benchmark::kMillisecond);

}  // namespace
