/*
 * Reads the pad's action description, checks it in full, and only then builds a Controller whose
 * public references point into the asset it owns. Load is the one way in, as the constructor is
 * private: it tests the map and the names in kActionNames first, so the constructor can
 * dereference its lookups without a test.
 */
#include "core/controller.h"

#include <array>
#include <string>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace {
constexpr const char* kMapName = "Gameplay";
// Every name the constructor passes to Action must be listed here too: Load checks only these, and
// Action dereferences the result untested.
constexpr std::array<const char*, 14> kActionNames = {
    "Confirm",     "Cancel",     "Move Cursor Free", "Move Cursor Lock", "RotateRight",
    "RotateLeft",  "Select",     "ContextMenu",      "Pause Menu",       "ContextualAction",
    "ActionButtons", "CenterOnBackpack", "leftBumper", "rightBumper"};

engine::InputAction& Action(engine::InputActionMap& map, const char* name) { return *map.FindAction(name); }
}  // namespace

std::unique_ptr<Controller> Controller::Load() {
  auto path = engine::Application::contentPath() / "input" / "Controller.json";
  auto text = engine::File::ReadAllText(path);
  if (!text) {
    engine::Debug::LogError("Controller: cannot read " + path.string());
    return nullptr;
  }
  auto asset = engine::InputActionAsset::FromJson(*text);
  if (!asset) return nullptr;
  engine::InputActionMap* map = asset->FindActionMap(kMapName);
  if (!map) {
    engine::Debug::LogError(std::string("Controller: no action map ") + kMapName);
    return nullptr;
  }
  for (const char* name : kActionNames) {
    if (!map->FindAction(name)) {
      engine::Debug::LogError(std::string("Controller: no action ") + name + " in " + kMapName);
      return nullptr;
    }
  }
  // Moving the pointer hands over ownership but leaves the asset at its address, so the map and
  // the action references taken from it stay valid.
  return std::unique_ptr<Controller>(new Controller(std::move(asset), *map));
}

Controller::Controller(std::unique_ptr<engine::InputActionAsset> asset, engine::InputActionMap& map)
    : Gameplay(map),
      Confirm(Action(map, "Confirm")),
      Cancel(Action(map, "Cancel")),
      MoveCursorFree(Action(map, "Move Cursor Free")),
      MoveCursorLock(Action(map, "Move Cursor Lock")),
      RotateRight(Action(map, "RotateRight")),
      RotateLeft(Action(map, "RotateLeft")),
      Select(Action(map, "Select")),
      ContextMenu(Action(map, "ContextMenu")),
      PauseMenu(Action(map, "Pause Menu")),
      ContextualAction(Action(map, "ContextualAction")),
      ActionButtons(Action(map, "ActionButtons")),
      CenterOnBackpack(Action(map, "CenterOnBackpack")),
      leftBumper(Action(map, "leftBumper")),
      rightBumper(Action(map, "rightBumper")),
      asset_(std::move(asset)) {}
