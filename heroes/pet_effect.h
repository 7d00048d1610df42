#pragma once
// PetEffect: on an item that can lie in a pet's pouch, an attack the pet could make with it.
#include <memory>

#include "combat/enemy.h"

class PetEffect : public engine::Cloneable<PetEffect> {
 public:
  PetEffect() = default;
  /// A copy owns its attack and the attack's steps.
  PetEffect(const PetEffect& other)
      : Cloneable(other), possibleAttack(other.possibleAttack ? Enemy::CopyCandidates({other.possibleAttack}).front() : nullptr) {}

  std::shared_ptr<Enemy::PossibleAttack> possibleAttack;
};
