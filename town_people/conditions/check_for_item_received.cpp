/*
 * Read stores the listed item templates, and Holds compares the chosen item with them by display
 * name and not by identity, so a separate copy of a template still matches.
 */
#include "town_people/conditions/check_for_item_received.h"

#include "heroes/authored_fields.h"
#include "platform/text/text.h"
#include "town_people/conditions/chosen_item.h"
#include "town_people/conditions/dialogue_template_names.h"

namespace {

/// Names compared as the player reads them: no matter the letter case or surrounding spaces.
std::string Plain(const std::string& displayName) { return engine::Text::ToLower(engine::Text::Trim(displayName)); }

}  // namespace

std::unique_ptr<CheckForItemReceived> CheckForItemReceived::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForItemReceived>();
  authored::Fields fields(json);
  fields.With("itemsToCheckFor", [&](const engine::OrderedJson& names) { condition->itemsToCheckFor = DialogueTemplateNames::Templates(names); });
  fields.Done();
  return condition;
}

bool CheckForItemReceived::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  const Item2* chosen = ChosenItem();
  // Nothing handed over means no match, and the name below is read through this pointer.
  if (!chosen) return false;
  const std::string given = Plain(Item2::GetDisplayName(chosen->gameObject().name));
  for (const auto& item : itemsToCheckFor) {
    // Both names pass through the same two steps, so they meet in one form: Plain turns " Iron
    // Sword " into "iron sword". Null entries are skipped.
    if (item && Plain(Item2::GetDisplayName(item->name)) == given) return true;
  }
  return false;
}
