#pragma once
// Overworld_Manager: the town manager and its state. So far the state and what cards read of
// it; the town's screens and rules come with the town.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Transform;
}
class Item2;
class Missions;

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

  /// The window that shows newly unlocked items, or a newly unlocked mission; it comes with the
  /// town's screens.
  void OpenNewItemsWindow(const std::vector<Item2*>& items) { (void)items; }
  void OpenNewMissionWindow(const std::shared_ptr<Missions>& mission) { (void)mission; }

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
