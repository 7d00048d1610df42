/*
 * The pointer events keep isEnter, and Update drags only while it is set.
 */
#include "presentation/content_handle.h"

#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/input/input_system.h"
#include "platform/ui/rect_transform.h"

ContentHandle::~ContentHandle() {
  // Another panel may have taken the static pointer since, and then it must stay.
  if (instance == this) instance = nullptr;
}

void ContentHandle::Start() {
  if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
}

void ContentHandle::OnPointerEnter(engine::PointerEventData&) {
  // Clears the flag of the panel entered before, even if its exit has not arrived, so one finger
  // does not drag two panels.
  if (instance && instance != this) instance->isEnter = false;
  instance = this;
  isEnter = true;
  engine::Debug::Log("进入");
}

void ContentHandle::OnPointerExit(engine::PointerEventData&) {
  isEnter = false;
  engine::Debug::Log("退出");
}

void ContentHandle::Update() {
  // Two fingers, or a mouse without touch, move nothing.
  if (isEnter && rectTransform && engine::Input::system().touchCount() == 1) {
    engine::Transform& moved = rectTransform->transform();
    const engine::Vector3 at = moved.localPosition();
    moved.SetLocalPosition({at.x, at.y + engine::Input::system().GetTouch(0).deltaPosition.y, at.z});
  }
  const engine::Vector2 pointer = engine::Input::mousePosition();
  lastPosition = {pointer.x, pointer.y, 0};
}
