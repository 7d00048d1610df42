// The floating pop-ups' placement and copy.
#include "frontend/floating_pop_up.h"

#include <string>

#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace floating_pop_up {
namespace {

// Maps the cursor into the UI canvas's own coordinates and builds text pop-ups there, so a point
// from CursorOnCanvas can serve as the x and y of Create. The lookup here falls back to another
// canvas when the tagged object is missing or carries none, while Create insists on the tagged
// object and returns null without it.
engine::Canvas* UiCanvas() {
  if (engine::GameObject* tagged = engine::GameObject::FindWithTag("UI Canvas")) {
    if (auto* canvas = tagged->GetComponent<engine::Canvas>()) return canvas;
  }
  return engine::FindObjectOfType<engine::Canvas>();
}

}  // namespace

engine::Vector2 CursorOnCanvas() {
  engine::Canvas* canvas = UiCanvas();
  const engine::Vector3 cursor = DigitalCursor::main ? DigitalCursor::main->transform().position() : engine::Vector3{};
  // With no canvas the cursor's world x and y come back unconverted. With no DigitalCursor the
  // world origin stands in for the cursor.
  if (!canvas) return {cursor.x, cursor.y};
  const engine::Vector3 local = canvas->transform().InverseTransformPoint(cursor);
  return {local.x, local.y};
}

engine::GameObject* Create(const engine::GameObject& prefab, std::string_view text, float x, float y, float speed) {
  engine::GameObject* tagged = engine::GameObject::FindWithTag("UI Canvas");
  if (!tagged) return nullptr;
  engine::GameObject* popUp = engine::Instantiate(prefab, engine::Vector3::zero(), 0, &tagged->transform());
  if (auto* label = popUp->GetComponentInChildren<engine::TextLabel>(true)) label->SetText(std::string(text));
  // The position is anchored, so it counts relative to the canvas object the copy was just
  // parented to.
  if (auto* rect = popUp->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({x, y});
  if (auto* animator = popUp->GetComponentInChildren<engine::Animator>(true)) animator->speed = speed;
  if (LangaugeManager::main) LangaugeManager::main->SetFont(popUp->transform());
  return popUp;
}

}  // namespace floating_pop_up
