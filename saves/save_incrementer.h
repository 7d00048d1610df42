#pragma once
// SaveIncrementer: the rotating numbered save files of a slot, and the guarded flush that puts a
// file from the store's memory cache on disk.
//
// A slot is a prefix (its base name, the account id and the story slot) and a suffix (".sav"):
// its numbered files are prefix + "_" + counter + suffix, the highest counter the newest, and at
// most ten are kept; the unnumbered prefix + suffix still belongs to it (an unnumbered story file
// ends in "_" + its slot, which counts as its counter). Every file lies directly in the
// persistent data folder.
//
// The flush copies the old file to F + ".backup", writes the new content to F + ".tmp", checks it
// reads, and renames it over F, so F holds the old content or the new one at every moment. A
// file that fails to load can be set aside as F + ".corrupted" and restored from its backup; a
// folder standing at F is set aside the same way before a flush.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/savestore/save_settings.h"

class SaveIncrementer {
 public:
  static constexpr int kFilesKept = 10;

  /// Names (without folders) of files that failed to load even after a restore; `GetSettings`
  /// skips them. Kept until the program ends.
  static inline std::vector<std::string> blacklist;

  /// The slot's files, newest first, as full paths or bare names. Trims the slot to ten files:
  /// the oldest beyond them are deleted.
  [[nodiscard]] static std::vector<std::string> GetSaveFilesForSlot(std::string_view prefix, std::string_view suffix,
                                                                    bool fullPath);
  /// With `open`, the name of the next numbered file after the list's newest (counter 0 for an
  /// empty list); without, the newest entry itself.
  [[nodiscard]] static std::string GetFilenameForSlot(const std::vector<std::string>& list, std::string_view prefix,
                                                      std::string_view suffix, bool open);
  /// Settings for writing the slot's next numbered file into the store's memory cache.
  [[nodiscard]] static engine::SaveSettings IncrementSaveFile(std::string_view filePath, std::string_view suffix);
  /// Settings for reading the slot's newest file not in `blacklist` from disk; the unnumbered
  /// file when there is none.
  [[nodiscard]] static engine::SaveSettings GetSettings(std::string_view filePath, std::string_view suffix);
  /// The bytes of the file as the store holds it (a cached file's document text), encrypted with
  /// the store's defaults when `encrypted` and the file is cached.
  [[nodiscard]] static std::vector<std::uint8_t> GetBytes(const engine::SaveSettings& settings, bool encrypted);
  /// Puts the cached file of `settings` on disk, encrypted with the store's defaults unless the
  /// settings say the file is plain (the mod settings file is). On a
  /// temporary file that fails its check, `retry` tries once more. A failure leaves the old file,
  /// logs an engine error, shows the pop-up "gm18" and answers false; nothing is raised.
  [[nodiscard]] static bool FlushToDisk(const engine::SaveSettings& settings, bool retry);
  /// The file decrypts with the store's defaults (unless it is plain) and reads whole as a save
  /// document.
  [[nodiscard]] static bool IsValidSave(const std::filesystem::path& filePath, bool encrypted = true);
  /// Sets the file aside as ".corrupted" and copies its valid backup in its place; true when the
  /// restored file is valid. The backup stays.
  static bool TryRestoreFromBackup(const std::filesystem::path& corruptedFilePath);
  static void DeleteAllSaveFiles(std::string_view prefix, std::string_view suffix);
  /// Sweeps the companion files a stopped flush leaves: temporary files, and backups older than
  /// an hour of files that read. The meta-progress store runs it as it starts, before any read.
  static void CleanupOrphanedFiles();
  /// The pop-up "gm18": a save did not reach the disk.
  static void ShowSaveFailed();
  /// The number after a file name's last "_" (".sav" removed); -1 for none or one that does
  /// not parse.
  [[nodiscard]] static int GetCounterFromFilename(std::string_view filename);
};
