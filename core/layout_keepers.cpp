/*
 * Reapplies a position, sibling order or transparency on every frame, so changes made elsewhere in
 * between are overwritten. Where a component has a Start, it captures the place or component that
 * its later updates use. PositionEvent differs: it watches a height and acts once.
 */
#include "core/layout_keepers.h"

#include <algorithm>

#include "combat/player.h"
#include "core/singleton.h"
#include "heroes/character.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "run/game_manager.h"

void StayOnScreen::Start() { storedLocalPosition = transform().localPosition(); }

void StayOnScreen::Update() {
  // Start from the own place every frame, so the object returns as soon as it fits.
  transform().SetLocalPosition(storedLocalPosition);
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector3 viewport = camera->WorldToViewportPoint(transform().position());
  isOnScreen = true;
  // With the default bounds, a viewport x of 1.2 becomes 1 and isOnScreen turns false; a value
  // exactly on a bound counts as inside.
  auto clamp = [this](float& value, float low, float high) {
    if (value < low) {
      value = low;
      isOnScreen = false;
    } else if (value > high) {
      value = high;
      isOnScreen = false;
    }
  };
  clamp(viewport.x, bounds[0], bounds[1]);
  clamp(viewport.y, bounds[2], bounds[3]);
  // Only x and y were clamped, so the viewport depth goes back as it was read.
  transform().SetPosition(camera->ViewportToWorldPoint(viewport));
}

void SetYPosition::Update() {
  const GameManager* run = GameManager::main;
  const Player* player = run ? run->player.get() : nullptr;
  const Character* hero = player ? player->chosenCharacter.get() : nullptr;
  if (!hero) return;
  const int costume = Singleton::Instance ? Singleton::Instance->costumeNumber : 0;
  // A costume number outside the hero's list gives height 0.
  const float height = costume >= 0 && size_t(costume) < hero->yAdjustment.size() ? hero->yAdjustment[size_t(costume)] : 0.0f;
  engine::Vector3 local = transform().localPosition();
  local.y = height;
  transform().SetLocalPosition(local);
}

void KeepYPosition::Start() { yPosition = transform().position().y; }

void KeepYPosition::LateUpdate() {
  engine::Vector3 position = transform().position();
  // World x and z are written back as read, so the object can still move sideways.
  position.y = yPosition;
  transform().SetPosition(position);
}

void KeepAsLastSibling::Update() { transform().SetAsLastSibling(); }

void MatchCanvasGroupAlpha::Start() { myCanvasGroup = GetComponent<engine::CanvasGroup>(); }

void MatchCanvasGroupAlpha::Update() {
  if (canvasGroup && myCanvasGroup) myCanvasGroup->alpha = canvasGroup->alpha;
}

void PositionEvent::Update() {
  if (!destination || eventType != EventType::ifYisGreaterThanDestination) return;
  // Equal heights do not fire. Turning off afterwards keeps the event from repeating on each later
  // frame above the mark.
  if (transform().position().y > destination->position().y) {
    onPositionEvent.Invoke();
    SetEnabled(false);
  }
}
