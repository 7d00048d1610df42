/*
 * Makes the global state, language and cursor objects only where their static pointers are still
 * null, so a later scene's call keeps the existing ones; the scene loader and sound manager go
 * through their own installers.
 */
#include "app/lasting_services.h"

#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "presentation/presentation_install.h"

namespace app {

void EnsureLastingServices() {
  using engine::GameObject;
  if (!Singleton::Instance) GameObject::Create("Singleton")->AddComponent<Singleton>();
  if (!LangaugeManager::main) GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
  if (!DigitalCursor::main) GameObject::Create("DigitalCursor")->AddComponent<DigitalCursor>();
  presentation::InstallSceneLoader();
  presentation::InstallSoundManager();
}

}  // namespace app
