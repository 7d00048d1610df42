// Effect totals: the computed value of each of an item's effects.
#include "items/item2.h"

// Each base effect's total, before modifiers and status effects (those come with the full
// effect totals): its trigger, a copy of the effect and one "Base" piece.
void Item2::GetEffectTotals() {
  effectTotals.clear();
  for (const auto& combat : combatEffects) {
    if (!combat->effect) continue;
    auto total = std::make_shared<EffectTotal>();
    total->trigger = combat->trigger;
    total->effect = combat->effect->Clone();
    total->multiplier = 1;
    EffectTotal::EffectPiece base;
    base.name = combat->effect->originName.empty() ? "Base" : combat->effect->originName;
    base.value = combat->effect->value;
    total->effectPieces.push_back(std::move(base));
    effectTotals.push_back(std::move(total));
  }
}
