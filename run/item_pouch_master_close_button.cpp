/*
 * Passes a press on to the ItemPouchMaster among its parents, but only under the controller style
 * and only for "confirm" or with overrideKeyName set.
 */
#include "run/item_pouch_master_close_button.h"

#include "core/digital_cursor.h"
#include "run/item_pouch_master.h"

void ItemPouchMasterCloseButton::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  const bool pad = DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::controller;
  if (!pad || (keyName != "confirm" && !overrideKeyName)) return;
  if (auto* window = GetComponentInParent<ItemPouchMaster>()) window->OnCloseBtnClick();
}
