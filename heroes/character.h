#pragma once
// Character: a hero definition.
#include <vector>

#include "backpack/modular_backpack.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

class Character {
 public:
  enum class CharacterName : int { Any = 0, Dadod = 1, Vaduzur = 2, Zodo = 3, VE8 = 4, Zuvizuvu = 5 };

  CharacterName characterName = CharacterName::Any;
  /// The look of a backpack square.
  engine::SpritePtr standardGridSprite;
  ModularBackpack::BackpackPieces backpackPieces;
  /// Local positions of the left, right and bottom frame decals; may be shorter or empty.
  std::vector<engine::Vector3> decalPositions;
  /// Per costume number, the local height of objects that stand by the hero's costume; a
  /// costume past the end stands at 0.
  std::vector<float> yAdjustment;
};
