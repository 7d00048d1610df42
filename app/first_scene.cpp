/*
 * Builds the opening scene: a black camera with the audio listener, then the language, loader,
 * sound and other services, and last the boot splash. The splash is told which scene follows
 * through NextScene, which RegisterFirstScene fills.
 */
#include "app/first_scene.h"

#include <string>

#include "core/langauge_manager.h"
#include "diagnostics/diagnostics_install.h"
#include "mods/mods_install.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "presentation/presentation_install.h"
#include "publisher/publisher_install.h"

namespace app {
namespace {
using namespace engine;

// The scene builder takes no arguments, so the name waits here between registration and building;
// until one is set it is the title.
std::string& NextScene() {
  static std::string next = kTitleScene;
  return next;
}

void BuildFirstScene() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = {0, 0, 0, 1};
  cameraObject->AddComponent<PixelPerfectCamera>();
  cameraObject->AddComponent<AudioListener>();

  // The loading screen's tip is a text by key: the language is there before it.
  if (!LangaugeManager::main) GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
  presentation::InstallSceneLoader();
  presentation::InstallSoundManager();
  ModsInstall::Install();
  diagnostics::InstallBugReporter();
  diagnostics::InstallLogManager();
  publisher::InstallServices();
  // The name is read when the scene is built, so the latest registration before that decides.
  presentation::InstallBootSplash(NextScene());
}
}  // namespace

void RegisterFirstScene(const std::string& nextScene) {
  NextScene() = nextScene;
  SceneManager::RegisterScene(kFirstScene, BuildFirstScene);
}

}  // namespace app
