#pragma once
// Components that size and place UI rectangles: layout groups place their children in a row,
// a column or a grid; a content size fitter sizes its own rectangle to its content (a scroll
// view's content grows with its entries). They rebuild when their children change, before
// the frame is drawn.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/layout_element.h"

namespace engine {

class RectTransform;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutController : public Component {
 public:
  /// Sets this object's own size (size fitters).
  virtual void ResizeSelf() {}
  /// Places and sizes the children (layout groups).
  virtual void ArrangeChildren() {}
  /// Asks for a rebuild before the frame is drawn.
  void SetDirty();

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnTransformChildrenChanged() override { SetDirty(); }
};

class LayoutGroup : public LayoutController, public ILayoutSource {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

 protected:
  /// The children that take part, in sibling order.
  std::vector<RectTransform*> Children() const;
  RectTransform& rect() const;
  /// Puts a child at an offset from the parent's top-left corner with a size.
  static void Place(RectTransform& child, Vector2 topLeftOffset, Vector2 size);
  float AlignmentFactor(int axis) const;
};

/// A row (horizontal) or column (vertical).
class AxisLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  void ArrangeChildren() override;
  LayoutSizes LayoutSize(int axis) const override;

 protected:
  explicit AxisLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

 private:
  int mainAxis_;
};

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, AxisLayoutGroup> {
 public:
  HorizontalLayoutGroup() : Cloneable(0) {}
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, AxisLayoutGroup> {
 public:
  VerticalLayoutGroup() : Cloneable(1) {}
};

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void ArrangeChildren() override;
  LayoutSizes LayoutSize(int axis) const override;

 private:
  /// Columns and rows for `count` cells in the current width and height.
  Vector2Int Grid(int count) const;
};

class ContentSizeFitter : public Cloneable<ContentSizeFitter, LayoutController> {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void ResizeSelf() override;
};

}  // namespace engine
