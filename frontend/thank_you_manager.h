#pragma once
// ThankYouManager: the thank-you screen. Its heroes cheer one after another; after a minute, or
// at the player's press, it goes back to the title.
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace engine {
class Transform;
}

class ThankYouManager : public engine::Cloneable<ThankYouManager> {
 public:
  static constexpr float kSecondsShown = 60;

  /// The parent of the hero figures.
  engine::Ref<engine::Transform> players;
  float time = 0;

  void LoadScene();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine Cheer();
};
