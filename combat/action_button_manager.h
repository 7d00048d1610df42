#pragma once
// ActionButtonManager: the hero's own action buttons, built from the hero definition into a
// battle group and an out-of-battle group, shown and hidden with the battle, and their clicks.
#include <string>
#include <vector>

#include "platform/core/component.h"

class GameFlowManager;
class GameManager;

class ActionButtonManager : public engine::Cloneable<ActionButtonManager> {
 public:
  /// Stored in hero definitions: never reorder.
  enum class Type : int { Reorganize, Scratch, Test, RunOnce, RunForever, Whistle, RecallPets, RemoveCarvings };

  /// One button: a clickable button with a label, a hover text and maybe a controller shortcut.
  engine::Ref<engine::GameObject> actionButtonPrefab;
  engine::Ref<engine::Transform> combatButtonsParent;
  engine::Ref<engine::Transform> outOfCombatButtonsParent;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  int numberOfCombatButtons = 0;
  int numberOfOutOfCombatButtons = 0;

  /// Rebuilds both groups; waits for the old buttons to be gone first.
  engine::Coroutine CreateButtons(std::vector<Type> types);
  /// The button(s) of one type; answers the out-of-battle one for RunForever.
  engine::GameObject* CreateButton(Type type);
  /// At every player-turn start.
  void EnableBattleButtons();
  /// When a battle ends.
  void DisableBattleButtons();
  void EnableOutOfBattleButtons();
  /// Follows the run-forever toggle and re-renders every label.
  void SetButtonText();

  void Reorganize();
  void Scratch();
  void Test();
  void RunOnce();
  void RunForever();
  void Whistle();
  void RecallPets();
  void RemoveCarvings();

 protected:
  void Start() override;

 private:
  engine::GameObject* MakeButton(engine::Transform* parent, const std::string& label, const std::string& hover,
                                 void (ActionButtonManager::*onClick)(), int& counter);
};
