#pragma once
// DigitalInputSelectOnButton: binds named logical buttons to a UI element or a sprite object,
// with the first button's key icon beside it.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class DigitalInputSelectOnButton : public engine::Cloneable<DigitalInputSelectOnButton> {
 public:
  enum class Type : int { UI = 0, Sprite = 1 };

  /// The enabled, registered components; the cursor refreshes their icons when the set changes.
  static inline std::vector<DigitalInputSelectOnButton*> all;

  Type type = Type::UI;
  /// Only the first gets an icon; every one triggers.
  std::vector<std::string> keyNames{"cancel"};
  bool confirmOnButtonPress = true;
  bool confirmOnButtonPressWhenSelected = true;
  bool showIcon = true;
  bool showIconWhenOnMouse = true;
  bool animated = false;
  bool escapeFromViewedObjectOnCancel = false;
  bool disabledDuringSpecialOrginization = false;
  /// Whether the cursor's ray fallback may land on this object.
  bool isRaycastable = false;
  // These only ask the cursor to select or follow the element, which its selection operations
  // do not do; scenes still author them.
  bool selectOnEnable = false;
  bool forceSelectIfNothingSelected = false;
  bool forceSelectIfLowerLayerIsSelectedd = false;
  bool selectOnButtonPress = false;
  bool selectOnButtonPressIfNothingSelected = false;
  bool selectFirstButtonNotThisElement = false;
  bool recenterOnB = false;
  bool disabledButton = false;
  engine::Ref<engine::GameObject> createdButton;
  engine::Ref<engine::Transform> buttonPosition;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void UpdateIcon();
  void RemoveSymbol();
  void RemoveSymbolAndDisable();
  void SelectMeOnCancel();

 protected:
  void OnEnable() override;
  void Start() override { UpdateIcon(); }
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Confirm();
};

/// Places the cursor at the selected control one frame after an element is enabled.
class DigitalCursorSelectOnEnable : public engine::Cloneable<DigitalCursorSelectOnEnable> {
 public:
  bool selectRightAway = false;

 protected:
  void OnEnable() override;

 private:
  engine::Coroutine PlaceAfterFrame();
};
