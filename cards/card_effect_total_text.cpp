// Card: the line of an effect total, "Deal 7 damage". Until the decision list of effect texts
// is written, a line is the text of its override key or of its effect type's name, "/x" filled
// with the total's value.
#include <cmath>

#include "cards/card.h"
#include "cards/card_text.h"
#include "heroes/authored_enum.h"
#include "heroes/item2_enum_names.h"

std::string Card::GetEffectTotalDescription(const Item2::EffectTotal& effectTotal) {
  const Item2::Effect* effect = effectTotal.effect.get();
  if (!effect) return "";
  const std::string key = effect->effectOverrideKey.size() >= 2 ? effect->effectOverrideKey : std::string(EnumName(effect->type));
  // Effect values are written without sign: summative ones as their ceiling, multiplicative ones
  // as a percentage.
  const double value = effect->mathematicalType == Item2::Effect::MathematicalType::summative
                           ? std::ceil(std::abs(effect->value))
                           : std::nearbyint(std::abs(effect->value) * 100);
  return card_text::FillX(card_text::Text(key), value);
}
