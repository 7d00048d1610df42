/*
 * Answers two clip events, "Hide" and "Remove", and ignores every other name.
 */
#include "presentation/animation_visibility.h"

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"

void AnimationVisibility::OnAnimationEvent(const engine::AnimationEventInfo& event) {
  if (event.functionName == "Remove") {
    engine::Destroy(&gameObject());
    return;
  }
  if (event.functionName != "Hide") return;
  if (auto* animator = GetComponent<engine::Animator>()) {
    const auto& controller = animator->runtimeAnimatorController();
    // Without a controller, a layer or a valid default state the rewind is skipped, but the object
    // is still switched off.
    if (controller && !controller->layers.empty()) {
      const engine::AnimatorLayer& layer = controller->layers.front();
      if (layer.defaultState >= 0 && layer.defaultState < int(layer.states.size())) {
        // The rewind comes before the switch-off, while the object is still active.
        animator->Play(layer.states[size_t(layer.defaultState)].name, 0);
      }
    }
  }
  gameObject().SetActive(false);
}
