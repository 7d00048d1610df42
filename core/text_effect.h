#pragma once
// TextEffect: the newest letter a typewriter has revealed rises into its place.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class TextLabel;
}

class TextEffect : public engine::Cloneable<TextEffect> {
 public:
  bool invert = false;
  /// The size of the rise, in the label's mesh units.
  float wigglyAmount = 5;
  /// The label on the own object when unset.
  engine::Ref<engine::TextLabel> text;
  /// How long the current newest letter has been the newest.
  float time = 0;
  /// The visible-letter count seen last time.
  int maxVisibleCharacters = 0;

 protected:
  void Start() override;
  void LateUpdate() override;
};
