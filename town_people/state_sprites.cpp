/*
 * Restarts its clock whenever the animator's state name changes, then loops through the frames
 * listed under that name; a state with no frames leaves the last sprite showing.
 */
#include "town_people/state_sprites.h"

#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

void StateSprites::Update() {
  if (!animator || !spriteRenderer) return;
  const std::string current = animator->GetCurrentAnimatorStateInfo(0).name;
  if (current != shownState_) {
    shownState_ = current;
    time_ = 0;
  } else {
    time_ += engine::Time::deltaTime();
  }
  for (const State& state : states) {
    if (state.name != current || state.frames.empty()) continue;
    // At 0.2 seconds a frame, 0.7 seconds into a three-frame state gives 3 % 3, the first frame
    // again.
    const size_t frame = size_t(time_ / frameTime) % state.frames.size();
    spriteRenderer->sprite = state.frames[frame];
    return;
  }
}
