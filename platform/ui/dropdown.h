#pragma once
// A drop-down: shows the chosen option's text (and picture) and, when opened, a list with one
// entry per option built from its template; choosing an entry sets the value and closes it.
//
// The template is an inactive object holding one entry: a Toggle with a TextLabel (and
// optionally an Image) that is copied for each option. Without a template a plain column of
// entries is built.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

class Image;
class RectTransform;
class Sprite;
class TextLabel;

class Dropdown : public Cloneable<Dropdown, Selectable>, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  std::vector<OptionData> options;
  Ref<TextLabel> captionText;
  Ref<Image> captionImage;
  Ref<RectTransform> templateRect;
  UiEvent<int> onValueChanged;

  int value() const { return value_; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  /// Shows the chosen option in the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return list_.get() != nullptr; }
  /// The open list's entries, in option order (empty while closed).
  const std::vector<Ref<GameObject>>& items() const { return items_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;

 protected:
  void OnDisable() override;

 private:
  void Set(int v, bool notify);
  GameObject* BuildList();

  int value_ = 0;
  Ref<GameObject> list_;
  std::vector<Ref<GameObject>> items_;
};

}  // namespace engine
