#pragma once
// Controller: the pad's action asset "Controller" with its one map "Gameplay" and fourteen
// actions, built from its description in the shipped content ("input/Controller.json").
#include <memory>

#include "platform/input/input_action.h"

class Controller {
 public:
  /// Null, with a log line, when the description is missing or lacks a map or action.
  [[nodiscard]] static std::unique_ptr<Controller> Load();

  engine::InputActionAsset& asset() const { return *asset_; }
  engine::InputActionMap& Gameplay;

  engine::InputAction& Confirm;
  engine::InputAction& Cancel;
  engine::InputAction& MoveCursorFree;
  engine::InputAction& MoveCursorLock;
  engine::InputAction& RotateRight;
  engine::InputAction& RotateLeft;
  engine::InputAction& Select;
  engine::InputAction& ContextMenu;
  engine::InputAction& PauseMenu;
  engine::InputAction& ContextualAction;
  engine::InputAction& ActionButtons;
  engine::InputAction& CenterOnBackpack;
  engine::InputAction& leftBumper;
  engine::InputAction& rightBumper;

 private:
  Controller(std::unique_ptr<engine::InputActionAsset> asset, engine::InputActionMap& map);
  std::unique_ptr<engine::InputActionAsset> asset_;
};
