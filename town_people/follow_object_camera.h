#pragma once
// FollowObjectCamera: the town camera's follower. It chases an object (the avatar, or the cursor
// while building) once it leaves a dead zone, with critically damped smoothing, keeps an anchor
// point in view and the view inside the town's tile map, and lets one finger drag the view while
// the build camera is free. The town switches between two of them: one following the avatar, on
// the camera, and one on the camera's child "FollowDigitalCursor" following the cursor.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class Tilemap;
}

class FollowObjectCamera : public engine::Cloneable<FollowObjectCamera> {
 public:
  enum class CameraState : int { Follow };
  /// The area the view may show.
  struct Limits {
    float left = 0, right = 0, bottom = 0, top = 0;
  };

  /// The name of the instance that follows the cursor in the build modes.
  static constexpr const char* kCursorInstance = "FollowDigitalCursor";

  bool ignoreOnUI = false;
  engine::Ref<engine::Transform> cameraTransform;
  /// Smoothing time of the chase, in seconds.
  float followSpeed = 5;
  CameraState cameraState = CameraState::Follow;
  engine::Vector3 flexibleSize{4, 3, 1};
  /// The dead zone's width for the cursor-following instance, from the screen's shape.
  float flexibleX = 0;
  /// Kept at least 2 units inside the view.
  engine::Ref<engine::Transform> anchorPoint;
  engine::Ref<engine::GameObject> followObject;
  engine::Ref<engine::Tilemap> myMap;
  engine::Vector2 smoothing;
  /// The tag of the object chased while none is set.
  std::string tagName;
  engine::Vector2 additionalOffset, additionalOffsetCenter;

  /// Follows the object of `t`, when there is one.
  void FollowObject(engine::Transform* t) {
    if (t) followObject = &t->gameObject();
  }
  void SetPosition(engine::Vector2 pos);
  /// Where the camera stands this frame while chasing `obj`.
  [[nodiscard]] engine::Vector2 GetCameraPositionOnObject(engine::Transform& obj);
  [[nodiscard]] Limits GetLimitsOfTileMap() const;
  /// The dead zone's width for a screen: 11 × width / height, in whole numbers.
  [[nodiscard]] static float DeadZoneWidth(int screenWidth, int screenHeight) { return float(screenWidth * 11 / screenHeight); }

 protected:
  void Start() override;
  void Update() override;

 private:
  [[nodiscard]] bool IsCursorInstance() const { return gameObject().name == kCursorInstance; }
  void DragWithOneFinger();
};
