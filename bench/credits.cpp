// One refresh of the credits window far down a long list: from the list's index, and, as the
// desktop build first did, by reading the list file from its start and skipping the names above.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/credits.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"

namespace {

/// 100,000 names, every seventh repeating the one before it, as a gathered list does.
std::string LongList() {
  const auto file = engine::Application::persistentDataPath() / "BackerList.txt";
  std::ofstream out(file);
  for (int i = 0; i < 100000; ++i) out << "Backer " << (i % 7 == 6 ? i - 1 : i) << "\n";
  return file.string();
}

void BM_CreditsWindowAtRow25000(benchmark::State& state) {
  engine::HeadlessEngine engine(engine::source_tree::Content());
  const std::string file = LongList();
  auto* credits = engine::GameObject::Create("Credits")->AddComponent<Credits>();
  (void)credits->GetLine(file, 0, 1);  // the index is made on the first refresh
  for (auto _ : state) {
    credits->lastLine.clear();
    benchmark::DoNotOptimize(credits->GetLine(file, 25000, Credits::kRowsPerWindow));
  }
}
BENCHMARK(BM_CreditsWindowAtRow25000)->Unit(benchmark::kMicrosecond);

void BM_CreditsWindowAtRow25000ReadFromTheStart(benchmark::State& state) {
  engine::HeadlessEngine engine(engine::source_tree::Content());
  const std::string file = LongList();
  auto* credits = engine::GameObject::Create("Credits")->AddComponent<Credits>();
  for (auto _ : state) {
    credits->lastLine.clear();
    benchmark::DoNotOptimize(credits->GetLineByReading(file, 25000, Credits::kRowsPerWindow));
  }
}
BENCHMARK(BM_CreditsWindowAtRow25000ReadFromTheStart)->Unit(benchmark::kMicrosecond);

}  // namespace
