#pragma once
// Overworld_Manager: the town manager and its state. So far the state and what cards read of
// it; the town's screens and rules come with the town.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class Item2;
class Missions;

class Overworld_Manager : public engine::Cloneable<Overworld_Manager> {
 public:
  enum class State : int { BUILDING, MOVING, DESTROYING, INMENU, WAITING, NewBuildMode };

  /// The live town manager; none outside the town.
  static inline Overworld_Manager* main = nullptr;

  /// Where the town's cards appear.
  engine::Ref<engine::Transform> cardPosition;
  /// Blocks every click on the town while shown (a new town, before its opening).
  engine::Ref<engine::GameObject> noOnClick;
  /// The panel that asks the player to rate the game.
  engine::Ref<engine::GameObject> starLevelPanel;
  /// The parent of every structure (the object tagged "Buildings").
  engine::Ref<engine::Transform> buildingsParent;
  State overworldState = State::MOVING;

  /// True in the states in which the player builds: building, destroying, in the build menu,
  /// and build mode with nothing attached to the cursor.
  [[nodiscard]] bool IsBuildingMode() const noexcept {
    return overworldState == State::BUILDING || overworldState == State::DESTROYING ||
           overworldState == State::INMENU || overworldState == State::NewBuildMode;
  }

  /// Finds the buildings parent when it is not known yet.
  void MakeReferences() {
    if (buildingsParent) return;
    if (engine::GameObject* buildings = engine::GameObject::FindWithTag("Buildings")) buildingsParent = &buildings->transform();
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
