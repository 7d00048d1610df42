#pragma once
// A UI control that can be selected and navigated to: the base of buttons, toggles, sliders,
// scroll bars, drop-downs and input fields.
//
// Navigation: "none" never moves; "horizontal" and "vertical" move only along their axis,
// to the best-placed control in that direction; "automatic" does both; "explicit" moves to the
// four authored targets.
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/graphic.h"

namespace engine {

class Graphic;

enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

class Selectable;

struct Navigation {
  NavigationMode mode = NavigationMode::Automatic;
  bool wrapAround = false;
  Ref<Selectable> selectOnUp;
  Ref<Selectable> selectOnDown;
  Ref<Selectable> selectOnLeft;
  Ref<Selectable> selectOnRight;
};

/// Tints the target graphic takes in each state.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Cloneable<Selectable>,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Navigation navigation;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Interactable itself and inside groups that allow interaction.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;

  /// The enabled selectables, in order of enabling.
  static const std::vector<Selectable*>& allSelectables();

  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  /// The best-placed eligible selectable in a world direction, or null.
  Selectable* FindSelectable(Vector2 direction) const;

  /// Makes this the event system's selected object.
  void Select();
  /// Navigates for a move that no other handler consumed.
  virtual void OnMove(AxisEventData& eventData);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Navigate(Selectable* target);
  void ApplyTransition();

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
};

}  // namespace engine
