#pragma once
// The run save's restore: the bytes as the document of a slot's run file, loaded into the game's
// own scene as the continue button loads it.
#include <filesystem>
#include <string_view>

namespace FuzzInput::RunSaveReader {
void RunSave(std::string_view bytes);
/// Writes the reader's seed into `folder`/run_save/: a run of the scene as its save writes it.
void WriteSeed(const std::filesystem::path& folder);
}  // namespace FuzzInput::RunSaveReader
