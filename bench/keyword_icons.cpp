// The keyword pass over card texts: 42 whole-word insertions per text with the matchers built
// once per language.
#include <benchmark/benchmark.h>

#include "core/highlight_text.h"
#include "core/keyword_icons.h"
#include "core/langauge_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"

namespace {

// Times HighlightText::WithEmojis on one fixed card text, in English or Chinese, with the engine
// set up and the language chosen before the loop starts.
void KeywordPass(benchmark::State& state, int language, const char* text) {
  engine::HeadlessEngine engine(engine::source_tree::Content());
  engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>()->ChooseLanague(language);
  const int builds = KeywordMatchers::builds();
  for (auto _ : state) benchmark::DoNotOptimize(HighlightText::WithEmojis(text));
  // The matchers must be built by a text inside the loop and reused by the others, so the count
  // rises by exactly one however many iterations run: 4 before means 5 after. A run with no build
  // fails as well.
  if (KeywordMatchers::builds() != builds + 1) state.SkipWithError("matchers rebuilt per text");
}

void BM_KeywordPassEnglish(benchmark::State& state) {
  KeywordPass(state, 0, "On use: deal 5 Damage and gain 3 Block. Apply 2 Poison and 1 Weak. Costs 1 Energy and 2 Mana; "
                        "gives 4 Gold when Discarded.");
}
void BM_KeywordPassChinese(benchmark::State& state) {
  KeywordPass(state, 1, "使用时：造成 5 点 伤害 并获得 3 点 格挡。施加 2 层 中毒 和 1 层 虚弱。消耗 1 点 能量。");
}

BENCHMARK(BM_KeywordPassEnglish);
BENCHMARK(BM_KeywordPassChinese);

}  // namespace
