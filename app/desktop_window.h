#pragma once
// What the game binary and the developers' tools run on: a window of the SDL backend, the source
// tree's content and the player's data folder. Header-only, for only the executables link the
// SDL backend.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/engine.h"
#include "platform/core/source_tree.h"
#include "platform/storage/user_data_folder.h"

namespace app {

/// The engine's options for a desktop window; empty when the window cannot open (the backend
/// has said why).
inline std::optional<engine::EngineOptions> DesktopWindowOptions(std::vector<std::string> commandLineArgs) {
  auto backend = std::make_unique<engine::SdlBackend>();
  if (!backend->ok()) return std::nullopt;
  engine::EngineOptions options;
  options.backend = std::move(backend);
  options.contentPath = engine::source_tree::Content();
  options.persistentDataPath = engine::UserDataFolder("SatchelDeep");
  options.commandLineArgs = std::move(commandLineArgs);
  return options;
}

}  // namespace app
