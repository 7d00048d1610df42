#pragma once
// ContextControlsDisplay: the hint bar shown while playing with a pad. Each row is one or more
// button pictures and a localised text ("cpExamine", ...). The bar decides nothing: the
// cursor's hint update says which rows should be there; the bar keeps every text and every
// button in at most one row, orders rows by button and takes pictures from the cursor's icon set.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

class ContextControlsDisplay : public engine::Cloneable<ContextControlsDisplay> {
 public:
  struct SavedControl {
    std::vector<std::string> buttonNames;
    std::string text;
    engine::Ref<engine::Transform> contextControl;
  };

  static inline ContextControlsDisplay* main = nullptr;

  /// One row: a layout whose last child is its text label.
  engine::Ref<engine::GameObject> contextControlPrefab;
  /// One button picture (a UI image).
  engine::Ref<engine::GameObject> contextControlImagePrefab;
  std::vector<SavedControl> savedControls;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  void ShowControl(const std::string& buttonName, const std::string& text);
  void ShowControl(const std::vector<std::string>& buttonNames, const std::string& text);
  void ClearControl(const std::string& buttonName) { ClearControl(buttonName, ""); }
  void ClearControl(const std::string& buttonName, std::string_view excludedKey);
  void ClearAllControls();
  void SetShow(bool show);
  void AddControlImage(const engine::SpritePtr& sprite, engine::Transform& parent);
  void RemoveControlImage(const engine::SpritePtr& sprite, engine::Transform& parent);
  [[nodiscard]] static int GetSortKey(std::string_view key);
  /// The cursor action whose picture a hint button shows ("a" shows "confirm"), or "".
  [[nodiscard]] static std::string_view ActionForButton(std::string_view buttonName);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OrderControls();
  void ApplyFont();
  [[nodiscard]] static engine::SpritePtr GetSprite(std::string_view buttonName);

  int languageSubscription_ = 0;
};
