// The game binary: opens the window on the boot splash and runs until the player closes it.
#include "app/first_scene.h"
#include "app/game_scene.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/user_data_folder.h"

int main(int argc, char** argv) {
  auto backend = std::make_unique<engine::SdlBackend>();
  if (!backend->ok()) return 1;
  engine::EngineOptions options;
  options.backend = std::move(backend);
  options.contentPath = SATCHEL_CONTENT_DIR;
  options.persistentDataPath = engine::UserDataFolder("SatchelDeep");
  options.commandLineArgs.assign(argv + 1, argv + argc);
  engine::Engine game(std::move(options));
  app::RegisterFirstScene();
  app::RegisterGameScene();
  // The boot splash opens the battle (until the title screen and the run exist).
  engine::SceneManager::LoadScene(app::kFirstScene);
  game.RunUntilQuit();
  return 0;
}
