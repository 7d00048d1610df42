// Card: the line of a use limit, "Twice per turn", and, once uses were spent, the authored limit
// below it.
#include "cards/card.h"
#include "cards/card_text.h"

std::string Card::GetUseLimits(const Item2::LimitedUses& useLimit) {
  using Type = Item2::LimitedUses::Type;
  const float v = useLimit.value;
  const float c = useLimit.currentValue;
  const bool unchanged = c == Item2::kUnset || c == v;
  const bool single = c == 1 || (c == Item2::kUnset && v == 1);
  // Keys by type: unchanged and single, unchanged and more, spent to one, spent to another count.
  const char* const* keys = nullptr;
  static constexpr const char* kTotal[] = {"ul1", "ul2", "ul1", "ul2"};
  static constexpr const char* kPerTurn[] = {"ul3", "ul4", "ul5", "ul6"};
  static constexpr const char* kPerCombat[] = {"ul7", "ul8", "ul9", "ul10"};
  switch (useLimit.type) {
    case Type::total: keys = kTotal; break;
    case Type::perTurn: keys = kPerTurn; break;
    case Type::perCombat: keys = kPerCombat; break;
  }
  if (!keys) return "";
  const int column = unchanged ? (single ? 0 : 1) : (c == 1 ? 2 : 3);
  std::string line = card_text::FillX(card_text::Text(keys[column]), c == Item2::kUnset ? v : c);
  if (!unchanged) {
    line += "<size=90%><br>  " + card_text::Text("base") + ": " + card_text::Number(v) + " " +
            card_text::Text(v == 1 ? "ul" : "ulp") + "</size>";
  }
  return line;
}
