#pragma once
// StateSprites: shows the frames of the animator's current state on a sprite renderer, one frame
// after another while the state lasts. The town avatar's pixel art walks this way.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class StateSprites : public engine::Cloneable<StateSprites> {
 public:
  struct State {
    std::string name;
    std::vector<engine::SpritePtr> frames;
  };

  std::vector<State> states;
  /// Seconds each frame shows.
  float frameTime = 0.2f;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

 protected:
  void Update() override;

 private:
  std::string shownState_;
  float time_ = 0;
};
