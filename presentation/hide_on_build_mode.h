#pragma once
// HideOnBuildMode: a town mark drawn only while the town is in its moving state (not while the
// player builds), checked four times a second. The check starts again whenever the mark is
// switched back on, so a mark that comes and goes keeps hiding in build mode.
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
  void OnEnable() override;

 private:
  engine::Coroutine Check();
};
