#pragma once
// HideOnBuildMode: a town mark drawn only while the town is in its moving state (not while the
// player builds), checked four times a second.
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace engine {
class SpriteRenderer;
}

class HideOnBuildMode : public engine::Cloneable<HideOnBuildMode> {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

 protected:
  void Start() override;

 private:
  engine::Coroutine Check();
};
