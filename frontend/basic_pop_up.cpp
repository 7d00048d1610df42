// BasicPopUp: gone once its animated part is off.
#include "frontend/basic_pop_up.h"

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"

void BasicPopUp::Start() { animator = gameObject().GetComponentInChildren<engine::Animator>(true); }

// Looks each frame whether the animated part was switched off. A box without an animator never
// removes itself this way.
void BasicPopUp::Update() {
  if (animator && !animator->gameObject().activeSelf()) engine::Destroy(&gameObject());
}

void BasicPopUp::Close() {
  // Only starts the animation; the box is destroyed later, by Update.
  if (animator) animator->Play("Out");
}

const CommandButton<BasicPopUp>::Commands& BasicPopUp::Commands() {
  // Built once and kept, because CommandButton::Find returns pointers into this list.
  static const CommandButton<BasicPopUp>::Commands commands{{"Close", [](BasicPopUp& box, const std::string&) { box.Close(); }}};
  return commands;
}
