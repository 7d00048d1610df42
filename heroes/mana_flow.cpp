/*
 * Moves a token from point to point and fires whenManaFlowsThrough on the items it passes. A token
 * enters the shared manaFlows list in Awake and leaves it on arrival, which is what ManaFlowsExist
 * looks at. The animation consumes its list from the back, so the points must come destination
 * first.
 */
#include "heroes/mana_flow.h"

#include <algorithm>
#include <cmath>

#include "combat/game_flow_manager.h"
#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"

std::vector<ManaFlow*> ManaFlow::manaFlows;

void ManaFlow::Awake() { manaFlows.push_back(this); }

// Covers a token destroyed before arrival; after a normal arrival the second Leave finds nothing
// to erase.
void ManaFlow::OnDestroy() { Leave(); }

bool ManaFlow::ManaFlowsExist(const std::vector<const ManaFlow*>& ignoredManaFlows) {
  return std::any_of(manaFlows.begin(), manaFlows.end(), [&](const ManaFlow* flow) {
    return std::find(ignoredManaFlows.begin(), ignoredManaFlows.end(), flow) == ignoredManaFlows.end();
  });
}

engine::Coroutine ManaFlow::FlowManaAnimation(std::vector<engine::Vector2> vecs) {
  constexpr float kArrived = 0.001f;
  // With points {D, B, A} the start A is dropped, B is reached while two points remain and
  // triggers its items, then D is reached as the last one and triggers none.
  if (!vecs.empty()) vecs.pop_back();  // the start: the token already stands there
  while (!vecs.empty()) {
    const engine::Vector2 target = vecs.back();
    for (;;) {
      const engine::Vector3 at = transform().position();
      if (std::abs(at.x - target.x) <= kArrived && std::abs(at.y - target.y) <= kArrived) break;
      // The target takes the token's own z, so the step is spent on x and y alone; a frame of 0.02
      // s moves it 0.2 units.
      transform().SetPosition(engine::Vector3::MoveTowards(at, {target.x, target.y, at.z},
                                                           kSpeed * float(engine::Time::deltaTime())));
      co_await engine::NextFrame();
    }
    transform().SetPosition({target.x, target.y, 0});
    // The destination gives nothing; each cell on the way triggers the items lying on it.
    if (vecs.size() > 1 && GameFlowManager::main) {
      std::vector<Item2*> items;
      std::vector<GridSquare*> grids;
      Item2::TestAtVectorPublic(items, grids, target);
      for (Item2* item : items) {
        GameFlowManager::main->ConsiderAllEffectsPublicList(Item2::Trigger::ActionTrigger::whenManaFlowsThrough, {item},
                                                            {}, {}, true, true);
      }
    }
    vecs.pop_back();
  }
  // Leaves the list before lingering, so the last half second no longer counts as a live flow.
  Leave();
  co_await engine::WaitForSeconds(kLingerSeconds);
  engine::Destroy(&gameObject());
}
