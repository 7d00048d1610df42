#pragma once
// ItemPouchMasterCloseButton: the close control in the corner of a pouch window. A click with
// the pointer, or the pad's confirm over it, closes the pouch through its window.
#include "core/custom_input_handler.h"
#include "platform/physics/collider_pointer_input.h"

class ItemPouchMasterCloseButton : public engine::Cloneable<ItemPouchMasterCloseButton, CustomInputHandler>,
                                   public engine::ColliderPointerHandler {
 public:
  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnColliderClicked() override;

 private:
  void Click() const;
};
