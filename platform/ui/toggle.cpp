// Toggles and their exclusive groups.
#include "platform/ui/toggle.h"

#include <algorithm>

namespace engine {

// Set is the one path by which a toggle's state changes: it applies the group's rule, stores the
// state, has the group switch the others off, then updates the graphic and calls the listeners.
// Clicks and submits reach it through SetIsOn. OnEnable and OnDisable keep the group's list to
// enabled toggles, so a disabled one neither counts as on for the group nor is switched off by it.
void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  // The last toggle on in a group that may not be empty stays on.
  if (!on && group_ && group_->isActiveAndEnabled() && !group_->allowSwitchOff && isActiveAndEnabled() &&
      !group_->AnyOtherOn(*this)) {
    return;
  }
  // Stored before the group is told: the others go off through Set as well, and pass its
  // last-toggle check because AnyOtherOn already finds this one on.
  isOn_ = on;
  if (on && group_ && group_->isActiveAndEnabled() && isActiveAndEnabled()) group_->NotifyToggleOn(*this, notify);
  if (Graphic* g = graphic.get()) g->gameObject().SetActive(on);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->Unregister(*this);
  group_ = group;
  if (group && isActiveAndEnabled()) group->Register(*this);
  if (group && isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(*this);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (group_) group_->Register(*this);
  if (Graphic* g = graphic.get()) g->gameObject().SetActive(isOn_);
}

void Toggle::OnDisable() {
  if (group_) group_->Unregister(*this);
  Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t && t.get() != &toggle && t->isOn(); });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Loops over a copy, since listeners called by SetIsOn may enable, disable or regroup toggles
  // and so change toggles_.
  auto toggles = toggles_;
  for (const auto& t : toggles) {
    if (!t || t.get() == &toggle) continue;
    if (notify) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

void ToggleGroup::Register(Toggle& toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  // A toggle registered twice still has one entry.
  if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.get() == &toggle; })) toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

}  // namespace engine
