#pragma once
// OVerworld_NPCDestination: a spot townspeople walk to, and what they do once there. Walkers aim
// at a random point within its radius.
#include <algorithm>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "town_people/overworld_npc.h"

class OVerworld_NPCDestination : public engine::Cloneable<OVerworld_NPCDestination> {
 public:
  /// Every live spot, in the order they woke.
  static inline std::vector<OVerworld_NPCDestination*> allDestinations;

  Overworld_NPC::Phase actionHere = Overworld_NPC::Phase::Idle;
  float radius = 0.5f;

  /// A point drawn uniformly within the spot.
  [[nodiscard]] engine::Vector2 RandomPointWithin() const;

 protected:
  void Awake() override { allDestinations.push_back(this); }
  void OnDestroy() override { std::erase(allDestinations, this); }
};
