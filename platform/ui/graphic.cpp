// Graphics joining their canvas, and the ray test they share.
#include "platform/ui/graphic.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// Adds the rectangle when the object has none, so callers need no null check.
RectTransform& Graphic::rectTransform() const {
  auto* rect = GetComponent<RectTransform>();
  return rect ? *rect : *gameObject().AddComponent<RectTransform>();
}

bool Graphic::Raycast(Vector2 worldPoint) const {
  return rectTransform().ContainsWorldPoint(worldPoint) && RectMask2D::AllowsPoint(gameObject(), worldPoint);
}

Color Graphic::drawColor() const {
  Color c = color * tint;
  c.a *= CanvasGroup::Alpha(gameObject());
  return c;
}

// canvas_ records whose list holds this pointer, so Unregister can take it out of that list even
// after the object has moved under another parent.
void Graphic::Register() {
  canvas_ = GetComponentInParent<Canvas>();
  if (canvas_) canvas_->graphics_.push_back(this);
}

void Graphic::Unregister() {
  if (canvas_) std::erase(canvas_->graphics_, this);
  canvas_ = nullptr;
}

void Graphic::OnEnable() {
  rectTransform();
  Register();
}

void Graphic::OnDisable() { Unregister(); }

void Graphic::OnTransformParentChanged() {
  if (!isActiveAndEnabled()) return;
  // Must come before Register, which overwrites canvas_ and would leave a stale pointer in the old
  // canvas's list.
  Unregister();
  Register();
}

// The walk starts at the object itself, so its own mask counts too. Nested masks must all contain
// the point; a mask without a rectangle blocks nothing.
bool RectMask2D::AllowsPoint(const GameObject& object, Vector2 worldPoint) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    auto* mask = t->gameObject().GetComponent<RectMask2D>();
    if (!mask || !mask->enabled()) continue;
    auto* rect = t->gameObject().GetComponent<RectTransform>();
    if (rect && !rect->ContainsWorldPoint(worldPoint)) return false;
  }
  return true;
}

}  // namespace engine
