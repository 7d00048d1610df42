// The meta-progress file written whole: a late campaign's store (800 discovered items, every one
// of the 197 markers) through the guarded flush (backup, temporary file, check, rename), in
// quick play (one file rewritten in place) and in a story slot (a new numbered file each time).
#include <benchmark/benchmark.h>

#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Marker = MetaProgressSaveManager::Marker;

MetaProgressSaveManager* LateCampaignStore() {
  engine::GameObject* managers = engine::GameObject::Create("Managers");
  managers->AddComponent<Singleton>();
  auto* meta = managers->AddComponent<MetaProgressSaveManager>();
  for (int n = 0; n < 800; ++n) meta->itemsDiscovered.push_back("DISCOVERED ITEM " + std::to_string(n));
  for (int n = 1; n < MetaProgressSaveManager::kMarkerCount; ++n) meta->AddMetaProgressMarker(Marker(n), n % 7);
  for (int n = 0; n < 120; ++n) meta->storedItems.push_back("STORED ITEM " + std::to_string(n % 40));
  for (int n = 0; n < 60; ++n) meta->researchNamesComplete.push_back("Research" + std::to_string(n) + "1101");
  return meta;
}

void SaveAll(benchmark::State& state, bool storyMode) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  SDKRuntimeData::id = "4471";
  MetaProgressSaveManager* meta = LateCampaignStore();
  Singleton::Instance->storyMode = storyMode;
  (void)meta->SaveAll();  // the key is derived once, outside the timing
  for (auto _ : state) {
    if (!meta->SaveAll()) state.SkipWithError("the save failed");
  }
}

void BM_SaveAllQuickPlay(benchmark::State& state) { SaveAll(state, false); }
BENCHMARK(BM_SaveAllQuickPlay)->Unit(benchmark::kMillisecond);

void BM_SaveAllStorySlot(benchmark::State& state) { SaveAll(state, true); }
BENCHMARK(BM_SaveAllStorySlot)->Unit(benchmark::kMillisecond);

}  // namespace
