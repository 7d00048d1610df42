#include "app/first_scene.h"

#include "app/game_scene.h"
#include "core/singleton.h"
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
  // The splash opens the title; a hero named on the command line goes straight into a run.
  const bool straightIntoRun = Singleton::Instance && Singleton::Instance->developmentMode && Singleton::Instance->completedTutorial;
  presentation::InstallBootSplash(straightIntoRun ? kGameScene : kTitleScene);
}
}  // namespace

void RegisterFirstScene() {
  SceneManager::RegisterScene(kFirstScene, BuildFirstScene);
}

}  // namespace app
