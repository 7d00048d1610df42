#pragma once
// Where the player's data lives on this machine: the folder a game binary passes as
// EngineOptions::persistentDataPath (tests use a temporary folder instead).
#include <filesystem>
#include <string_view>

namespace engine {

/// `$XDG_DATA_HOME/<product>`, or `~/.local/share/<product>` when that is unset (the XDG base
/// directory rules). Empty when no home folder can be found; the folder is not made here.
[[nodiscard]] std::filesystem::path UserDataFolder(std::string_view product);

}  // namespace engine
