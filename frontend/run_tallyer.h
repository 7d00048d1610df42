#pragma once
// RunTallyer: a growing list of short tally lines; each new line swells in, and once the list
// runs past its box it scrolls up to show the newest.
#include <string>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

class RunTallyer : public engine::Cloneable<RunTallyer> {
 public:
  /// Seconds a line takes to swell in, and the list to scroll.
  static constexpr float kGrowTime = 0.6f;
  static constexpr float kLineHeight = 30;
  static constexpr float kLineWidth = 300;
  /// The height the lines fill before the list scrolls.
  static constexpr float kVisibleHeight = 405;

  /// Holds the lines, with a vertical layout whose top margin scrolls them.
  engine::Ref<engine::Transform> textParent;
  engine::Ref<engine::GameObject> textPrefab;
  engine::CoroutineHandle changeHeight;

  void AddNewText(const std::string& text);

 protected:
  void Update() override;

 private:
  engine::Coroutine Grow(engine::Ref<engine::GameObject> line);
  engine::Coroutine ScrollTo(float top);
};
