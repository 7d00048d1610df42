// Card: the lines of item statuses, use limits, movement effects and create effects. Until
// their decision lists are written, a line is the text of its authored key (the status type's or
// the limit type's name), "/x" filled with its number.
#include "cards/card.h"
#include "cards/card_text.h"
#include "heroes/authored_enum.h"
#include "heroes/item2_enum_names.h"

std::string Card::GetItemStatusEffects(const ItemStatusEffectCounter& itemStatusEffectCounter) {
  int total = 0;
  for (const auto& effect : itemStatusEffectCounter.effects) total += effect->num;
  return card_text::FillX(card_text::Text(EnumName(itemStatusEffectCounter.type)), std::to_string(total));
}

std::string Card::GetUseLimits(const Item2::LimitedUses& useLimit) {
  return card_text::FillX(card_text::Text(EnumName(useLimit.type)), useLimit.value);
}

std::string Card::GetMovementEffects(const Item2::MovementEffect& movementEffect) {
  return movementEffect.descriptionKey.empty() ? "" : card_text::Text(movementEffect.descriptionKey);
}

std::string Card::GetCreateEffects(const Item2::CreateEffect& createEffect) {
  return card_text::FillX(card_text::Text(createEffect.descriptor), std::to_string(createEffect.numberToCreate));
}
