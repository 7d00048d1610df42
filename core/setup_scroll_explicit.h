#pragma once
// SetupScrollExplicit: wires the navigation of a scroll view's entries explicitly (previous and
// next entry), so the pad steps through the list in order rather than by screen geometry.
#include "platform/core/component.h"

class SetupScrollExplicit : public engine::Cloneable<SetupScrollExplicit> {
 public:
  enum class ScrollType : int { Vertical = 0, Horizontal = 1, Both = 2 };

  /// Wire on the next frame.
  bool setupScroll = false;
  ScrollType scrollType = ScrollType::Vertical;

  /// Wires the list now.
  void SetupScrollPublic() { Wire(); }

 protected:
  void Update() override;

 private:
  void Wire();
};
