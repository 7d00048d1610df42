// PopUp: held inside the canvas, the lower bound of each axis applied first.
#include "frontend/pop_up.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

void PopUp::Start() {
  canvas = GetComponentInParent<engine::Canvas>();
  if (canvas) canvasRect = canvas->GetComponent<engine::RectTransform>();
  rect = GetComponent<engine::RectTransform>();
  if (engine::Transform* parent = transform().parent()) parentRect = parent->gameObject().GetComponent<engine::RectTransform>();
  if (!parentRect) parentRect = rect;
  if (parentRect) parentRect->SetAnchoredPosition({0, 600});
}

void PopUp::KeepFullyOnScreen() {
  if (!canvasRect || !rect || !parentRect) return;
  const engine::Vector2 canvasSize = canvasRect->rect().size();
  const engine::Vector2 size = rect->rect().size();
  const float maxX = (canvasSize.x - size.x) / 2;
  const float maxY = (canvasSize.y - size.y) / 2;
  engine::Vector2 at = parentRect->anchoredPosition();
  // Lower bound first: a box wider than the canvas ends at the upper bound's side.
  at.x = std::min(std::max(at.x, -maxX), maxX);
  at.y = std::min(std::max(at.y, -maxY), maxY);
  parentRect->SetAnchoredPosition(at);
}
