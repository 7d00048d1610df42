#pragma once
// The readers of the files a player's disk can damage, each given the bytes as the document text
// of its file (sealed as the game seals it, so that the reader itself sees the changes).
#include <filesystem>
#include <string_view>

namespace FuzzInput::SaveFileReaders {
void Options(std::string_view bytes);
void MetaProgress(std::string_view bytes);
/// The cloud download's document, as the publisher's cloud hands it to the game.
void CloudDocument(std::string_view bytes);

/// Writes each reader's seed into `folder`/<reader>/: its file's document as the game writes it.
void WriteSeeds(const std::filesystem::path& folder);
}  // namespace FuzzInput::SaveFileReaders
