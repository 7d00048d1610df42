/*
 * Makes the objects that scenes have in common. The camera and the event system are created anew
 * on every call, while the three services with a static pointer are created only when that pointer
 * is null. Scene builders can therefore call the last function repeatedly.
 */
#include "app/scene_basics.h"

#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_input_module.h"
#include "presentation/presentation_install.h"

namespace app {

using engine::GameObject;

GameObject* BuildMainCamera(engine::Color background) {
  GameObject* go = GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  // Ten units back along z, which leaves content near z = 0 in front of the camera.
  go->transform().SetPosition({0, 0, -10});
  go->AddComponent<engine::Camera>()->backgroundColor = background;
  go->AddComponent<engine::PixelPerfectCamera>();
  go->AddComponent<engine::AudioListener>();
  return go;
}

void BuildEventSystem() {
  GameObject* go = GameObject::Create("EventSystem");
  go->AddComponent<engine::UiInputModule>();
  go->AddComponent<engine::EventSystem>();
}

void EnsureLastingServices() {
  if (!Singleton::Instance) GameObject::Create("Singleton")->AddComponent<Singleton>();
  if (!LangaugeManager::main) GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
  if (!DigitalCursor::main) GameObject::Create("DigitalCursor")->AddComponent<DigitalCursor>();
  presentation::InstallSceneLoader();
  presentation::InstallSoundManager();
}

}  // namespace app
