#pragma once
// ItemPouchMasterCloseButton: the pad's way to the close control in the corner of a pouch
// window: the pad's confirm over it closes the pouch through its window. The pointer's press
// is the control's own (PouchCloseClick).
#include "core/custom_input_handler.h"

class ItemPouchMasterCloseButton : public engine::Cloneable<ItemPouchMasterCloseButton, CustomInputHandler> {
 public:
  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
};
