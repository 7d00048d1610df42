#pragma once
// BasicPopUp: a small box that removes itself once its animation has switched its animated part
// off; `Close` plays that animation ("Out").
#include "frontend/command_button.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
}

class BasicPopUp : public engine::Cloneable<BasicPopUp> {
 public:
  /// The first animator under the box.
  engine::Ref<engine::Animator> animator;

  void Close();

  /// "Close", for the box's own button.
  static const CommandButton<BasicPopUp>::Commands& Commands();

 protected:
  void Start() override;
  void Update() override;
};
