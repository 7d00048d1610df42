/*
 * Runs a small press cycle and keeps the icon's look in step with its handler and its target.
 * Press starts the fill, Update grows it and fires a hold, and Release fires a tap; both go
 * through Launch, which lets one through per cycle. inputStage goes from WaitingForRelease to
 * WaitingForPress to CompleteCycle, and a firing puts it back to WaitingForRelease until the key
 * is let go.
 */
#include "core/controller_icon.h"

#include <algorithm>

#include "core/digital_cursor.h"
#include "core/input_handler.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace {
constexpr float kFillPerSecond = 3.0f;
constexpr float kTapFill = 1.0f;   // a release up to 1/3 s in is a tap
constexpr float kHoldFill = 1.2f;  // a hold fires at 0.4 s
}  // namespace

void ControllerIcon::Start() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (barFillUI && image) barFillUI->sprite = image->sprite;
  if (!requiresHold && holdText) {
    engine::Destroy(&holdText->gameObject());
    holdText = nullptr;
  }
}

void ControllerIcon::FollowTransformCenter(engine::Transform* t, engine::Transform* parent) {
  followTransform = t;
  followType = FollowType::FollowCenter;
  if (parent) transform().SetParent(parent);
  if (t) transform().SetPosition(t->position());
}

void ControllerIcon::FollowTransformUpperRight(engine::RectTransform* t, engine::Transform* parent) {
  // A null target leaves the former one in force, whereas FollowTransformCenter stores the null
  // and so stops the following.
  if (!t) return;
  followTransform = &t->transform();
  followRectTransform = t;
  followType = FollowType::FollowUpperRight;
  if (parent) transform().SetParent(parent, true);
  MoveToUpperRight();
}

void ControllerIcon::MoveToUpperRight() {
  if (followRectTransform) transform().SetPosition(followRectTransform->GetWorldCorners()[2]);
}

// The bar goes whatever `hold` is; the flag alone decides whether the icon still waits for a hold,
// so true gives a hold icon without a bar.
void ControllerIcon::SetAsInstant(bool hold) {
  requiresHold = hold;
  if (barFillUI) {
    engine::Destroy(&barFillUI->gameObject());
    barFillUI = nullptr;
  }
}

void ControllerIcon::ShowIcon() {
  if (image) {
    // The null test matters: an image without a sprite would otherwise match an unset L_Ckick and
    // be given oneClick.
    if (L_Ckick && image->sprite == L_Ckick) image->sprite = oneClick;
    if (R_Ckick && image->sprite == R_Ckick) image->sprite = twoClick;
    image->SetEnabled(true);
  }
  if (barFillUI) barFillUI->SetEnabled(true);
  if (holdText) holdText->SetEnabled(true);
}

void ControllerIcon::HideIcon() {
  if (image) image->SetEnabled(false);
  if (barFillUI) barFillUI->SetEnabled(false);
  if (holdText) holdText->SetEnabled(false);
}

void ControllerIcon::ConsiderHiding() {
  if (!inputHandler) return;
  bool cursorStyle = DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor;
  if (inputHandler->showIcon == InputHandler::ShowIcon::Never ||
      (inputHandler->showIcon == InputHandler::ShowIcon::ControllerOnly && cursorStyle)) {
    HideIcon();
  } else {
    ShowIcon();
  }
}

void ControllerIcon::Press() {
  if (inputStage != InputStage::WaitingForPress) return;
  inputStage = InputStage::CompleteCycle;
  isFilling = true;
}

void ControllerIcon::Release() {
  // Launch must come before the stage is reset below, as it fires only in CompleteCycle. Let go at
  // 0.2 s, the fill is about 0.6 and a tap fires; let go at 0.5 s, it is about 1.5 and no tap
  // follows the hold.
  if (!requiresHold && fillAmount <= kTapFill) Launch();
  if (inputStage == InputStage::WaitingForRelease || inputStage == InputStage::CompleteCycle) {
    inputStage = InputStage::WaitingForPress;
  }
  isFilling = false;
}

void ControllerIcon::Launch() {
  if (inputStage != InputStage::CompleteCycle) return;
  // Set before the handler runs: Update calls Launch on each frame past the hold limit, and this
  // stops every call after the first.
  inputStage = InputStage::WaitingForRelease;
  if (inputHandler) inputHandler->Launch();
}

void ControllerIcon::Update() {
  ConsiderHiding();

  if (canvasGroup && !parentCanvasGroup.empty()) {
    float alpha = 1;
    // The most transparent parent wins: groups at 1, 0.5 and 0.8 give 0.5, and destroyed ones are
    // skipped.
    for (const auto& group : parentCanvasGroup) {
      if (group) alpha = std::min(alpha, group->alpha);
    }
    canvasGroup->alpha = alpha;
  } else if (spriteRenderer) {
    if (canvasGroup) {
      canvasGroup->alpha = spriteRenderer->color.a;
    } else if (image) {
      image->color.a = spriteRenderer->color.a;
    }
  }

  if (followTransform) {
    if (followType == FollowType::FollowCenter) {
      transform().SetPosition(followTransform->position());
    } else if (followType == FollowType::FollowUpperRight && followRectTransform) {
      MoveToUpperRight();
    }
    transform().SetLocalScale(engine::Vector3::one());
  }

  if (isFilling) {
    fillAmount += kFillPerSecond * engine::Time::deltaTime();
    if (fillAmount >= kHoldFill &&
        (requiresHold || (inputHandler && inputHandler->pressType == InputHandler::PressType::InstantOrHold))) {
      Launch();
    }
  } else {
    fillAmount = 0;
  }
  if (barFillUI) barFillUI->SetFillAmount(std::clamp(fillAmount, 0.0f, 1.0f));
}
