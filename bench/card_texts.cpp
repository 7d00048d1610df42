// The text builders of an item card: 10,000 lines written from triggers, modifiers and effect
// totals spread over the decision lists, as a busy card rebuild writes them. The budget is
// 20 ms for the 10,000.
#include <benchmark/benchmark.h>

#include "card_bench.h"
#include "cards/card_modifier_rows.h"
#include "cards/card_trigger_rows.h"

namespace {

constexpr int kLines = 10000;

void BM_CardTextLines(benchmark::State& state) {
  CardBench bench;
  Card& card = *bench.card;
  engine::GameObject* item = engine::GameObject::Create("Item");
  item->AddComponent<Item2>();
  item->transform().SetRotationZ(90);
  card.SetParent(item);

  // One trigger and one modifier per row of their lists, each asking for that row's sets.
  std::vector<Item2::Trigger> triggers;
  for (const auto& row : card_rows::TriggerRows()) {
    Item2::Trigger& trigger = triggers.emplace_back();
    trigger.areas = {row.areas.first};
    if (row.areas.second != Item2::Area::undefined) trigger.areas.push_back(row.areas.second);
    trigger.types = {row.types.first};
    if (row.types.second != Item2::ItemType::undefined) trigger.types.push_back(row.types.second);
    trigger.trigger = Item2::Trigger::ActionTrigger::constant;
  }
  std::vector<Item2::Modifier> modifiers;
  for (const auto& row : card_rows::ModifierRows()) {
    Item2::Modifier& modifier = modifiers.emplace_back();
    modifier.areasToModify = {row.areas.first};
    if (row.areas.second != Item2::Area::undefined) modifier.areasToModify.push_back(row.areas.second);
    modifier.typesToModify = {row.types.first};
    if (row.types.second != Item2::ItemType::undefined) modifier.typesToModify.push_back(row.types.second);
    auto effect = std::make_shared<Item2::Effect>();
    effect->type = row.effect.value_or(Item2::Effect::Type::Damage);
    effect->value = 2;
    modifier.effects.push_back(effect);
  }
  Item2::EffectTotal total;
  total.effect = std::make_shared<Item2::Effect>();
  total.effect->target = Item2::Effect::Target::enemy;
  total.effect->value = 7;
  total.effectPieces = {{"Base", 5}, {"se6", 2}};
  total.multiplier = 1;

  for (auto _ : state) {
    size_t written = 0;
    for (int n = 0; n < kLines; ++n) {
      switch (n % 3) {
        case 0: written += card.GetTriggerDescription(triggers[n % triggers.size()], n % 2 == 0).size(); break;
        case 1: written += card.GetModifierDescription(modifiers[n % modifiers.size()], true).size(); break;
        default: written += card.GetEffectTotalDescription(total).size(); break;
      }
    }
    benchmark::DoNotOptimize(written);
  }
}

BENCHMARK(BM_CardTextLines)->Unit(benchmark::kMillisecond);

}  // namespace
