/*
 * Adds the target's current poison once more, so 3 gets another 3; without poison nothing happens.
 */
#include "heroes/special_item_double_poison.h"

#include "combat/status.h"

void SpecialItemDoublePoison::UseSpecialEffect(Status& stat) {
  const int poison = stat.GetStatusEffectValue(StatusEffect::Type::poison);
  if (poison > 0) stat.AddStatusEffect(StatusEffect::Type::poison, float(poison), Item2::Effect::MathematicalType::summative);
}
