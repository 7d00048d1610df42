/*
 * Goes through the listed templates in order, finds a carried item by each one's name and has its
 * movement component destroy it.
 */
#include "town_people/actions/interact_with_dungeon_item.h"

#include "backpack/item_movement.h"
#include "heroes/authored_fields.h"
#include "items/item2.h"
#include "town_people/conditions/dialogue_template_names.h"

template <>
struct EnumNames<InteractWithDungeonItem::AmountNecessary> {
  // Names follow the order of the enumerators: Any is 0, All is 1.
  static constexpr std::array<std::string_view, 2> names{"Any", "All"};
};
template <>
struct EnumNames<InteractWithDungeonItem::InteractType> {
  static constexpr std::array<std::string_view, 2> names{"Destroy", "Spawn"};
};

std::unique_ptr<InteractWithDungeonItem> InteractWithDungeonItem::Read(const engine::OrderedJson& json) {
  auto action = std::make_unique<InteractWithDungeonItem>();
  authored::Fields fields(json);
  fields.With("itemsToCheckFor", [&](const engine::OrderedJson& names) { action->itemsToCheckFor = DialogueTemplateNames::Templates(names); });
  fields.Read("amountNecessary", action->amountNecessary);
  fields.Read("interactType", action->interactType);
  fields.Done();
  return action;
}

void InteractWithDungeonItem::Start(engine::DialogueController&) {
  if (interactType != InteractType::Destroy) return;
  for (const auto& listed : itemsToCheckFor) {
    if (!listed) continue;
    Item2* carried = Item2::GetItemByName(listed->name);
    ItemMovement* movement = carried ? carried->GetComponent<ItemMovement>() : nullptr;
    // An item without a movement component does not count as found, so the search goes on.
    if (!movement) continue;
    movement->DelayDestroy();
    // With A, B and C listed and only B and C carried, Any takes B and stops, while All takes both
    // and does not mind that A is absent.
    if (amountNecessary == AmountNecessary::Any) return;
  }
}
