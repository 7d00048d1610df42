// Typing into an input field.
#include "platform/ui/input_field.h"

#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/text/utf16.h"
#include "platform/text/utf8.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text_label.h"

namespace engine {

void InputField::Set(std::string text, bool notify) {
  if (characterLimit > 0) {
    std::string limited;
    int count = 0;
    // The limit counts code points, not bytes, so a multi-byte character is kept whole or dropped
    // whole.
    Text::ForEachCodePoint(text, [&](char32_t c, size_t, size_t) {
      if (count++ < characterLimit) Text::AppendCodePoint(limited, c);
    });
    text = std::move(limited);
  }
  // Unchanged text refreshes the label but raises no event. OnUpdateSelected relies on this, as it
  // sets the text on each focused frame, typed into or not.
  if (text == text_) return Refresh();
  text_ = std::move(text);
  Refresh();
  if (notify) onValueChanged.Invoke(text_);
}

// Only typed characters pass this test; text given to SetText does not. Control characters and DEL
// are refused for every content type.
bool InputField::Accepts(char32_t c) const {
  if (c < 0x20 || c == 0x7F) return false;
  bool digit = c >= U'0' && c <= U'9';
  switch (contentType) {
    case ContentType::IntegerNumber: return digit || (c == U'-' && text_.empty());
    case ContentType::DecimalNumber: return digit || (c == U'-' && text_.empty()) || (c == U'.' && text_.find('.') == std::string::npos);
    case ContentType::Alphanumeric: return digit || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    default: return true;
  }
}

void InputField::Refresh() {
  if (TextLabel* label = textComponent.get()) {
    if (contentType == ContentType::Password) {
      // Only the label gets asterisks; text_ and the events keep the real text.
      label->SetText(std::string(size_t(Text::Utf16Length(text_)), '*'));
    } else {
      label->SetText(text_);
    }
  }
  if (GameObject* p = placeholder.get()) p->SetActive(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() != &gameObject()) es->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
  // Makes onEndEdit fire once per edit: after Enter has ended it, a later deselect finds focused_
  // false and returns here. The flag is cleared before the event, so a listener may call this
  // again without recursion.
  if (!focused_) return;
  focused_ = false;
  endedFrame_ = Time::frameCount();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
  if (!focused_ && endedFrame_ != Time::frameCount()) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!focused_) return;
  const InputSystem& input = Input::system();
  std::string edited = text_;
  for (char32_t c : input.inputString()) {
    if (Accepts(c)) Text::AppendCodePoint(edited, c);
  }
  if (input.GetKeyDown(KeyCode::Backspace) && !edited.empty()) {
    // Drop the last code point (walk back over continuation bytes).
    size_t end = edited.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(edited[end]) & 0xC0) == 0x80) --end;
    // For "né", bytes 6E C3 A9, end steps back from 2 to 1 and the erase leaves "n".
    edited.erase(end);
  }
  // Stored before the keys below are checked, so onSubmit and onEndEdit carry characters typed in
  // the same frame as Enter. Enter raises both events, in that order; Escape raises only onEndEdit
  // and keeps the text.
  SetText(std::move(edited));
  if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
    onSubmit.Invoke(text_);
    DeactivateInputField();
  } else if (input.GetKeyDown(KeyCode::Escape)) {
    DeactivateInputField();
  }
  eventData.Use();  // typing is not navigation
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::OnDisable() {
  // Cleared directly rather than through DeactivateInputField, so disabling a field in mid-edit
  // raises no onEndEdit.
  focused_ = false;
  Selectable::OnDisable();
}

}  // namespace engine
