/*
 * Adjusts single objects from their own frame callbacks: what a class must remember or find is
 * fetched in Start and applied on later frames, and no state is shared between classes.
 */
#include "presentation/small_screen_behaviours.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/system/display.h"
#include "platform/util/random.h"

void CantFilp::Start() { localPos = transform().localPosition(); }

void CantFilp::Update() {
  const engine::Transform* parent = transform().parent();
  // lossyScale includes every ancestor, so a flip higher up counts. A local x of 2 under a scale
  // of -1 becomes -2, which lands on the original side.
  const bool mirrored = parent && parent->lossyScale().x < 0;
  transform().SetLocalPosition({mirrored ? -localPos.x : localPos.x, localPos.y, localPos.z});
}

void PixelPefectCanvas::Start() { pixelPerfectCamera = engine::FindObjectOfType<engine::PixelPerfectCamera>(); }

void PixelPefectCanvas::LateUpdate() {
  if (!pixelPerfectCamera) return;
  const auto* camera = pixelPerfectCamera->GetComponent<engine::Camera>();
  if (!camera) return;
  const engine::Vector2 snapped = camera->View().position();
  transform().SetPosition({snapped.x, snapped.y, camera->transform().position().z});
}

void Rotate::Update() {
  if (image) image->Rotate(-speed);
}

void WorldFitterToCamera::Update() {
  const float aspect = float(engine::Screen::width()) / float(engine::Screen::height());
  // 2400 by 1080 gives 2.222 / 1.777778, an x scale of 1.25.
  transform().SetLocalScale({aspect / 1.777778f, 1, 1});
}

void RandomizeAnimation::Start() {
  if (animator) animator->SetEnabled(false);
  StartCoroutine(StartLater());
}

engine::Coroutine RandomizeAnimation::StartLater() {
  co_await engine::WaitForSeconds(float(engine::Random::Range(0, 1)));
  if (animator) animator->SetEnabled(true);
  // Removes this component alone; the object and its animator stay.
  engine::Destroy(this);
}
