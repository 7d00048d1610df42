#pragma once
// ConfirmationManager: the yes/no window. `CreateConfirmation` builds it from the template
// "ConfirmationWindow" under the canvas of the object tagged "UI Canvas"; yes runs the action,
// either button closes the window. The window's look is authored content.
#include <functional>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Button;
class GameObject;
class TextLabel;
}  // namespace engine

class ConfirmationManager : public engine::Cloneable<ConfirmationManager> {
 public:
  static constexpr const char* kTemplate = "ConfirmationWindow";

  engine::Ref<engine::TextLabel> message;
  engine::Ref<engine::TextLabel> description;
  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Button> noButton;

  /// The window shown; none when there is no template or no canvas (logged).
  static ConfirmationManager* CreateConfirmation(std::string_view messageText, std::string_view descriptionText,
                                                 std::function<void()> action);
  static ConfirmationManager* CreateConfirmation(std::string_view messageText, std::function<void()> action) {
    return CreateConfirmation(messageText, "", std::move(action));
  }
  void Confirm();
  void Cancel();

 protected:
  void Awake() override;

 private:
  std::function<void()> action_;
};
