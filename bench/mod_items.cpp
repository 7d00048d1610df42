// Reading a modpack's items: 1,000 item files (each with a shape of three cells, costs, two
// combat effects, a modifier and a create effect naming another item), read into mod items with
// the file cache warm; the unchanged files read again, which costs one read and one hash each;
// and the first load of ten packs, scan included.
#include <benchmark/benchmark.h>

#include <cstdio>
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
#include "platform/core/source_tree.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

namespace {

constexpr int kItemFiles = 1000;

/// Item names of four digits: a part's text key is the item's key and a number, so "Item 1" with
/// a second part would take the key of "Item 12".
std::string ItemJson(int i) {
  char number[8];
  std::snprintf(number, sizeof number, "%04d", i);
  return R"({"name": "Bench Item )" + std::string(number) + R"(", "shape": ["XX", "X."], "type": ["Weapon"],
    "rarity": "Rare", "flavor": "Made for measuring.", "use_costs": {"energy": 1},
    "combat_effects": [{"trigger": "onUse", "type": "Damage", "value": 3, "target": "enemy"},
                       {"trigger": "onUse", "type": "Block", "value": {"replace_with": "Floor"}, "target": "player"}],
    "modifiers": [{"trigger": "constant", "mod_area": ["adjacent"], "effects": [{"type": "Damage", "value": 1}]}],
    "create_effects": [{"trigger": "onCombatStart", "create_items": [{"bench": "Bench Item 0000"}]}]})";
}

struct BenchPack {
  BenchPack() : engine(engine::source_tree::Content()) {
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

// The first load of ten packs of 100 items each, the scan of "Mods/" included: each pack's load
// resolves the references of every item loaded so far (5,500 resolutions), a hash lookup each.
void BM_ScanAndLoadTenPacksOfAHundredItems(benchmark::State& state) {
  constexpr int kPacks = 10, kItemsPerPack = 100;
  engine::HeadlessEngine engine(engine::source_tree::Content());
  engine::Debug::SetConsoleEnabled(false);
  engine::GameObject* managers = engine::GameObject::Create("Mods");
  managers->AddComponent<Singleton>();
  auto* loader = managers->AddComponent<ModLoader>();
  ModsInstall::GiveTemplates(*managers->AddComponent<ModItemLoader>());
  for (int p = 0; p < kPacks; ++p) {
    const std::string name = "bench" + std::to_string(p);
    const std::filesystem::path folder = ModLoader::ModsFolder() / name;
    engine::File::WriteAllText(folder / "modpack.json", R"({"name": "Bench Pack )" + std::to_string(p) + R"("})");
    for (int i = 0; i < kItemsPerPack; ++i) {
      std::string json = ItemJson(i);
      json.replace(json.find(R"({"bench":)"), 9, R"({")" + name + R"(":)");
      engine::File::WriteAllText(folder / "Items" / ("item" + std::to_string(i) + ".json"), json);
    }
  }
  for (auto _ : state) {
    for (const auto& pack : loader->ScanForModpacks()) loader->LoadModpack(*pack);
    state.PauseTiming();
    for (const auto& pack : std::vector(loader->modpacks)) loader->UnloadModpack(*pack, true, true);
    engine.RunFrames(6);  // the late passes the loads started
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kPacks * kItemsPerPack);
}
BENCHMARK(BM_ScanAndLoadTenPacksOfAHundredItems)->Unit(benchmark::kMillisecond);

}  // namespace
