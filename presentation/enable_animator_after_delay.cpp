/*
 * A static list shared by all instances acts as the queue. A request appends its object and hides
 * the text; the coroutine then polls until the object is in front, plays the sound, shows the text
 * and enables the animator. Leaving the list lets the next one through.
 */
#include "presentation/enable_animator_after_delay.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"

std::vector<EnableAnimatorAfterDelay*> EnableAnimatorAfterDelay::enableAnimatorAfterDelays;

// An object destroyed while queued must leave the list, or those behind it would wait forever for
// a front entry that never goes.
EnableAnimatorAfterDelay::~EnableAnimatorAfterDelay() { std::erase(enableAnimatorAfterDelays, this); }

void EnableAnimatorAfterDelay::EnableAnimatorAfterDelayFunc() {
  if (std::ranges::find(enableAnimatorAfterDelays, this) != enableAnimatorAfterDelays.end()) return;
  enableAnimatorAfterDelays.push_back(this);
  if (text) text->SetEnabled(false);
  StartCoroutine(Reveal());
}

engine::Coroutine EnableAnimatorAfterDelay::Reveal() {
  co_await engine::WaitForSeconds(kFirstWait);
  while (!enableAnimatorAfterDelays.empty() && enableAnimatorAfterDelays.front() != this) {
    co_await engine::WaitForSeconds(kTurnWait);
  }
  if (SoundManager::main) SoundManager::main->PlaySFX("lucky1");
  if (text) text->SetEnabled(true);
  if (animator) animator->SetEnabled(true);
  co_await engine::WaitForSeconds(kLeaveWait);
  std::erase(enableAnimatorAfterDelays, this);
}
