#pragma once
// The town save's restore: the bytes as the document of a story slot's only town file, read by
// the scene Overworld as it reads it on opening.
#include <filesystem>
#include <string_view>

namespace FuzzInput::TownSaveReader {
void TownSave(std::string_view bytes);
/// Writes the reader's seed into `folder`/town_save/: the scene's new town as its save writes it.
void WriteSeed(const std::filesystem::path& folder);
}  // namespace FuzzInput::TownSaveReader
