#pragma once
// Overworld_Manager: the town manager and its state. So far the state, its change and whether
// the hero may walk, and what cards read of it; the town's screens and rules come with the town.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "core/single_ui.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_dadod.h"

class Item2;
class Missions;
class Overworld_InteractiveObject;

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
  /// The interactive object last used.
  engine::Ref<Overworld_InteractiveObject> currentTargetForInteraction;
  /// Set by SetState, cleared by the manager's next frame.
  bool changingOverworldState = false;
  /// While positive, presses wait after a state change.
  float timeOutToMove = 0;
  /// How long a state change keeps presses from acting.
  static constexpr float kStateTimeOut = 0.1f;

  /// Stops the hero, takes the new state and holds presses for a moment.
  void SetState(State newState) {
    if (Overworld_Dadod::main) Overworld_Dadod::main->StopMoving();
    overworldState = newState;
    timeOutToMove = kStateTimeOut;
    changingOverworldState = true;
  }
  /// In that state, with no change pending.
  [[nodiscard]] bool IsState(State state) const noexcept { return overworldState == state && !changingOverworldState; }
  /// The hero may walk: a town, no pop-up, no state time-out, no locked conversation with an
  /// interactive object, and no conversation choices shown.
  [[nodiscard]] static bool IsFreeToMove() {
    if (!main || SingleUI::IsViewingPopUp() || main->timeOutToMove > 0) return false;
    const auto* conversations = Overworld_ConversationManager::main;
    if (!conversations) return true;
    if (conversations->interactiveObject && conversations->InLockedConversation()) return false;
    return !conversations->ViewingOptions();
  }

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

  /// Announcement windows, each a copy of the "NewItemWindow" template under the object tagged
  /// "UI Canvas", drawn over its siblings and returned; the player closes it. What a window
  /// shows is the unlock windows' own; none opens while their template is not authored.
  engine::GameObject* OpenNewItemsWindow(const std::vector<Item2*>& items);
  engine::GameObject* OpenNewMissionWindow(const std::shared_ptr<Missions>& mission);
  engine::GameObject* OpenNewLoreWindow(const std::string& lore);
  engine::GameObject* OpenNewSimpleImageWindow(const engine::SpritePtr& sprite, const std::string& unlockName,
                                               const std::string& cardName, const std::string& cardText);

 protected:
  void Awake() override { main = this; }
  void Update() override {
    changingOverworldState = false;
    if (timeOutToMove > 0) timeOutToMove -= engine::Time::deltaTime();
  }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
