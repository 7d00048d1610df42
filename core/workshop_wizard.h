#pragma once
// WorkshopWizard: the message box. It shows one of its panels: a message with one button, a
// question with two answers, or a progress bar. The game uses it as its error box.
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

class WorkshopWizard : public engine::Cloneable<WorkshopWizard> {
 public:
  /// What a button of the box stands for; recorded for the authored buttons, never carried out.
  enum class Action : int { TagsAndNotes = 0, Publish = 1, Dismiss = 2, OpenToS = 3 };

  engine::Ref<engine::GameObject> messageUI;
  engine::Ref<engine::GameObject> tagsUI;
  engine::Ref<engine::GameObject> questionUI;
  engine::Ref<engine::GameObject> progressUI;
  engine::Ref<engine::TextLabel> questionText;
  engine::Ref<engine::TextLabel> messageText;
  engine::Ref<engine::TextLabel> progressText;
  engine::Ref<engine::Image> progressFill;  // filled from 0 to 1
  bool wizardMode = true;
  Action yesAction = Action::Dismiss;
  Action noAction = Action::Dismiss;
  Action messageAction = Action::Dismiss;

  void SetMessage(std::string_view message, Action action);
  void SetQuestion(std::string_view question, Action yes, Action no);
  void SetProgress(float progress, std::string_view text);

 protected:
  void OnDestroy() override;

 private:
  /// Shows this panel alone.
  void ShowOnly(const engine::Ref<engine::GameObject>& panel);
};
