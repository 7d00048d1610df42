// Card: the lines of modifiers and added modifiers. A modifier reads by its own key or, without
// one, by the decision list over its areas, types, distance and first effect; its value comes
// from the effect or from the value changer that drives it. An added modifier's line is its
// heading, the phrase of the trigger it hands on and the line of the modifier it hands on.
#include <cmath>

#include "cards/card.h"
#include "cards/card_modifier_rows.h"
#include "cards/card_text.h"
#include "cards/card_translated_areas.h"
#include "items/value_changer.h"
#include "platform/core/numbers.h"

namespace {

using card_text::Text;
using Length = Item2::Modifier::Length;

/// A value with "+" in front unless it is negative.
std::string Signed(std::string number, double value) { return value >= 0 ? "+" + number : number; }

bool Holds(const card_rows::ModifierRow& row, const Item2::Modifier& modifier, const Item2::Effect& effect,
           bool rotational) {
  const card_rows::ModifierConditions& when = row.when;
  if (!row.distances.Allows(modifier.areaDistance)) return false;
  if (row.effect && *row.effect != effect.type) return false;
  if (!when.lengths.Any()) {
    const Length length = !when.lengthOnly && modifier.length == Length::twoTurns ? Length::forTurn : modifier.length;
    if (!when.lengths.Holds(length)) return false;
  }
  if (when.target && *when.target != effect.target) return false;
  if (when.math && *when.math != effect.mathematicalType) return false;
  if (when.rotational && !rotational) return false;
  if (when.status || when.statusLength || when.statusNum != -1) {
    if (effect.itemStatusEffect.empty()) return false;
    const Item2::ItemStatusEffect& status = *effect.itemStatusEffect.front();
    if (when.status && *when.status != status.type) return false;
    if (when.statusLength && *when.statusLength != status.length) return false;
    if (when.statusNum != -1 && when.statusNum != status.num) return false;
  }
  if (when.valueBelowZero && !(effect.value < 0)) return false;
  if (when.modifierTrigger && !(modifier.trigger && modifier.trigger->trigger == *when.modifierTrigger)) return false;
  return true;
}

/// The text of a modifier's own key, "/x" filled with its display value or with the multiplier
/// of the value changer that drives its effect.
std::string OwnKeyText(const Item2::Modifier& modifier, const Item2::Effect& effect,
                       const std::vector<ValueChanger*>& changers, const card_text::TranslatedAreas& translated) {
  std::string text = Text(modifier.descriptionKey);
  if (modifier.descriptionDisplayValue != Item2::kUnset) return card_text::FillX(std::move(text), modifier.descriptionDisplayValue);
  for (const ValueChanger* changer : changers) {
    if (changer->storedEffect.get() != &effect) continue;
    const float multiplier = changer->multiplier;
    const std::string number = text.find('%') != std::string::npos ? card_text::Number(multiplier * 100.0)
                               : multiplier > 0                     ? "+" + card_text::Number(multiplier)
                                                                    : card_text::Number(multiplier);
    text = card_text::FillX(std::move(text), number);
    break;
  }
  return translated.rotational ? card_text::FillRotation(std::move(text), translated.areas) : text;
}

}  // namespace

std::string Card::GetModifierDescription(const Item2::Modifier& modifier, bool showOrigin) {
  // Every authored modifier has an effect; one without is written as an empty line.
  if (modifier.effects.empty() || !modifier.effects.front()) return "";
  const Item2::Effect& effect = *modifier.effects.front();
  const card_text::TranslatedAreas translated = card_text::Translate(modifier.areasToModify, parent.get());
  const std::vector<ValueChanger*> changers =
      parent ? parent->GetComponentsInChildren<ValueChanger>() : std::vector<ValueChanger*>{};

  std::string line;
  if (!modifier.descriptionKey.empty()) {
    line = OwnKeyText(modifier, effect, changers, translated);
  } else if (const card_rows::ModifierRow* row = card_rows::ModifierIndex().Find(
                 translated.areas, modifier.typesToModify,
                 [&](const card_rows::ModifierRow& r) { return Holds(r, modifier, effect, translated.rotational); })) {
    line = Text(row->key);
  }

  float value = effect.value;
  for (const ValueChanger* changer : changers) {
    if (changer->valueToReplace == effect.value) value = changer->multiplier;
  }
  if (!effect.itemStatusEffect.empty() && effect.itemStatusEffect.front()) {
    line = card_text::Replace(std::move(line), "/y", std::to_string(effect.itemStatusEffect.front()->num));
  }
  if (line.find("/x") != std::string::npos) {
    const std::string number = effect.mathematicalType == Item2::Effect::MathematicalType::multiplicative
                                   ? std::to_string(int64_t(engine::Numbers::RoundHalfEven(value * 100.0f)))
                                   : card_text::Number(value);
    line = card_text::FillX(std::move(line), Signed(number, value));
  }

  if (showOrigin && modifier.origin != "self" && modifier.origin.size() > 1) {
    line = "<color=#FFAAFF>" + card_text::FillX(Text("amApplied"), Text(modifier.origin)) +
           ":</color><br><size=25%><br></size>" + card_text::Trimmed(line);
  }
  return card_text::Highlighted(std::move(line));
}

std::string Card::GetAddModifierDescription(const Item2::AddModifier& addModifier) {
  const card_text::TranslatedAreas translated = card_text::Translate(addModifier.areasToModify, parent.get());
  std::string heading = "<color=#AAFFFF>";
  if (addModifier.descriptionKey.size() > 2) {
    heading += Text(addModifier.descriptionKey);
    if (translated.rotational) heading = card_text::FillRotation(std::move(heading), translated.areas);
  } else if (addModifier.areaDistance == Item2::AreaDistance::all) {
    if (const card_rows::AddModifierRow* row = card_rows::AddModifierIndex().Find(
            translated.areas, addModifier.typesToModify, [](const card_rows::AddModifierRow&) { return true; })) {
      heading += Text(row->key);
    }
  }
  heading += ":</color><br><size=25%><br></size>";
  if (const Item2::Modifier* modifier = addModifier.modifier.get()) {
    if (modifier->trigger) {
      const std::string phrase = card_text::Trimmed(GetTriggerDescription(*modifier->trigger, modifier->stackable));
      if (!phrase.empty()) heading += phrase + " ";
    }
    heading += card_text::Trimmed(GetModifierDescription(*modifier, false));
  }
  return card_text::Trimmed(heading);
}
