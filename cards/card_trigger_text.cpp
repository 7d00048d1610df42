// Card: the heading phrase of a trigger's row, "On use," or "Adjacent weapons,". Until the
// decision list of trigger phrases is written, a trigger's phrase is the text of its kind's name.
#include "cards/card.h"
#include "cards/card_text.h"
#include "heroes/authored_enum.h"
#include "heroes/item2_enum_names.h"

std::string Card::GetTriggerDescription(const Item2::Trigger& trigger, bool plural) {
  (void)plural;
  std::string phrase = card_text::Trimmed(card_text::Text(EnumName(trigger.trigger)));
  if (!phrase.empty()) phrase += ",";
  return phrase;
}
