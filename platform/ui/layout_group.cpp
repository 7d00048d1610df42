// Row, column and grid layouts, content size fitting, and the sizes layouts read.
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace LayoutUtility {

// Inactive children take no room. ignoreLayout counts only while its LayoutElement is enabled.
bool TakesPart(const RectTransform& rect) {
  if (!rect.gameObject().activeInHierarchy()) return false;
  auto* element = rect.GetComponent<LayoutElement>();
  return !(element && element->enabled() && element->ignoreLayout);
}

// Works in rising priority: the current size as preferred, then the first enabled layout source in
// component order, which replaces all three values, then each non-negative value of an enabled
// LayoutElement.
LayoutSizes Sizes(const RectTransform& rect, int axis) {
  LayoutSizes sizes;
  float current = axis == 0 ? rect.rect().width : rect.rect().height;
  sizes.min = 0;
  sizes.preferred = current;
  for (const auto& c : rect.gameObject().components()) {
    if (auto* source = dynamic_cast<ILayoutSource*>(c.get()); source && c->enabled()) {
      sizes = source->LayoutSize(axis);
      break;
    }
  }
  if (auto* e = rect.GetComponent<LayoutElement>(); e && e->enabled()) {
    float min = axis == 0 ? e->minWidth : e->minHeight;
    float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
    float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (min >= 0) sizes.min = min;
    if (preferred >= 0) sizes.preferred = preferred;
    if (flexible >= 0) sizes.flexible = flexible;
  }
  // An override may lift the minimum above the preferred size: minimum 120 with preferred 80 gives
  // preferred 120.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

}  // namespace LayoutUtility

void LayoutElement::MarkParentDirty() {
  // The parent is marked because its layout is the one that reads this element's sizes.
  if (Transform* parent = transform().parent(); parent && Engine::running()) UiSystem::current().MarkLayoutDirty(*parent);
}

void LayoutController::SetDirty() {
  if (Engine::running()) UiSystem::current().MarkLayoutDirty(transform());
}

void LayoutController::OnDisable() {
  // A fitted rectangle changes its parent's layout when it stops being fitted.
  if (Transform* parent = transform().parent(); parent && Engine::running()) UiSystem::current().MarkLayoutDirty(*parent);
}

RectTransform& LayoutGroup::rect() const {
  auto* r = GetComponent<RectTransform>();
  return r ? *r : *gameObject().AddComponent<RectTransform>();
}

// Direct children only, in sibling order, which is the order they are arranged in.
std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform().children()) {
    auto* r = child->gameObject().GetComponent<RectTransform>();
    if (r && LayoutUtility::TakesPart(*r)) out.push_back(r);
  }
  return out;
}

// The offset runs right and down from the parent's top left corner to the child's. With both
// anchors on that corner the size delta is the size itself, and y is negated because it points up.
// Offset {10, 20}, size {100, 40} and a centred pivot give the position {60, -40}.
void LayoutGroup::Place(RectTransform& child, Vector2 offset, Vector2 size) {
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  Vector2 pivot = child.pivot();
  child.SetAnchoredPosition({offset.x + size.x * pivot.x, -offset.y - size.y * (1 - pivot.y)});
}

float LayoutGroup::AlignmentFactor(int axis) const {
  // The alignment value is read as a cell of a 3 by 3 table, row by row: 5 is column 2, row 1, so
  // the factors are 1 across and 0.5 down. Reordering the enum would break this.
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;  // 0 left/top, 0.5 middle, 1 right/bottom
}

// Adds sizes up along the main axis and takes the largest across it. Children preferring 50 and
// 70, with spacing 10 and padding 5 on each side, give 140 along and, for the same sizes, 80
// across. The flexible size stays 0.
LayoutSizes AxisLayoutGroup::LayoutSize(int axis) const {
  LayoutSizes total;
  auto children = Children();
  float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  for (RectTransform* c : children) {
    LayoutSizes s = LayoutUtility::Sizes(*c, axis);
    if (axis == mainAxis_) {
      total.min += s.min;
      total.preferred += s.preferred;
    } else {
      total.min = std::max(total.min, s.min);
      total.preferred = std::max(total.preferred, s.preferred);
    }
  }
  if (axis == mainAxis_ && children.size() > 1) {
    total.min += spacing * float(children.size() - 1);
    total.preferred += spacing * float(children.size() - 1);
  }
  total.min += pad;
  total.preferred += pad;
  return total;
}

