#pragma once
// MainMenuPhysics: the title's falling items. The title screen starts them once the account has
// logged in; what falls and how comes with the title's physics.
#include "platform/core/component.h"

class MainMenuPhysics : public engine::Cloneable<MainMenuPhysics> {
 public:
  /// Set by the title once the login has passed: the items begin to fall.
  bool started = false;
};
