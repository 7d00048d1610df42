#pragma once
// A component that draws with the immediate-mode GUI: OnGUI runs every frame while the
// component is enabled on an active object (immediate_gui.h says when in the frame).
#include "platform/core/component.h"

namespace engine {

class GuiBehaviour : public Component {
 public:
  GuiBehaviour() = default;
  /// A copy draws on its own once enabled: it takes none of the original's registration.
  GuiBehaviour(const GuiBehaviour& other) : Component(other) {}

 protected:
  /// The widgets of gui.h and what to do on their answers.
  virtual void OnGUI() = 0;

  /// A type that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;

 private:
  int pass_ = 0;
};

}  // namespace engine
