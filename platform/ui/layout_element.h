#pragma once
// Sizes a layout reads from its children: minimum, preferred and flexible (a share of the
// space left over), per axis. A LayoutElement overrides what its object would report; texts
// and nested groups report their content; anything else reports its current size.
#include "platform/core/component.h"

namespace engine {

class RectTransform;

struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

/// Implemented by components whose content has a natural size (texts, layout groups).
class ILayoutSource {
 public:
  virtual ~ILayoutSource() = default;
  /// axis 0 horizontal, 1 vertical.
  virtual LayoutSizes LayoutSize(int axis) const = 0;
};

class LayoutElement : public Cloneable<LayoutElement> {
 public:
  bool ignoreLayout = false;
  // Negative values leave the object's own size in place.
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

 protected:
  void OnEnable() override { MarkParentDirty(); }
  void OnDisable() override { MarkParentDirty(); }

 private:
  void MarkParentDirty();
};

namespace LayoutUtility {
/// The sizes `rect` reports along an axis (0 horizontal, 1 vertical).
LayoutSizes Sizes(const RectTransform& rect, int axis);
/// Whether a child takes part in its parent's layout.
bool TakesPart(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace engine
