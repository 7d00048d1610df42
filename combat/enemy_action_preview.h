#pragma once
// EnemyActionPreview: an enemy's intention icon and the sentence that describes a step.
//
// So far only the sentence lookup that status-effect texts use; the sentences come with the
// intention icons.
#include <string>

#include "combat/enemy.h"

class EnemyActionPreview : public engine::Cloneable<EnemyActionPreview> {
 public:
  [[nodiscard]] static std::string GetAttackDescription(const Enemy::Attack& attack, const Status* status) {
    (void)attack;
    (void)status;
    return {};
  }
};
