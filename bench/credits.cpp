// One refresh of the credits window far down a long list: the desktop build reads the list file
// from its start each time and skips the names above the window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/credits.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/testing/headless_engine.h"

namespace {

void BM_CreditsWindowAtRow25000(benchmark::State& state) {
  engine::HeadlessEngine engine(SATCHEL_CONTENT_DIR);
  const auto file = engine::Application::persistentDataPath() / "BackerList.txt";
  {
    std::ofstream out(file);
    // Names repeat now and then, as a list gathered from many sources does.
    for (int i = 0; i < 100000; ++i) out << "Backer " << (i % 7 == 6 ? i - 1 : i) << "\n";
  }
  auto* credits = engine::GameObject::Create("Credits")->AddComponent<Credits>();
  for (auto _ : state) {
    credits->lastLine.clear();
    benchmark::DoNotOptimize(credits->GetLine(file.string(), 25000, Credits::kRowsPerWindow));
  }
}
BENCHMARK(BM_CreditsWindowAtRow25000)->Unit(benchmark::kMillisecond);

}  // namespace
