#include "run/item_pouch_master_close_button.h"

#include "core/digital_cursor.h"
#include "run/item_pouch_master.h"

void ItemPouchMasterCloseButton::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  // The pointer's own click arrives through the collider; the pad's confirm arrives here.
  const bool pad = DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::controller;
  if (pad && (keyName == "confirm" || overrideKeyName)) Click();
}

void ItemPouchMasterCloseButton::OnColliderClicked() {
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) Click();
}

void ItemPouchMasterCloseButton::Click() const {
  if (auto* window = GetComponentInParent<ItemPouchMaster>()) window->OnCloseBtnClick();
}
