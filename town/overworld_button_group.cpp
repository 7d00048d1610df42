/*
 * Keeps a shared list of the live rows, orders a row's buttons and works out each frame whether
 * the pad's selection lies inside the row. Awake lists the row and the destructor takes it out
 * again, while Start looks up the cursor interface that Update needs before it can report open.
 * Without that interface, or with it disabled, a pad finds the row closed.
 */
#include "town/overworld_button_group.h"

#include <algorithm>

#include "core/digital_cursor.h"
#include "core/digital_cursor_interface.h"
#include "platform/core/transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_group.h"
#include "town/overworld_button.h"

std::vector<Overworld_ButtonGroup*> Overworld_ButtonGroup::allButtonGroups;

Overworld_ButtonGroup::~Overworld_ButtonGroup() { std::erase(allButtonGroups, this); }

void Overworld_ButtonGroup::Awake() {
  if (std::find(allButtonGroups.begin(), allButtonGroups.end(), this) == allButtonGroups.end()) {
    allButtonGroups.push_back(this);
  }
}

void Overworld_ButtonGroup::Start() {
  digitalCursorInterface = GetComponentInParent<DigitalCursorInterface>();
  layoutGroup = GetComponent<engine::HorizontalLayoutGroup>();
}

void Overworld_ButtonGroup::Setup() {
  std::vector<Overworld_Button*> row = gameObject().GetComponentsInChildren<Overworld_Button>(true);
  overworldButtons.assign(row.begin(), row.end());
  // The list in overworldButtons was copied before this sort and keeps hierarchy order; only the
  // siblings move. Buttons of equal name end up swapped, since the later one goes to the front
  // last.
  std::stable_sort(row.begin(), row.end(),
                   [](const Overworld_Button* a, const Overworld_Button* b) { return a->GetName() < b->GetName(); });
  for (Overworld_Button* button : row) button->transform().SetAsFirstSibling();
}

void Overworld_ButtonGroup::Select(engine::Transform* selected) {
  currentSelection = selected ? &selected->gameObject() : nullptr;
}

void Overworld_ButtonGroup::Update() {
  // With other control styles, position keeps its last value.
  if (!DigitalCursor::main || DigitalCursor::main->controlStyle != DigitalCursor::ControlStyle::controller) return;
  const engine::EventSystem* events = engine::EventSystem::current();
  const engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  bool under = false;
  for (const engine::Transform* t = selected ? &selected->transform() : nullptr; t && !under; t = t->parent()) {
    under = t == &transform();
  }
  position = digitalCursorInterface && digitalCursorInterface->isActiveAndEnabled() && under ? Position::open
                                                                                              : Position::closed;
}
