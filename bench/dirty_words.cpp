// The word filter's question over a list of 20,000 words and a 30-character search text (the
// atlas asks it once per search): each word's case is folded once at load, so a query folds only
// its own text.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/game_object.h"
#include "platform/testing/headless_engine.h"
#include "publisher/base64_util.h"
#include "publisher/dirty_word_component.h"

namespace {

void BM_HasDirtyWord20000Words(benchmark::State& state) {
  engine::HeadlessEngine engine;
  std::string list;
  for (int i = 0; i < 20000; ++i) list += (i ? "|" : "") + std::string("词语") + std::to_string(i) + "Word";
  DirtyWordComponent::WriteDirtyWordToLocalFile(Base64Util::EncodeBase64(list));
  auto* filter = engine::GameObject::Create("Filter")->AddComponent<DirtyWordComponent>();
  if (!filter->LoadDirtyWord()) state.SkipWithError("the list did not load");
  const std::string text = "a rusty cleaver and an oak bu";  // no word of the list: every word is tried
  for (auto _ : state) benchmark::DoNotOptimize(filter->HasDirtyWord(text));
}
BENCHMARK(BM_HasDirtyWord20000Words)->Unit(benchmark::kMicrosecond);

}  // namespace
