/*
 * Rebuilds the list of townspeople from scratch: it clears the old entries under parent, sorts the
 * known people by object name and creates an entry for each, which its button component fills in.
 */
#include "town_people/build_npcs_ui_list.h"

#include <algorithm>
#include <vector>

#include "core/digital_cursor.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "town/overworld_npc_ui_button.h"
#include "town_people/overworld_npc.h"

void BuildNPCsUIList::BuildList() {
  if (!parent) return;
  engine::Transform* lastIgnorable = nullptr;
  // Held in a separate vector, so the loop doesn't walk the parent's own list while destroying
  // children.
  const std::vector<engine::Transform*> children = parent->children();
  for (engine::Transform* child : children) {
    if (child->gameObject().CompareTag("Ignorable")) {
      lastIgnorable = child;
    } else {
      engine::Destroy(&child->gameObject());
    }
  }
  // Sorting a copy leaves the order of the shared Overworld_NPC::npcs alone.
  std::vector<Overworld_NPC*> people = Overworld_NPC::npcs;
  std::sort(people.begin(), people.end(),
            [](const Overworld_NPC* a, const Overworld_NPC* b) { return a->gameObject().name < b->gameObject().name; });
  for (Overworld_NPC* person : people) {
    if (!person->portraitSprite || !npcUIStandInPrefab) continue;
    engine::GameObject* entry = engine::Instantiate(*npcUIStandInPrefab, parent.get());
    if (auto* button = entry->GetComponent<Overworld_NPC_UI_Button>()) button->Setup(*person);
  }
  // The new entries were added after the kept children, so the last kept one has to be moved
  // behind them again.
  if (lastIgnorable) lastIgnorable->SetAsLastSibling();
}

void BuildNPCsUIList::Update() {
  if (DigitalCursor::main && DigitalCursor::main->GetInputDown("cancel")) DisableList();
}
