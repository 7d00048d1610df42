#pragma once
// CharacterSelectionCharacter: one hero figure of a selection screen, animated in and out.
#include "heroes/character.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
}

class CharacterSelectionCharacter : public engine::Cloneable<CharacterSelectionCharacter> {
 public:
  Character::CharacterName characterName = Character::CharacterName::Any;
  /// Looked up on the same object when first needed.
  engine::Ref<engine::Animator> animator;

  void SelectThis();
  void DeselectThis();

 private:
  engine::Animator* Animator();
};
