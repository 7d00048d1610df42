#pragma once
// TxtGameLoging: the title's "logging in" caption, whose dots grow one a step and start again.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class TextLabel;
}

class TxtGameLoging : public engine::Cloneable<TxtGameLoging> {
 public:
  engine::Ref<engine::TextLabel> txtGameLoging;
  float timer = 0;
  /// Seconds a step.
  float timeFresh = 0.3f;
  int intFresh = 0;

 protected:
  void OnEnable() override;
  void Update() override;
};
