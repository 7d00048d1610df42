#pragma once
// Tutorial: the window of one tutorial: a title, an explanation and a picture. While it shows,
// the run's item menu stays closed.
#include <memory>
#include <string_view>

#include "platform/core/component.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

class Tutorial : public engine::Cloneable<Tutorial> {
 public:
  engine::Ref<engine::TextLabel> titleText;
  engine::Ref<engine::TextLabel> descriptiveText;
  engine::Ref<engine::Image> tutorialImage;

  void SetTutorial(std::string_view title, std::string_view description, std::shared_ptr<engine::Sprite> image);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
