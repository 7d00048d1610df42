/*
 * Read turns the authored names into item templates, and Holds counts how many of those templates
 * the hero has, then weighs the count by `amountNecessary`.
 */
#include "town_people/conditions/check_for_item_in_dungeon.h"

#include "heroes/authored_fields.h"
#include "items/item2.h"
#include "town_people/conditions/dialogue_template_names.h"

template <>
struct EnumNames<CheckForItemInDungeon::AmountNecessary> {
  static constexpr std::array<std::string_view, 2> names{"Any", "All"};
};

std::unique_ptr<CheckForItemInDungeon> CheckForItemInDungeon::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForItemInDungeon>();
  authored::Fields fields(json);
  fields.With("itemsToCheckFor", [&](const engine::OrderedJson& names) { condition->itemsToCheckFor = DialogueTemplateNames::Templates(names); });
  fields.Read("amountNecessary", condition->amountNecessary);
  fields.Done();
  return condition;
}

bool CheckForItemInDungeon::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  int carried = 0;
  for (const auto& item : itemsToCheckFor) {
    Item2* template_ = item ? item->GetComponent<Item2>() : nullptr;
    // This counts list entries and not copies: three carried copies of one listed item add 1.
    if (template_ && Item2::CheckForItemOfName(*template_)) ++carried;
  }
  if (amountNecessary == AmountNecessary::Any) return carried > 0;
  // An entry that is null or has no Item2 is never counted but still adds to the size, so it makes
  // All fail. An empty list gives 0 == 0 and holds, while Any fails on it.
  return carried == static_cast<int>(itemsToCheckFor.size());
}
