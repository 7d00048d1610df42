#pragma once
// An on/off control: a click or a submit flips it, and its check graphic shows while it is on.
// Toggles in one ToggleGroup are exclusive.
#include <vector>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler, public ISubmitHandler {
 public:
  UiEvent<bool> onValueChanged;
  /// Shown while the toggle is on.
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool notify);
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Cloneable<ToggleGroup> {
 public:
  /// Whether the on toggle may be switched off, leaving none on.
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  bool AnyOtherOn(const Toggle& toggle) const;
  /// Switches the others off when `toggle` comes on.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
