/*
 * Whether the item tells lore is decided by its having a LoreUnlocker component. The condition has
 * no settings, and it fails when no item was chosen.
 */
#include "town_people/conditions/check_for_lore_item_updated.h"

#include "frontend/lore_unlocker.h"
#include "heroes/authored_fields.h"
#include "town_people/conditions/chosen_item.h"

std::unique_ptr<CheckForLoreItemUpdated> CheckForLoreItemUpdated::Read(const engine::OrderedJson& json) {
  authored::Fields(json).Done();
  return std::make_unique<CheckForLoreItemUpdated>();
}

bool CheckForLoreItemUpdated::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  const Item2* chosen = ChosenItem();
  return chosen && chosen->GetComponent<LoreUnlocker>();
}
