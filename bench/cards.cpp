// An item card rebuilt as it is while its item is dragged: 8 rows of 12 lines rendered from the
// authored templates and laid out, headless. The budget is 1 ms a build.
#include <benchmark/benchmark.h>

#include "card_bench.h"
#include "platform/ui/ui_system.h"

namespace {

void BM_ItemCardRowsRebuilt(benchmark::State& state) {
  CardBench bench;
  Card& card = *bench.card;

  Card::Rows rows(8);
  const Item2::Trigger::ActionTrigger kinds[]{Item2::Trigger::ActionTrigger::onUse, Item2::Trigger::ActionTrigger::onTurnStart};
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].trigger = std::make_shared<Item2::Trigger>();
    rows[i].trigger->trigger = kinds[i % 2];
    rows[i].texts.assign(i < 4 ? 2 : 1, "Deal 5 damage to the enemy and apply 2 poison.");
  }
  for (auto _ : state) {
    card.SetPropertyTexts(rows, Card::kTextAlignmentLeftMiddle);
    engine::UiSystem::current().RebuildLayouts();
    benchmark::DoNotOptimize(card.cardPropertiesParent->childCount());
  }
}

BENCHMARK(BM_ItemCardRowsRebuilt)->Unit(benchmark::kMicrosecond);

}  // namespace
