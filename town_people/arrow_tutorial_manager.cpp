/*
 * Keeps one shared arrow on a screen element: PointArrow sets the target and shows the arrow, and
 * Update places it again each frame, so it follows a moving target.
 */
#include "town_people/arrow_tutorial_manager.h"

#include "platform/core/object_registry.h"

void ArrowTutorialManager::Awake() {
  // A second copy destroys itself and leaves instance with the first.
  if (instance && instance != this) {
    engine::Destroy(this);
    return;
  }
  instance = this;
}

void ArrowTutorialManager::PointArrow(engine::RectTransform* t) {
  target = t;
  if (arrow) arrow->SetActive(true);
}

void ArrowTutorialManager::HideArrow() {
  if (arrow) arrow->SetActive(false);
}

void ArrowTutorialManager::Update() {
  if (!target || !arrow) return;
  const auto corners = target->GetWorldCorners();
  // Corners 1 and 2 are the ends of the top edge: with x at 100 and 300, the arrow lands at x 200.
  arrow->transform().SetPosition((corners[1] + corners[2]) * 0.5f);
  arrow->transform().SetRotationZ(0);
}
