/*
 * Turns the function names carried by animation clip events into calls on this component.
 * OnAnimationEvent looks the name up in a table and runs the matching method, which acts on its
 * own object or passes the call on to the battle flow, the sound manager or the cursor. Those
 * three are reached through their `main` pointers, and a hook does nothing when its target is
 * absent.
 */
#include "presentation/animation_event.h"

#include <functional>
#include <string_view>
#include <unordered_map>

#include "combat/game_flow_manager.h"
#include "core/digital_cursor.h"
#include "dungeon/event_npc.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "presentation/sound_manager.h"

// Looked up on first use and kept; while there is no flow manager yet, the next call tries again.
GameFlowManager* AnimationEvent::Flow() {
  if (!gameFlowManager) gameFlowManager = GameFlowManager::main;
  return gameFlowManager.get();
}

void AnimationEvent::PerformActionEffect() {
  if (GameFlowManager* flow = Flow()) flow->PerformActionEffect();
}

void AnimationEvent::CompleteAction() {
  if (GameFlowManager* flow = Flow()) flow->CompleteAction();
}

void AnimationEvent::DestroyMe() { engine::Destroy(&gameObject()); }

void AnimationEvent::DestroyMyParent() {
  if (engine::Transform* parent = transform().parent()) engine::Destroy(&parent->gameObject());
}

void AnimationEvent::DisableAnimator() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void AnimationEvent::Disable() { gameObject().SetActive(false); }

void AnimationEvent::DontFindMe() { dontFindMe = true; }

void AnimationEvent::MoveAway() { transform().SetPosition(kAway); }

void AnimationEvent::DisableAndNestUnderDungeon() {
  gameObject().SetActive(false);
  // The object was just switched off, so the search has to include inactive objects. One that
  // carries an EventNPC, on itself or below, is kept switched off; any other is destroyed.
  if (!GetComponentInChildren<EventNPC>(true)) engine::Destroy(&gameObject());
}

void AnimationEvent::PlayAnimation(const std::string& x) {
  auto* animator = GetComponent<engine::Animator>();
  if (!animator) return;
  animator->SetEnabled(true);
  // Another state is left to run on: asking for `x` then only enables the animator.
  if (animator->GetCurrentAnimatorStateInfo(0).IsName(x)) animator->Play(x, 0, 0);
}

void AnimationEvent::PlaySFX(const std::string& x) {
  if (SoundManager::main) SoundManager::main->PlaySFX(x);
}

void AnimationEvent::HideCursor() {
  if (DigitalCursor::main) DigitalCursor::main->Hide();
}

void AnimationEvent::ShowCursor() {
  if (DigitalCursor::main) DigitalCursor::main->Show();
}

void AnimationEvent::OnAnimationEvent(const engine::AnimationEventInfo& event) {
  using Hook = std::function<void(AnimationEvent&, const std::string&)>;
  // Wraps a method without parameters to fit the table's signature, dropping the event's string.
  // It captures the method pointer and no object, so one table serves every instance.
  const auto plain = [](void (AnimationEvent::*hook)()) { return Hook([hook](AnimationEvent& e, const std::string&) { (e.*hook)(); }); };
  // Built on the first event. A new hook needs an entry here under the exact name the clips use;
  // the keys are views, so they must be literals or otherwise outlive the table.
  static const std::unordered_map<std::string_view, Hook> kHooks{
      {"PerformActionEffect", plain(&AnimationEvent::PerformActionEffect)},
      {"CompleteAction", plain(&AnimationEvent::CompleteAction)},
      {"DestroyMe", plain(&AnimationEvent::DestroyMe)},
      {"DestroyMyParent", plain(&AnimationEvent::DestroyMyParent)},
      {"DisableAnimator", plain(&AnimationEvent::DisableAnimator)},
      {"Disable", plain(&AnimationEvent::Disable)},
      {"DontFindMe", plain(&AnimationEvent::DontFindMe)},
      {"MoveAway", plain(&AnimationEvent::MoveAway)},
      {"DisableAndNestUnderDungeon", plain(&AnimationEvent::DisableAndNestUnderDungeon)},
      {"PlayAnimation", [](AnimationEvent& e, const std::string& x) { e.PlayAnimation(x); }},
      {"PlaySFX", [](AnimationEvent& e, const std::string& x) { e.PlaySFX(x); }},
      {"HideCursor", plain(&AnimationEvent::HideCursor)},
      {"ShowCursor", plain(&AnimationEvent::ShowCursor)},
  };
  // A name without an entry is ignored, which leaves it to other receivers.
  if (const auto hook = kHooks.find(event.functionName); hook != kHooks.end()) hook->second(*this, event.stringParameter);
}
