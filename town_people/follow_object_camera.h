#pragma once
// FollowObjectCamera: the town camera's follower. So far the object it follows, which the town
// and its conversations switch between the hero, the cursor and the speaker; its motion comes
// with the town camera.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class FollowObjectCamera : public engine::Cloneable<FollowObjectCamera> {
 public:
  engine::Ref<engine::GameObject> followObject;

  /// Follows the object of `t`, when there is one.
  void FollowObject(engine::Transform* t) {
    if (t) followObject = &t->gameObject();
  }
};
