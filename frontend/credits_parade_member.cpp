/*
 * Walks a figure to the right and, past the edge, sets it back on the left in a costume taken from
 * the list all members share.
 */
#include "frontend/credits_parade_member.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/util/random.h"

void CreditsParadeMember::Start() {
  animator = GetComponent<engine::Animator>();
  SetController();
}

void CreditsParadeMember::Update() {
  engine::Vector3 at = transform().localPosition();
  at.x += speed * engine::Time::deltaTime();
  transform().SetLocalPosition(at);
  if (at.x <= rightSide) return;
  engine::Vector3 world = transform().position();
  // With rightSide at 11 the step back is 22; subtracting it, rather than setting a fixed place,
  // keeps the distance walked past the edge.
  world.x -= 2 * rightSide;
  transform().SetPosition(world);
  SetController();
}

void CreditsParadeMember::SetController() {
  const Costume worn = animator ? animator->runtimeAnimatorController() : nullptr;
  // The member's own costume is released first, so it may be drawn again.
  if (worn) std::erase(usedControllers, worn);
  const auto inUse = [](const Costume& costume) { return std::ranges::find(usedControllers, costume) != usedControllers.end(); };
  if (controllers.empty() || std::ranges::all_of(controllers, inUse) || !animator) return;
  const int count = int(controllers.size());
  const int start = engine::Random::Range(0, count);
  // With 3 costumes and start 2 the order is 2, 0, 1, so each is tried once.
  for (int step = 0; step < count; ++step) {
    const Costume& costume = controllers[size_t((start + step) % count)];
    if (inUse(costume)) continue;
    animator->SetController(costume);
    usedControllers.push_back(costume);
    animator->Play("move_right");
    return;
  }
}
