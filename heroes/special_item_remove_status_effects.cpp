#include "heroes/special_item_remove_status_effects.h"

#include "combat/status.h"

void SpecialItemRemoveStatusEffects::UseSpecialEffect(Status& stat) {
  using Type = StatusEffect::Type;
  // A status that falls below 1 is removed; -999 takes any value below it.
  for (Type type : {Type::poison, Type::freeze, Type::regen, Type::spikes, Type::haste, Type::slow, Type::rage, Type::weak,
                    Type::fire}) {
    stat.AddStatusEffect(type, -999, Item2::Effect::MathematicalType::summative);
  }
}
