#pragma once
// Position, z rotation and scale of a scene object, in a parent-child hierarchy.
//
// The game is 2D: the world transform is an affine map of the plane built from each level's
// position, z rotation and x/y scale; z positions add up along the chain. Rotations about x and
// y are kept and reported but do not enter the maths.
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

class GameObject;

class Transform : public Object {
 public:
  explicit Transform(GameObject& owner);
  ~Transform() override;
  Transform(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 local);

  /// World Euler angles; z is reported in [0, 360).
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 world);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(Vector3 local);
  /// Shorthands for the one rotation the 2D maths uses.
  float rotationZ() const { return eulerAngles().z; }
  void SetRotationZ(float degrees);
  void Rotate(float degreesZ);

  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale);
  /// The product of the scales along the chain.
  Vector3 lossyScale() const;

  Vector3 right() const { return TransformDirection({1, 0, 0}); }
  Vector3 up() const { return TransformDirection({0, 1, 0}); }
  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  /// A direction turned by the world rotation (scale ignored).
  Vector3 TransformDirection(Vector3 local) const;
  Vector3 InverseTransformDirection(Vector3 world) const;

  Transform* parent() const { return parent_; }
  /// Re-parents; by default keeps the world position, rotation and scale.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root();
  bool IsChildOf(const Transform& ancestor) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;

  /// Grows whenever any transform anywhere changes: a cache of world positions is valid
  /// while this stays the same.
  static uint64_t ChangeEpoch();

  /// Learns which watched transforms went stale (they or an ancestor changed), so that a cache
  /// of world placement (the physics index) refreshes only what moved. One per engine.
  class ChangeObserver {
   public:
    virtual void OnWatchedTransformChanged(Transform& changed) = 0;

   protected:
    ~ChangeObserver() = default;
  };
  static void SetChangeObserver(ChangeObserver* observer);
  /// Counted: the observer hears of this transform while anyone watches it.
  void AddWatcher() { ++watchers_; }
  void RemoveWatcher() { --watchers_; }

 private:
  struct Affine {  // x' = a*x + b*y + tx ; y' = c*x + d*y + ty ; z' = z + tz
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    Vector3 Apply(Vector3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, p.z + tz}; }
  };
  const Affine& World() const;
  Affine Local() const;
  float WorldRotationZ() const;
  void MarkChanged();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::one();
  mutable Affine world_;
  mutable bool worldDirty_ = true;
  int watchers_ = 0;
};

}  // namespace engine
