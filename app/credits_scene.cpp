#include "app/credits_scene.h"

#include "app/battle_ui.h"
#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/frontend_install.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_input_module.h"
#include "presentation/presentation_install.h"

namespace app {
namespace {

using engine::GameObject;

void BuildCreditsScene() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->backgroundColor = {0.05f, 0.04f, 0.07f, 1};
  cameraObject->AddComponent<engine::PixelPerfectCamera>();
  cameraObject->AddComponent<engine::AudioListener>();
  if (!Singleton::Instance) GameObject::Create("Singleton")->AddComponent<Singleton>();
  if (!LangaugeManager::main) GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
  if (!DigitalCursor::main) GameObject::Create("DigitalCursor")->AddComponent<DigitalCursor>();
  presentation::InstallSceneLoader();
  presentation::InstallSoundManager();
  GameObject* events = GameObject::Create("EventSystem");
  events->AddComponent<engine::UiInputModule>();
  events->AddComponent<engine::EventSystem>();
  engine::Canvas* canvas = ui::CameraCanvas("UI Canvas", "UI Canvas", 5);
  frontend::InstallCreditsRoll(canvas->transform());
}

}  // namespace

void RegisterCreditsScene() { engine::SceneManager::RegisterScene(kCreditsScene, BuildCreditsScene); }

}  // namespace app
