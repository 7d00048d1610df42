#pragma once
// Follow: keeps its object on another object's position plus an offset. While the target is
// missing or inactive it looks for an object with its backup tag once a second, and follows the
// first one found.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

class Follow : public engine::Cloneable<Follow> {
 public:
  engine::Ref<engine::Transform> follow;
  /// The tag of the object to follow when the target is missing; empty: never search.
  std::string backupTag;
  engine::Vector2 offset{};
  /// Seconds since the last search for the target.
  float time = 0;
  /// Follows after the frame's other updates, so a target moved this frame is met where it ends.
  bool doLateUpdate = true;

  /// Takes the first active object with the backup tag as the target; otherwise keeps the target.
  void FindFollowFromTag();

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  [[nodiscard]] bool TargetActive() const;
  void MoveToTarget();
};
