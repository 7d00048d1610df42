/*
 * Turns a line's areas to the item's rotation and resolves the bracket markup of its text. Fill
 * "[rotation]" before highlighting or stripping, since both of those consume the brackets that its
 * marker needs.
 */
#include "cards/card_translated_areas.h"

#include "cards/card_text.h"
#include "mods/mod_text_gen.h"
#include "platform/core/game_object.h"

namespace card_text {

TranslatedAreas Translate(const std::vector<Item2::Area>& areas, const engine::GameObject* item) {
  TranslatedAreas translated{areas, false};
  if (!item) return translated;
  for (Item2::Area& area : translated.areas) {
    const Item2::Area turned = Item2::TranslateArea(area, item->transform());
    // Compared before the line below overwrites the authored area. One changed area sets the flag,
    // and later unchanged ones do not clear it.
    translated.rotational |= turned != area;
    area = turned;
  }
  return translated;
}

std::string FillRotation(std::string text, const std::vector<Item2::Area>& areas) {
  if (text.find("[rotation]") == std::string::npos) return text;
  return Replace(std::move(text), "[rotation]", Trimmed(ModTextGen::GetModifierRotation(areas)));
}

std::string Highlighted(std::string text) {
  return Replace(Replace(std::move(text), "[", "<color=#87ffe3>"), "]", "</color>");
}

std::string WithoutBrackets(std::string text) { return Replace(Replace(std::move(text), "[", ""), "]", ""); }

}  // namespace card_text
