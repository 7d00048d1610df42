#pragma once
// Confirm: the yes/no box. Its question, an optional smaller explanation, an optional item card
// pinned in it; yes runs the box's action once and closes it, no only closes it. It is a modal
// window, so nothing behind it takes input while it stands.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Button;
class GameObject;
class TextLabel;
}  // namespace engine

class Confirm : public engine::Cloneable<Confirm> {
 public:
  engine::Ref<engine::TextLabel> text;
  engine::Ref<engine::TextLabel> descriptionText;
  /// Hidden unless a card is added.
  engine::Ref<engine::GameObject> cardArea;
  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Button> noButton;
  /// Run when the player answers yes.
  std::function<void()> DelegateFunction;

  /// The question with its explanation row shown.
  void UpdateText(const std::string& x, const std::string& description);
  /// The question alone, the explanation row hidden.
  void UpdateText(const std::string& x);
  void AddCardToPanel(engine::GameObject& card);
  void ReceiveYes();
  void ReceiveNo() { Close(); }
  void Close();

 protected:
  void Awake() override;
};
