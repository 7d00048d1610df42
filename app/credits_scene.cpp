/*
 * Registers a builder for the credits scene, which sets up the camera, lasting services and event
 * system before it makes the canvas that the credits roll is installed under.
 */
#include "app/credits_scene.h"

#include "app/battle_ui.h"
#include "app/scene_basics.h"
#include "frontend/frontend_install.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"

namespace app {
namespace {

using engine::GameObject;

void BuildCreditsScene() {
  BuildMainCamera({0.05f, 0.04f, 0.07f, 1});
  EnsureLastingServices();
  BuildEventSystem();
  engine::Canvas* canvas = ui::CameraCanvas("UI Canvas", "UI Canvas", 5);
  frontend::InstallCreditsRoll(canvas->transform());
}

}  // namespace

void RegisterCreditsScene() { engine::SceneManager::RegisterScene(kCreditsScene, BuildCreditsScene); }

}  // namespace app
