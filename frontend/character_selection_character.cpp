// CharacterSelectionCharacter: "characterIn" and "characterOut".
#include "frontend/character_selection_character.h"

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"

engine::Animator* CharacterSelectionCharacter::Animator() {
  // The result is kept after the first success; while none is found, each call looks again.
  if (!animator) animator = GetComponent<engine::Animator>();
  return animator.get();
}

void CharacterSelectionCharacter::SelectThis() {
  // The figure is switched on before its animation is asked for. DeselectThis does not switch it
  // off again.
  gameObject().SetActive(true);
  if (engine::Animator* figure = Animator()) figure->Play("characterIn");
}

void CharacterSelectionCharacter::DeselectThis() {
  if (engine::Animator* figure = Animator()) figure->Play("characterOut");
}
