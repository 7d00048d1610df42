#pragma once
// DigitalCursor: the one cursor of the game, kept across scenes. It stands for the player's
// pointing whatever the device: it follows the first touch that is not on an interface button
// (on a desktop the held mouse is touch 0; the bare pointer is never followed) and is moved by
// the game pad. Every frame it runs the whole input pipeline in a fixed order (see Update) and
// ends with the dispatch: the handlers under it hear that the cursor arrived, stays or left,
// and every logical button queued this frame.
//
// The logical buttons ("confirm", "cancel", "contextMenu", ...) come from the pad's action map
// "Gameplay" as press / hold / release listeners kept in one queue, trimmed after every frame.
//
// The cursor's work is split by concern over several sources: digital_cursor.cpp (lifecycle and
// the frame), _buttons (the listener queue), _dispatch (what lies under the cursor),
// _movement (control styles, touch and pad movement), _moves (grid and panel stepping),
// _icons (button pictures and the hint bar's contents).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace engine {
class GameObject;
class GraphicRaycaster;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine
class Controller;
class CustomInputHandler;
class DigitalCursorInterface;

class DigitalCursor : public engine::Cloneable<DigitalCursor> {
 public:
  enum class ControlStyle { cursor, controller };
  enum class VectorType { either, free, locked };

  struct InputListener {
    enum class Type { press, release, hold };
    std::string name;
    Type type = Type::press;
  };

  /// One picture of an icon set, by logical button name.
  struct ButtonImage {
    std::string name;
    engine::SpritePtr sprite;
  };
  /// One icon set: touch and mouse (set 0) or one kind of pad.
  struct ControllerImage {
    std::string controlName;
    std::vector<ButtonImage> buttonImages;
  };

  /// The playing area of a run.
  struct Limits {
    float xMin, xMax, yMin, yMax;
  };

  DigitalCursor();
  DigitalCursor(const DigitalCursor& other);
  ~DigitalCursor() override;

  static inline DigitalCursor* main = nullptr;

  // --- Dispatch ------------------------------------------------------------------------------
  std::vector<engine::Ref<CustomInputHandler>> lastUpdateHoveringObjects;
  std::vector<engine::Ref<engine::GraphicRaycaster>> graphicRaycasters;
  /// While true, "confirm" does not click the interface's selected control.
  bool currentlyLockedToUI = false;
  /// The interface panel the cursor is attached to, if any.
  engine::Ref<DigitalCursorInterface> digitalCursorInterface;

  void GetInteractionEvents();
  [[nodiscard]] bool OverUI();
  [[nodiscard]] bool NoUIElements() const;
  [[nodiscard]] engine::GameObject* GetCurrentUITop();
  [[nodiscard]] std::vector<engine::GameObject*> ObjsHere() const;
  /// Whether the first handler found at the last dispatch sits on a status icon.
  [[nodiscard]] bool IsHoveringOnStatusEffect() const;
  void ConsiderFindingGraphicsRaycasters();

  // --- Logical buttons -----------------------------------------------------------------------
  std::unique_ptr<Controller> controller;
  std::vector<InputListener> inputListeners;
  /// Stick deflection beyond which a direction counts.
  float senstivity = 0.1f;
  /// Pacing of stick steps, seconds.
  float timeOut = 0.02f;
  float currentTimeOut = 0;

  engine::Vector2 moveFreeVector() const { return moveFreeVector_; }
  engine::Vector2 moveLockVector() const { return moveLockVector_; }
  [[nodiscard]] bool GetInputDown(std::string_view inputName) const;
  [[nodiscard]] bool GetInputHold(std::string_view inputName) const;
  [[nodiscard]] bool GetInputRelease(std::string_view inputName) const;
  void NewButton(std::string_view keyName, InputListener::Type type);
  void RemoveListenersForButton(std::string_view name);
  /// (Re)assigns the logical names to the actions, following the A/B and X/Y swap options.
  void ResetButtons();
  [[nodiscard]] engine::Vector2 GetHighestVector(VectorType vectorType, float sensitivity) const;
  /// Presses live one frame, a release takes its whole button with it; run after every frame.
  void TrimListeners();

