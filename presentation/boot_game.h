#pragma once
// BootGame: the first scene's splash. It asks the scene loader for the title scene, holding the
// load, fades its logo in and out, and then lets the load go on. The splash lasts 3.5 s.
#include <string>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class Image;
}

class BootGame : public engine::Cloneable<BootGame> {
 public:
  static constexpr float fadeTime = 1;
  static constexpr float visibleTime = 1;

  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::Image> dt_logo;
  /// The scene the splash opens; the battle scene stands in until the title screen exists.
  std::string firstScene = "MainMenu";

  [[nodiscard]] bool splashInProgress() const noexcept { return splashInProgress_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Coroutine Splash();
  engine::Coroutine Fade(float from, float to);
  bool splashInProgress_ = false;
};
