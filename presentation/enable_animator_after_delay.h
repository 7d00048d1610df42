#pragma once
// EnableAnimatorAfterDelay: a reveal that waits its turn. Reveals asked for together come one
// after another, 1.1 s after the first was asked for and 0.3 s apart, each with "lucky1", so a
// handful of lucky finds are announced one at a time.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class Animator;
class TextLabel;
}  // namespace engine

class EnableAnimatorAfterDelay : public engine::Cloneable<EnableAnimatorAfterDelay> {
 public:
  static constexpr float kFirstWait = 1.1f;
  static constexpr float kTurnWait = 0.3f;
  static constexpr float kLeaveWait = 0.1f;

  /// The objects waiting to be revealed, first in line first.
  static std::vector<EnableAnimatorAfterDelay*> enableAnimatorAfterDelays;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::TextLabel> text;

  ~EnableAnimatorAfterDelay() override;

  /// Queues the reveal; nothing when it is queued already.
  void EnableAnimatorAfterDelayFunc();

 private:
  engine::Coroutine Reveal();
};
