#pragma once
// Overworld_FollowAStarPath: a townsperson's path walker. So far the switch that turns every
// walker off while the town is rebuilt and on again afterwards; the walking comes with the
// town's people.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_registry.h"

class Overworld_FollowAStarPath : public engine::Cloneable<Overworld_FollowAStarPath> {
 public:
  /// Switches every walker of the scene off.
  static void DisableAll() {
    for (auto* walker : engine::FindObjectsOfType<Overworld_FollowAStarPath>()) walker->SetEnabled(false);
  }
  /// Switches every walker back on; the path graph is rescanned first once the town has one.
  static void EnableAll() {
    for (auto* walker : engine::FindObjectsOfType<Overworld_FollowAStarPath>(true)) walker->SetEnabled(true);
  }
};
