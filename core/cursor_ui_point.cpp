/*
 * Starts from the cursor's world position and converts it to screen pixels only when the element's
 * root canvas is an overlay; a nested canvas defers to its root, whose render mode decides.
 */
#include "core/cursor_ui_point.h"

#include "core/digital_cursor.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

engine::Vector2 CursorPointFor(const engine::Component& uiElement) {
  if (!DigitalCursor::main) return {};
  engine::Vector3 cursor = DigitalCursor::main->transform().position();
  auto* canvas = uiElement.GetComponentInParent<engine::Canvas>();
  if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
  if (canvas && canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) {
    // Without a main camera the point stays in world units.
    if (engine::Camera* camera = engine::Camera::main()) cursor = camera->WorldToScreenPoint(cursor);
  }
  return {cursor.x, cursor.y};
}
