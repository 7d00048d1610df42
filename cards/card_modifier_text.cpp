// Card: the lines of modifiers and added modifiers. Until their decision lists are written, a
// line is the text of its authored description key, "/x" filled with its display value.
#include "cards/card.h"
#include "cards/card_text.h"

namespace {

std::string DescriptionLine(const std::string& key, float displayValue) {
  if (key.empty()) return "";
  std::string line = card_text::Text(key);
  return displayValue == Item2::kUnset ? line : card_text::FillX(std::move(line), displayValue);
}

}  // namespace

std::string Card::GetModifierDescription(const Item2::Modifier& modifier, bool showOrigin) {
  (void)showOrigin;
  return DescriptionLine(modifier.descriptionKey, modifier.descriptionDisplayValue);
}

std::string Card::GetAddModifierDescription(const Item2::AddModifier& addModifier) {
  return DescriptionLine(addModifier.descriptionKey, Item2::kUnset);
}
