// The save store writing and reading back a run-sized file: 40 keys, one of them a list of 200
// nested records (an item's effects with their costs), encrypted.
#include <benchmark/benchmark.h>

#include "platform/core/source_tree.h"
#include "platform/savestore/save_store.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

struct Cost {
  int type = 0;
  float baseValue = 1;
  float currentValue = 1;
  template <class Fields>
  void SaveFields(Fields& fields) {
    fields("type", type);
    fields("baseValue", baseValue);
    fields("currentValue", currentValue);
  }
};

struct Effect {
  int type = 0;
  float value = 0;
  int target = 0;
  int mathematicalType = 0;
  std::string cardTextOverride;
  std::vector<std::string> itemStatusEffects;
  std::vector<Cost> costs;
  bool hidden = false;
  template <class Fields>
  void SaveFields(Fields& fields) {
    fields("type", type);
    fields("value", value);
    fields("target", target);
    fields("mathematicalType", mathematicalType);
    fields("cardTextOverride", cardTextOverride);
    fields("itemStatusEffects", itemStatusEffects);
    fields("costs", costs);
    fields("hidden", hidden);
  }
};

std::vector<Effect> MakeEffects() {
  std::vector<Effect> effects(200);
  for (int i = 0; i < 200; ++i) {
    effects[i] = {i % 69, 0.5f * float(i), i % 15, i % 2, "ea" + std::to_string(i), {"enflamed", "locked"},
                  {{0, 1, 1}, {1, float(i), float(i)}}, i % 3 == 0};
  }
  return effects;
}

void WriteRun(const SaveSettings& settings, const std::vector<Effect>& effects) {
  for (int key = 0; key < 39; ++key) SaveStore::Save("stat" + std::to_string(key), key * 7, settings);
  SaveStore::Save("effects", effects, settings);
}

// Built in memory, then flushed as one whole file (temporary file, flushed to disk, renamed).
void BM_WriteFortyKeysAndFlush(benchmark::State& state) {
  HeadlessEngine engine{engine::source_tree::Content()};
  SaveSettings cache("knwRun_0.sav", SaveLocation::Cache);
  std::vector<Effect> effects = MakeEffects();
  for (auto _ : state) {
    WriteRun(cache, effects);
    SaveStore::StoreCachedFile(cache);
  }
  state.counters["fileBytes"] = double(SaveStore::LoadRawBytes(SaveSettings("knwRun_0.sav")).size());
}
BENCHMARK(BM_WriteFortyKeysAndFlush)->Unit(benchmark::kMillisecond);

// Every key straight to disk: forty whole-file writes.
void BM_WriteFortyKeysToDisk(benchmark::State& state) {
  HeadlessEngine engine{engine::source_tree::Content()};
  SaveSettings disk("knwRun_0.sav");
  std::vector<Effect> effects = MakeEffects();
  for (auto _ : state) WriteRun(disk, effects);
}
BENCHMARK(BM_WriteFortyKeysToDisk)->Unit(benchmark::kMillisecond);

// Reading all forty keys back from the file on disk, decrypting and parsing it afresh each time.
void BM_ReadFortyKeys(benchmark::State& state) {
  HeadlessEngine engine{engine::source_tree::Content()};
  SaveSettings disk("knwRun_0.sav");
  WriteRun(disk, MakeEffects());
  std::string key = SaveStore::DefaultEncryptionKey();
  for (auto _ : state) {
    state.PauseTiming();
    SaveStore::SetDefaultEncryptionKey(key);  // forgets the parsed copy
    state.ResumeTiming();
    int sum = 0;
    for (int k = 0; k < 39; ++k) sum += SaveStore::Load<int>("stat" + std::to_string(k), disk);
    auto effects = SaveStore::Load<std::vector<Effect>>("effects", disk);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(effects.data());
  }
}
BENCHMARK(BM_ReadFortyKeys)->Unit(benchmark::kMillisecond);

}  // namespace
