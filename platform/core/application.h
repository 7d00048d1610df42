#pragma once
// Where the game keeps and finds its files, and leaving the game.
#include <filesystem>
#include <string>
#include <vector>

namespace engine::Application {
/// The player's writable folder (saves, settings, logs); a temporary folder in tests.
const std::filesystem::path& persistentDataPath();
/// The read-only data shipped with the game (content/).
const std::filesystem::path& contentPath();
bool isHeadless();
/// The arguments the program was started with (without its name).
const std::vector<std::string>& commandLineArgs();
/// Ends the frame loop after the current frame.
void Quit();
}  // namespace engine::Application
