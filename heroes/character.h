#pragma once
// Character: a hero definition.
class Character {
 public:
  enum class CharacterName : int { Any = 0, Dadod = 1, Vaduzur = 2, Zodo = 3, VE8 = 4, Zuvizuvu = 5 };

  CharacterName characterName = CharacterName::Any;
};
