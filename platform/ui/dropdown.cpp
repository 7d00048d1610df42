// Drop-down values, caption and the option list.
#include "platform/ui/dropdown.h"

#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"

namespace engine {

// Clamps before comparing, so with three options a request for 7 becomes 2, and listeners hear of
// it only if the value was not 2 already. The caption is refreshed first, so listeners see it up
// to date.
void Dropdown::Set(int v, bool notify) {
  if (options.empty()) v = 0;
  else v = Mathf::Clamp(v, 0, static_cast<int>(options.size()) - 1);
  bool changed = v != value_;
  value_ = v;
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Resets the value directly, so onValueChanged does not fire.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // The options vector is public and can shrink without value_ following; the caption then goes
  // empty.
  const OptionData* option = value_ < static_cast<int>(options.size()) ? &options[size_t(value_)] : nullptr;
  if (TextLabel* caption = captionText.get()) caption->SetText(option ? option->text : "");
  if (Image* image = captionImage.get()) {
    image->sprite = option ? option->image : nullptr;
    // The image is disabled when the option has no picture.
    image->SetEnabled(image->sprite != nullptr);
  }
}

GameObject* Dropdown::BuildList() {
  // The list becomes a sibling of the template, or a child of this object when there is no
  // template.
  Transform* parent = templateRect ? templateRect->transform().parent() : &transform();
  GameObject* list = nullptr;
  Toggle* prototype = nullptr;
  if (RectTransform* t = templateRect.get()) {
    list = Instantiate(t->gameObject(), parent);
    list->name = "Dropdown List";
    list->SetActive(true);
    prototype = list->GetComponentInChildren<Toggle>(true);
  } else {
    list = GameObject::Create("Dropdown List", parent);
    auto* rect = list->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 0});
  }
  items_.clear();
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* item = nullptr;
    if (prototype) {
      item = Instantiate(prototype->gameObject(), prototype->transform().parent());
    } else {
      item = GameObject::Create("Item", &list->transform());
      auto* rect = item->AddComponent<RectTransform>();
      rect->SetAnchors({0, 1}, {1, 1});
      rect->SetSizeDelta({0, 40});
      // Entries are 40 units apart downwards from the list's top edge: entry 0 at -20, entry 2 at
      // -100.
      rect->SetAnchoredPosition({0, -20.0f - 40.0f * float(i)});
      item->AddComponent<Image>();
      item->AddComponent<Toggle>();
      item->AddComponent<TextLabel>();
    }
    item->name = "Item " + std::to_string(i) + ": " + options[i].text;
    item->SetActive(true);
    if (auto* label = item->GetComponentInChildren<TextLabel>()) label->SetText(options[i].text);
    auto* toggle = item->GetComponent<Toggle>();
    // Set without notification, since marking the current entry is not a choice by the user.
    toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
    int index = static_cast<int>(i);
    // Leaves the listener added below as the only one, so an entry does nothing but choose its own
    // index.
    toggle->onValueChanged.RemoveAllListeners();
    // Any click on an entry chooses it, the current one included.
    toggle->onValueChanged.AddListener([this, index](bool) {
      SetValue(index);
      Hide();
    });
    items_.emplace_back(item);
  }
  // The model entry lives inside the copied list, so it would show up as an extra entry if it
  // stayed. It can go only after the loop, which copies from it.
  if (prototype) DestroyImmediate(&prototype->gameObject());
  return list;
}

void Dropdown::Show() {
  // An open list is left alone, so a second click does not build another.
  if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
  list_ = BuildList();
  if (!items_.empty() && EventSystem::current()) EventSystem::current()->SetSelectedGameObject(items_[size_t(value_)].get());
}

// Also reached by a cancel while closed; then it only moves the selection back to this object.
void Dropdown::Hide() {
  if (GameObject* list = list_.get()) Destroy(list);
  list_ = nullptr;
  items_.clear();
  if (auto* es = EventSystem::current(); es && isActiveAndEnabled()) es->SetSelectedGameObject(&gameObject());
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

// Tears the list down as Hide does but leaves the selection alone, since this object is going
// inactive.
void Dropdown::OnDisable() {
  if (GameObject* list = list_.get()) Destroy(list);
  list_ = nullptr;
  items_.clear();
  Selectable::OnDisable();
}

}  // namespace engine
