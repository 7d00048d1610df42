#pragma once
// The layout rectangle of a UI object: anchors in its parent's rectangle, a pivot, a size and
// the pivot's position relative to the anchors. It drives the object's Transform: the local
// position is always the anchored position placed in the parent's rectangle, and code that
// moves the Transform directly moves the anchored position with it.
#include <array>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace engine {

class RectTransform : public Cloneable<RectTransform> {
 public:
  enum class Axis { Horizontal, Vertical };

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  /// Sets the size along one axis, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Both sizes (shorthand for two SetSizeWithCurrentAnchors).
  void SetSize(Vector2 size);
  /// Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const { return anchoredPosition() - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }
  Vector2 offsetMax() const;
  /// Stretches over the whole parent with these margins.
  void Stretch(Vector2 offsetMin = {}, Vector2 offsetMax = {});

  /// The rectangle in local space: its origin is the pivot.
  Rect rect() const;
  /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;
  /// Whether a world point falls inside the rectangle.
  bool ContainsWorldPoint(Vector2 world) const;

  RectTransform* parentRect() const;

 protected:
  void Awake() override {
    if (!parentRect()) SyncFromTransform();  // outside any parent rectangle it stays where its object stands
    Apply();
  }
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  Vector2 AnchorReference() const;
  void SyncFromTransform() const;
  void Apply();
  /// My rectangle changed size or pivot: children placed in it follow.
  void GeometryChanged();
  void ParentGeometryChanged();
  void NotifyLayout(Transform* parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_;
  mutable Vector2 appliedLocal_{std::nanf(""), 0};  // the local position Apply last wrote
  Ref<GameObject> lastParent_;  // to tell its layout when this leaves it
};

}  // namespace engine
