#pragma once
// ChestPouch: the pouch front of an event figure (the courier's parcel): pressed, it opens or
// closes the pouch on its object; once the figure leaves it no longer opens.
#include <string>

#include "core/custom_input_handler.h"
#include "platform/physics/collider_pointer_input.h"

class InputHandler;
class ItemPouch;

class ChestPouch : public engine::Cloneable<ChestPouch, CustomInputHandler>, public engine::ColliderPointerHandler {
 public:
  /// The pad binding of the object; enabled exactly while the pouch is closed.
  engine::Ref<InputHandler> inputHandler;
  engine::Ref<ItemPouch> pouch;
  bool isLeaving = false;

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  /// A click in the pointer style opens it as "confirm" does.
  void OnColliderClicked() override;
  void OpenEvent();
  void TogglePouch();
  /// The figure is leaving: the pouch can no longer be opened.
  void GoodBye() { isLeaving = true; }

 protected:
  void Start() override;
  void Update() override;
};
