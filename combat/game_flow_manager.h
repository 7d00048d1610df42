#pragma once
// GameFlowManager: the battle phase and the effect-trigger queue. Only combat's connection search
// is here so far; the battle flow comes with combat.
#include <vector>

#include "backpack/path_finding.h"
#include "platform/core/component.h"

class Item2;

class GameFlowManager : public engine::Cloneable<GameFlowManager> {
 public:
  /// The in-grid items outside pouches reached from the item's cells through in-grid conductive
  /// items and mana stones, each once, the item itself included.
  [[nodiscard]] static std::vector<PathFinding::TransformAndPath> FindAllItemsOfTypeConnected(Item2* activeItem);
};