void AxisLayoutGroup::ArrangeChildren() {
  auto children = Children();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  Rect area = rect().rect();
  Vector2 inner{area.width - padding.left - padding.right, area.height - padding.top - padding.bottom};
  int cross = 1 - mainAxis_;
  bool controlMain = mainAxis_ == 0 ? childControlWidth : childControlHeight;
  bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
  bool expandMain = mainAxis_ == 0 ? childForceExpandWidth : childForceExpandHeight;
  bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;  // only for controlled sizes
  float innerMain = mainAxis_ == 0 ? inner.x : inner.y;
  float innerCross = cross == 0 ? inner.x : inner.y;

  std::vector<float> mainSizes;
  float used = 0, flexibleTotal = 0;
  for (RectTransform* c : children) {
    LayoutSizes s = LayoutUtility::Sizes(*c, mainAxis_);
    float size = controlMain ? s.preferred : (mainAxis_ == 0 ? c->rect().width : c->rect().height);
    // Forced expansion gives every controlled child a weight of at least 1. Uncontrolled children
    // weigh 0 and keep their size.
    float flexible = controlMain ? (expandMain ? std::max(s.flexible, 1.0f) : s.flexible) : 0;
    mainSizes.push_back(size);
    used += size;
    flexibleTotal += flexible;
  }
  if (!children.empty()) used += spacing * float(children.size() - 1);
  float spare = innerMain - used;
  // Spare room is shared by weight: 300 inside, children of 50 and 100 and spacing 10 leave 140,
  // which weights 1 and 3 split into 35 and 105. A positive total implies controlled sizes, so the
  // loop needn't check that again.
  if (spare > 0 && flexibleTotal > 0) {
    for (size_t i = 0; i < children.size(); ++i) {
      LayoutSizes s = LayoutUtility::Sizes(*children[i], mainAxis_);
      float flexible = expandMain ? std::max(s.flexible, 1.0f) : s.flexible;
      mainSizes[i] += spare * flexible / flexibleTotal;
    }
    // The room is now handed out, so the alignment below must not shift the children by it as
    // well.
    spare = 0;
  }
  // When the children overflow, the negative spare counts as 0: they start at the padding and run
  // past the far edge.
  float pos = (mainAxis_ == 0 ? padding.left : padding.top) + std::max(spare, 0.0f) * AlignmentFactor(mainAxis_);
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& c = *children[i];
    float crossSize = cross == 0 ? c.rect().width : c.rect().height;
    if (controlCross && expandCross) {
      crossSize = innerCross;  // whatever the child would like (measuring a text is costly)
    } else if (controlCross) {
      LayoutSizes s = LayoutUtility::Sizes(c, cross);
      // A flexible child fills the cross axis; others get their preferred size, cut to the room
      // inside the padding.
      crossSize = s.flexible > 0 ? innerCross : std::min(s.preferred, innerCross);
    }
    float crossPos = (cross == 0 ? padding.left : padding.top) + (innerCross - crossSize) * AlignmentFactor(cross);
    Vector2 offset = mainAxis_ == 0 ? Vector2{pos, crossPos} : Vector2{crossPos, pos};
    Vector2 size = mainAxis_ == 0 ? Vector2{mainSizes[i], crossSize} : Vector2{crossSize, mainSizes[i]};
    Place(c, offset, size);
    pos += mainSizes[i] + spacing;
  }
}

// Returns columns in x and rows in y. Both are at least 1 unless there are no children, so
// ArrangeChildren can divide by them once it has ruled out zero.
Vector2Int GridLayoutGroup::Grid(int count) const {
  if (count == 0) return {0, 0};
  Rect area = rect().rect();
  int columns = 1, rows = 1;
  auto fit = [](float space, float cell, float gap) {
    // n cells need n * cell + (n - 1) * gap, hence the gap added to the space: 320 wide with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that
    // just fits.
    return std::max(1, int(std::floor((space + gap + 0.001f) / (cell + gap))));
  };
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    // Rounds up so that a part-filled row counts: 7 children in 3 columns make 3 rows.
    rows = (count + columns - 1) / columns;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = (count + rows - 1) / rows;
  } else if (startAxis == Axis::Horizontal) {
    // Capped at the child count so that alignment works on the columns in use: 2 children where 5
    // would fit are centred as 2.
    columns = std::min(count, fit(area.width - padding.left - padding.right, cellSize.x, spacing.x));
    rows = (count + columns - 1) / columns;
  } else {
    rows = std::min(count, fit(area.height - padding.top - padding.bottom, cellSize.y, spacing.y));
    columns = (count + rows - 1) / rows;
  }
  return {columns, rows};
}

LayoutSizes GridLayoutGroup::LayoutSize(int axis) const {
  // Without a fixed count the grid is fitted to the current rectangle, so the size reported
  // depends on the present width or height.
  Vector2Int grid = Grid(static_cast<int>(Children().size()));
  int n = axis == 0 ? grid.x : grid.y;
  float cell = axis == 0 ? cellSize.x : cellSize.y;
  float gap = axis == 0 ? spacing.x : spacing.y;
  float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  float size = pad + (n > 0 ? n * cell + (n - 1) * gap : 0);
  return {size, size, 0};
}

void GridLayoutGroup::ArrangeChildren() {
  auto children = Children();
  Vector2Int grid = Grid(static_cast<int>(children.size()));
  if (grid.x == 0) return;
  Rect area = rect().rect();
  Vector2 used{grid.x * cellSize.x + (grid.x - 1) * spacing.x, grid.y * cellSize.y + (grid.y - 1) * spacing.y};
  Vector2 start{padding.left + std::max(0.0f, area.width - padding.left - padding.right - used.x) * AlignmentFactor(0),
                padding.top + std::max(0.0f, area.height - padding.top - padding.bottom - used.y) * AlignmentFactor(1)};
  bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (size_t i = 0; i < children.size(); ++i) {
    int index = static_cast<int>(i);
    // Child index 4 lands in column 1, row 1 when filling rows of 3, and in column 2, row 0 when
    // filling columns of 2. The start corner then mirrors the result: from the right, column 0 of
    // 3 becomes 2.
    int column = startAxis == Axis::Horizontal ? index % grid.x : index / grid.y;
    int row = startAxis == Axis::Horizontal ? index / grid.x : index % grid.y;
    if (fromRight) column = grid.x - 1 - column;
    if (fromBottom) row = grid.y - 1 - row;
    Place(*children[i], {start.x + column * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)}, cellSize);
  }
}

void ContentSizeFitter::ResizeSelf() {
  auto* r = GetComponent<RectTransform>();
  if (!r) return;
  // Width is settled before height is read, so content whose height depends on its width is
  // measured at the new width.
  for (int axis = 0; axis < 2; ++axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) continue;
    LayoutSizes s = LayoutUtility::Sizes(*r, axis);
    r->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                 mode == FitMode::MinSize ? s.min : s.preferred);
  }
}

}  // namespace engine
