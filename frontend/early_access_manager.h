#pragma once
// EarlyAccessManager: the early-access notice. Its box rises, its heroes cheer, and its button
// leads back to the title.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
}

class EarlyAccessManager : public engine::Cloneable<EarlyAccessManager> {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Animator> nextUpdateCharacter;
  /// Optional.
  engine::Ref<engine::Animator> nextUpdateCharacter2;

  void StartGame();

 protected:
  void Start() override;
};
