#pragma once
// ExplanationGroup: one explanation line of the resource panels: its label, its number and the
// number's bounce.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
class TextLabel;
}  // namespace engine

class ExplanationGroup : public engine::Cloneable<ExplanationGroup> {
 public:
  engine::Ref<engine::TextLabel> explanationText;
  engine::Ref<engine::TextLabel> currentNumberText;
  engine::Ref<engine::Animator> currentNumberTextAnimation;
};