  // --- Movement and control styles -----------------------------------------------------------
  ControlStyle controlStyle = ControlStyle::cursor;
  /// The cursor's x and y in world units as last settled.
  engine::Vector2 currentPosition;
  static constexpr Limits limits{-9.75f, 9.75f, -5.5f, 5.7f};
  float freeSpeed = 3;
  float stickDeadZone = 0.2f;
  engine::Vector3 gameWorldDestinationPosition;
  engine::Ref<engine::Transform> gameWorldDestinationTransform;
  engine::Ref<engine::Transform> followObject;
  bool canChangeController = true;
  bool fakeController = false;
  engine::Vector3 deltaTouchPosition;
  bool isDeltaTouch = false;
  bool isLockedToDigitalCursorInterface = false;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::GameObject> UIObjectSelected;
  engine::Ref<engine::GameObject> worldObjectSelected;
  /// Nothing hides the cursor; windows still ask.
  bool isHidden = false;
  bool isEscapable = false;

  void ToggleControlStyle();
  void SwitchToController();
  void MoveCursorToMouse();
  void UpdateToMousePosition();
  void MoveCursorToController();
  [[nodiscard]] static bool isOverButton(engine::Vector2 touchPosition);
  void MoveToPositionInBackpack();
  void SetGameWorldDestinationTransform(engine::Transform* t);
  static void MoveToGameWorldElement(engine::Transform* t);
  void MoveToItem(engine::Transform* t);

  // Selection and following requests from screens and windows: the cursor leaves selection to
  // the interface, so these do nothing; callers keep calling them.
  void Show() {}
  void Hide() {}
  void ToggleSprite(bool) {}
  void FollowGameElement(engine::Transform*, bool) {}
  void ClearFollow() {}
  void EnterFreeMoveOnly(engine::Transform*) {}
  void SelectUIElement(engine::GameObject*) {}
  void ClearUIElement() {}
  void SelectPreviousUIElement() {}
  void SetPosition(float, float) {}
  void SelectDemandedElementAfterRemove() {}
  void SelectUIElementIfNothingSelected(engine::GameObject*) {}
  void SelectClosestSelectableInElement(engine::Transform*) {}
  void SelectFirstSelectableInElement(engine::Transform*) {}
  void SelectFirstSelectableInElementInstantly(engine::Transform*) {}
  void MoveInstantlyToGameElement(engine::Transform*) {}
  engine::Coroutine SelectClosestSelectableInElementAfterAFrame(engine::Transform*);
  engine::Coroutine SelectFirstSelectableInElementAfterAFrame(engine::Transform*);

  // --- Stepping over the backpack, the map and panels ----------------------------------------
  bool isLockedToUI = false;
  bool isFree = false;

  void ConsiderMovingInInventoryAndMap();
  bool ConsiderSingleMove(float x, float y, float z);
  void InteractWithDigitalCursorInterface();
  void MoveToClosestInDigitalCursorInterface();
  void SelectClosestInDigitalCursorInterface();
  void EndInteractionWithDigitalCursorInterface();

  // --- Icons and hints -----------------------------------------------------------------------
  std::vector<ControllerImage> controllerImages;
  /// Index into controllerImages of the set in use; -1 until the first choice.
  int choseControllerIamge = -1;
  engine::Ref<engine::GameObject> buttonIconPrefab;
  engine::Ref<engine::GameObject> spriteButtonIconPrefab;

  void SetControlIcons();
  void AutoDetectController();
  static void SetAllIcons();
  [[nodiscard]] engine::SpritePtr GetSprite(std::string_view name);
  [[nodiscard]] engine::SpritePtr GetSpriteForKey(std::string_view keyName) const;
  [[nodiscard]] std::string GetSpriteAtlasForKey(std::string_view keyName) const;
  [[nodiscard]] std::string GetCurrentImageNameForButtonName(std::string_view name);
  engine::GameObject* GetControllerImage(std::string_view name, engine::RectTransform* rect, bool showIconWithMouse);
  engine::GameObject* GetControllerImage(std::string_view name, engine::SpriteRenderer* renderer,
                                         bool showIconWithMouse);
  void UpdateContextControls();
  /// Reads the icon sets from the shipped content ("input/ControllerImages.json").
  void LoadControllerImages();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetUpActions();
  void DirectionListeners();
  void MoveTowardDestination();
  [[nodiscard]] bool ConfirmClicksSelectedControl();
  [[nodiscard]] const ButtonImage* FindImage(std::string_view name) const;
  const ControllerImage* chosenSet() const;
  void UseSet(int index);

  engine::Vector2 moveFreeVector_;
  engine::Vector2 moveLockVector_;
  engine::Engine::HookId trimHook_ = 0;
};
