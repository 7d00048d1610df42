#pragma once
// The backpack installed into a scene: the cell index's layout, the bag with the hero's frame
// around it, the parent of the run's items, and the managers every scene with a backpack holds:
// the mana networks with their line, the post-move rules, the item materials and the level-up;
// also the movement squares' template and the animations every item plays.
#include "platform/core/math.h"

namespace engine {
class GameObject;
}
class GameManager;

/// Installs the backpack with the bag's centre at `bagPosition` and returns the template of one
/// square, which the hero's bag is built from.
engine::GameObject* InstallBackpack(GameManager& run, engine::Vector3 bagPosition);
