#pragma once
// Overworld_Manager: the town manager and its state. So far the state and what cards read of
// it; the town's screens and rules come with the town.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Transform;
}

class Overworld_Manager : public engine::Cloneable<Overworld_Manager> {
 public:
  enum class State : int { BUILDING, MOVING, DESTROYING, INMENU, WAITING, NewBuildMode };

  /// The live town manager; none outside the town.
  static inline Overworld_Manager* main = nullptr;

  /// Where the town's cards appear.
  engine::Ref<engine::Transform> cardPosition;
  State overworldState = State::MOVING;

  /// True in the states in which the player builds: building, destroying, in the build menu,
  /// and build mode with nothing attached to the cursor.
  [[nodiscard]] bool IsBuildingMode() const noexcept {
    return overworldState == State::BUILDING || overworldState == State::DESTROYING ||
           overworldState == State::INMENU || overworldState == State::NewBuildMode;
  }

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
