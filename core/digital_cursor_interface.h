#pragma once
// DigitalCursorInterface: a UI panel driven with the pad through the interface's selection.
// While enabled it is the cursor's panel (the most recently enabled one wins): it switches off
// the other panels' canvas groups, keeps its controls with a default one, restores the last
// selection when enabled again, scrolls its bar with the stick, and replaces the interface's
// own directional navigation by a band cast from the selected control.
//
// NavMoveCapturer sits on every control of a panel and relays its directional moves.
#include <array>
#include <string>
#include <vector>

#include "core/custom_input_handler.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_event.h"

namespace engine {
class AxisEventData;
class CanvasGroup;
class GameObject;
class Scrollbar;
class Selectable;
class Transform;
}  // namespace engine

class DigitalCursorInterface : public engine::Cloneable<DigitalCursorInterface> {
 public:
  engine::UiEvent<> OnEnableInterface;
  engine::UiEvent<> OnCloseInterface;
  engine::UiEvent<> OnCancelInput;

  /// The enabled panels, the most recently enabled first.
  [[nodiscard]] static std::vector<engine::Ref<DigitalCursorInterface>>& digitalCursorInterfaces();

  engine::Ref<engine::CanvasGroup> canvasGroup;
  std::vector<engine::Ref<engine::Selectable>> selectables;
  std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;
  /// The control last selected inside the panel, selected again at the next enabling.
  engine::Ref<engine::Transform> previousSelectable;
  /// Selected when nothing in the panel is; the first eligible control when unset.
  engine::Ref<engine::Selectable> defaultSelectable;
  engine::Ref<engine::Scrollbar> scrollbar;
  bool showCursor = true;
  bool disablesCanvasGroups = true;
  bool navRaycastOverride = true;
  bool firstFrame = true;
  float timeSinceLastGet = 0;

  static constexpr float kRefreshSeconds = 0.1f;

  /// The panel's step while the cursor is locked to it.
  void Interact();
  /// The nearest eligible control to a world point (the earlier on a tie), or null.
  [[nodiscard]] engine::Selectable* GetClosestSelectable(engine::Vector2 point);
  /// Refreshes the controls at most every 0.1 s of frame time spent in calls.
  void GetSelectables();
  void FoceGetSelectables();
  /// The band search for a directional move received by `origin`.
  void OnMove(engine::AxisEventData& eventData, engine::Selectable& origin);
  void Toggle() { Toggle(!enabled()); }
  void Toggle(bool toggle);
  void SetCursorVisiblity(bool toggle) { showCursor = toggle; }
  void SelectGameWorld(engine::GameObject* x);
  void FoceSelectElement();
  [[nodiscard]] bool IsEnabling() const { return firstFrame; }

  /// Whether `parentObject` is a proper ancestor of `childObject`.
  [[nodiscard]] static bool IsParent(const engine::Transform* parentObject, const engine::Transform* childObject);
  /// The axis-aligned box of the points: top-left, bottom-left, bottom-right, top-right, z 0.
  [[nodiscard]] static std::array<engine::Vector3, 4> CalculateBoundingBox(const std::array<engine::Vector3, 4>& corners);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  [[nodiscard]] bool Inside(const engine::GameObject* object) const;
  void ToggleOtherCanvasGroups(bool toggle);
  /// Records the scene's canvas groups and the controls, and switches the other panels off.
  bool SetUp();
  void Capture(engine::Selectable& selectable);
};

class NavMoveCapturer : public engine::Cloneable<NavMoveCapturer, CustomInputHandler>, public engine::IMoveHandler {
 public:
  engine::Ref<DigitalCursorInterface> cursorInterface;

  void OnMove(engine::AxisEventData& eventData) override;
  /// "contextualaction" clicks the secondary buttons (navigation none) in the control.
  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
};
