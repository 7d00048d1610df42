#pragma once
// Files on disk: whole-file reads, atomic writes, existence, rename, delete and listing.
// Paths are plain std::filesystem paths; the game's folders come from Application
// (persistentDataPath for what the player owns, contentPath for what ships with the game).
// Failures return false / nothing and log one warning; nothing throws.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace File {
/// The whole file, or nothing when it is missing or unreadable (only the latter logs).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
[[nodiscard]] std::optional<std::string> ReadAllText(const std::filesystem::path& path);

/// Replaces the file as a whole: the data goes to a temporary file beside it, is flushed to the
/// disk, and is then renamed over the old file, so a reader (or a crash) sees the old file or
/// the new one, never a mix. Makes missing parent folders.
bool WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
bool WriteAllText(const std::filesystem::path& path, std::string_view text);
/// Writes the file itself (creating or truncating it), flushed to the disk: for callers that
/// manage their own temporary file and rename it into place. A cut write leaves a cut file.
bool WriteInPlace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
/// Removes the temporary files that writes of `path` cut short (a killed process) left beside
/// it: those of processes that are gone, and this process's own, so call it between writes.
void RemoveStaleTemporaries(const std::filesystem::path& path);
/// Removes the temporary files of any file of the folder that writes of processes now gone left
/// (this process's own may be a write in progress on another thread, and stay).
void RemoveStaleTemporariesIn(const std::filesystem::path& folder);
/// Whether the file is one of the temporary files WriteAllBytes writes before its rename.
[[nodiscard]] bool IsWriteTemporary(const std::filesystem::path& path);

/// True for a regular file (or a link to one).
[[nodiscard]] bool Exists(const std::filesystem::path& path);
/// Removes a file; a missing file is not an error.
bool Delete(const std::filesystem::path& path);
/// Renames (moves) a file, replacing `to` when it exists; the new name is on disk when it returns.
bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
/// Copies a file's bytes, replacing `to` when it exists.
bool Copy(const std::filesystem::path& from, const std::filesystem::path& to);
}  // namespace File

enum class SearchOption { TopDirectoryOnly, AllDirectories };

namespace Directory {
[[nodiscard]] bool Exists(const std::filesystem::path& path);
/// Makes the folder and its missing parents.
bool CreateDirectory(const std::filesystem::path& path);
/// Removes the folder with everything in it.
bool Delete(const std::filesystem::path& path);

/// The files under `folder` whose name matches `pattern` ('*' any run of characters, '?' one
/// character, case-sensitive), sorted by path. With AllDirectories sub-folders are searched at
/// any depth; links that lead out of `folder` are skipped, so a listing never leaves it.
[[nodiscard]] std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& folder,
                                                          std::string_view pattern = "*",
                                                          SearchOption option = SearchOption::TopDirectoryOnly);
/// The same for folders.
[[nodiscard]] std::vector<std::filesystem::path> GetDirectories(const std::filesystem::path& folder,
                                                                std::string_view pattern = "*",
                                                                SearchOption option = SearchOption::TopDirectoryOnly);
}  // namespace Directory

/// True when `name` matches a '*' / '?' wildcard pattern.
[[nodiscard]] bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace engine
