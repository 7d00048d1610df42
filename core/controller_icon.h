#pragma once
// ControllerIcon: the key picture an InputHandler shows beside its control, and the press
// cycle that decides when the handler fires: a key already down when the icon appears must be
// let go first; a tap fires on release (an instant icon), a hold fires at 0.4 s (a hold icon,
// or an instant one whose handler is InstantOrHold).
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace engine
class InputHandler;

class ControllerIcon : public engine::Cloneable<ControllerIcon> {
 public:
  enum class InputStage { WaitingForRelease, WaitingForPress, CompleteCycle };
  enum class FollowType { None, FollowCenter, FollowUpperRight };

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> barFillUI;
  engine::Ref<engine::TextLabel> holdText;
  engine::SpritePtr oneClick, twoClick, L_Ckick, R_Ckick;
  float fillAmount = 0;
  bool isFilling = false;
  bool requiresHold = true;
  InputStage inputStage = InputStage::WaitingForRelease;
  engine::Ref<InputHandler> inputHandler;
  engine::Ref<engine::Transform> followTransform;
  engine::Ref<engine::RectTransform> followRectTransform;
  FollowType followType = FollowType::FollowCenter;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  std::vector<engine::Ref<engine::CanvasGroup>> parentCanvasGroup;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void FollowTransformCenter(engine::Transform* t, engine::Transform* parent);
  void FollowTransformUpperRight(engine::RectTransform* t, engine::Transform* parent);
  void SetAsInstant(bool hold);
  void ShowIcon();
  void HideIcon();
  void ConsiderHiding();
  void Press();
  void Release();
  void Launch();

 protected:
  void Start() override;
  void Update() override;

 private:
  void MoveToUpperRight();
};
