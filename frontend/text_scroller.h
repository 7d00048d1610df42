#pragma once
// TextScroller: types a message out letter by letter, each new letter arriving large and
// shrinking to its size in `speedPerLetter` seconds.
#include <string>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class TextLabel;
}

class TextScroller : public engine::Cloneable<TextScroller> {
 public:
  /// How far each corner of a new letter starts out from its place, in the label's units.
  static constexpr float kGrowth = 10;

  engine::Ref<engine::TextLabel> textUI;
  float speedPerLetter = 0.05f;
  bool isPlaying = false;

  void DisplayMessage(const std::string& text);
  void DisplayMessageInstant(const std::string& text);

 protected:
  void Start() override;

 private:
  engine::Coroutine Type();
  /// Pushes each corner of the character outward by `by` in x and y.
  void Enlarge(int character, float by);

  engine::CoroutineHandle typing_;
};
