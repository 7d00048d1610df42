#include "app/first_scene.h"

#include "app/game_scene.h"
#include "mods/mods_install.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "presentation/presentation_install.h"

namespace app {
namespace {
using namespace engine;

void BuildFirstScene() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = {0, 0, 0, 1};
  cameraObject->AddComponent<PixelPerfectCamera>();
  cameraObject->AddComponent<AudioListener>();

  presentation::InstallSceneLoader();
  presentation::InstallSoundManager();
  ModsInstall::Install();
  // Until the title screen exists, the splash opens the battle.
  presentation::InstallBootSplash(kGameScene);
}
}  // namespace

void RegisterFirstScene() {
  SceneManager::RegisterScene(kFirstScene, BuildFirstScene);
  // The title's place until the title screen exists: leaving a run for the title starts a new one.
  SceneManager::RegisterScene(kTitleScene, BuildFirstScene);
}

}  // namespace app
