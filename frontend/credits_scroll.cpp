/*
 * Update moves the credits upward every frame, while a separate endless coroutine has the rows
 * rebuilt at its own slower pace.
 */
#include "frontend/credits_scroll.h"

#include "core/digital_cursor.h"
#include "frontend/credits.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input_system.h"

namespace {
bool Held() {
  using engine::KeyCode;
  const DigitalCursor* cursor = DigitalCursor::main;
  return engine::Input::GetKey(KeyCode::Space) || engine::Input::GetKey(KeyCode::Return) || engine::Input::GetMouseButton(0) ||
         engine::Input::GetMouseButton(1) || (cursor && (cursor->GetInputHold("confirm") || cursor->GetInputHold("cancel")));
}
}  // namespace

void CreditsScroll::Start() { StartCoroutine(Refresh()); }

engine::Coroutine CreditsScroll::Refresh() {
  for (;;) {
    co_await engine::WaitForSeconds(kRefreshSeconds);
    if (c) c->UpdateText();
  }
}

void CreditsScroll::Update() {
  float moving = speed;
  if (Held()) {
    // At speed 1, a hold begins at about 20 and reaches 34 after two seconds. Letting go resets
    // the gain, so the next hold starts from 20 again.
    exptendedSpeed += kHeldGain * engine::Time::deltaTime();
    moving = exptendedSpeed * speed;
  } else {
    exptendedSpeed = kHeldStart;
  }
  if (!credits) return;
  engine::Vector3 at = credits->position();
  at.y += moving * engine::Time::deltaTime();
  credits->SetPosition(at);
}
