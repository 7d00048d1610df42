#pragma once
// A one-line text entry: selected and activated by a click or a submit, it takes the typed
// characters of each frame (Backspace deletes, Enter ends the edit, Escape drops focus) and
// shows its text, or its placeholder while empty.
#include <string>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

class TextLabel;

class InputField : public Cloneable<InputField, Selectable>,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

  Ref<TextLabel> textComponent;
  Ref<GameObject> placeholder;
  ContentType contentType = ContentType::Standard;
  /// Most code points it keeps; 0 for no limit.
  int characterLimit = 0;
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  UiEvent<const std::string&> onSubmit;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(std::string text, bool notify);
  bool Accepts(char32_t c) const;
  void Refresh();

  std::string text_;
  bool focused_ = false;
  int endedFrame_ = -1;  // the Enter that ends an edit must not start the next one
};

}  // namespace engine
