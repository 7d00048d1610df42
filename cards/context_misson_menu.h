#pragma once
// ContextMissonMenu: the small menu a mission entry of the town's lists opens, titled with the
// mission's name; its one button shows the mission's card.
#include <memory>

#include "platform/core/component.h"

namespace engine {
class Button;
class TextLabel;
}  // namespace engine
class Missions;

class ContextMissonMenu : public engine::Cloneable<ContextMissonMenu> {
 public:
  engine::Ref<engine::TextLabel> titleText;
  std::shared_ptr<Missions> mission;
  /// The button that shows the mission's card.
  engine::Ref<engine::Button> viewButton;

  /// Shows the mission's title and remembers it.
  void UpdatePanel(const std::shared_ptr<Missions>& shown);
  /// The view button: the mission's card in the card viewer.
  void OnViewClick();

 protected:
  void Start() override;
};
