#pragma once
// Where the player hears from: positional sources are as loud as their distance to it allows.
#include "platform/core/component.h"

namespace engine {

class AudioListener : public Cloneable<AudioListener> {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
