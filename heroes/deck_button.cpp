// DeckButton: the deck's pile buttons.
#include "heroes/deck_button.h"

#include "core/digital_cursor.h"
#include "core/single_ui.h"
#include "heroes/zodo.h"
#include "platform/core/object_registry.h"

// An input override presses the button whatever the key name; otherwise the name must be exactly
// confirm.
void DeckButton::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  if (keyName == "confirm" || overrideKeyName) Press();
}

void DeckButton::OnPointerClick(engine::PointerEventData& eventData) {
  (void)eventData;
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) Press();
}

void DeckButton::Press() const {
  // A press while a pop-up is being viewed is dropped here, whichever input path it came by.
  if (SingleUI::IsViewingPopUp()) return;
  if (Zodo* deck = engine::FindObjectOfType<Zodo>()) deck->ButtonForShowItems(type);
}
