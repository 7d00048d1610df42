/*
 * Names, trims, flushes and repairs the numbered save files of a slot. IncrementSaveFile picks the
 * next name for a save held in the store's memory cache, and FlushToDisk carries that save through
 * backup, temporary file, check and rename. GetSettings picks the file to read, passing over names
 * in the shared blacklist. TryRestoreFromBackup and CleanupOrphanedFiles deal with the companion
 * files a flush can leave behind, found again by their suffixes.
 */
#include "saves/save_incrementer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>

#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "saves/save_disk.h"

namespace {
namespace fs = std::filesystem;
using engine::Debug::LogError;
using engine::Debug::LogWarning;

// With 3 attempts and a pause only between them, a disk that keeps failing blocks the caller for 2
// x 1000 ms. The final error text spells out the 3 itself and does not follow this constant.
constexpr int kWriteAttempts = 3;
constexpr std::chrono::milliseconds kPauseBetweenAttempts{1000};
constexpr std::chrono::hours kBackupKeptFor{1};

fs::path InDataFolder(std::string_view name) { return engine::Application::persistentDataPath() / name; }

fs::path FullPath(const engine::SaveSettings& settings) {
  return settings.path.is_relative() ? engine::Application::persistentDataPath() / settings.path : settings.path;
}

// Appends to the file name as text: "run_3.sav" becomes "run_3.sav.tmp" beside it, not an entry
// inside it. CleanupOrphanedFiles cuts the same suffix off to find the target again.
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path companion = path;
  companion += suffix;
  return companion;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Exactly the slot's own names: another slot's prefix may contain this one ("..._1" in "..._12",
// or an account id that ends like this one), and none of its files may be listed, let alone
// trimmed.
bool BelongsToSlot(std::string_view name, std::string_view prefix, std::string_view suffix) {
  if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() < prefix.size() + suffix.size()) return false;
  std::string_view rest = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // With prefix "run_1" and suffix ".sav", "run_1_3.sav" leaves "_3" and belongs, while
  // "run_12.sav" leaves "2" and does not. A lone "_" fails too, because AllDigits refuses empty
  // text.
  return rest.empty() || (rest.front() == '_' && AllDigits(rest.substr(1)));
}

void DeleteQuietly(SaveDisk& disk, const fs::path& path) noexcept {
  try {
    if (disk.Exists(path)) disk.Delete(path);
  } catch (const std::exception&) {
  }
}

// A failed backup does not stop the save: the flush never touches the old file before its
// replacement has been written and checked.
bool MakeBackup(SaveDisk& disk, const fs::path& target, const fs::path& backup) {
  try {
    // A backup from an earlier flush goes first. If the copy then fails, the false answer keeps
    // the later restore and removal steps away from whatever lies under that name.
    if (disk.Exists(backup)) disk.Delete(backup);
    disk.Copy(target, backup);
    return true;
  } catch (const std::exception& error) {
    LogWarning(std::string("Failed to create backup (continuing anyway): ") + error.what());
    return false;
  }
}

void WriteTemporary(SaveDisk& disk, const fs::path& temporary, const std::vector<std::uint8_t>& bytes) {
  for (int attempt = 1;; ++attempt) {
    try {
      // Each attempt starts by clearing the remains of the last one; inside the try, a deletion
      // that fails uses up an attempt as well.
      if (disk.Exists(temporary)) disk.Delete(temporary);
      disk.Write(temporary, bytes);
      return;
    } catch (const std::exception& error) {
      LogError("Error while writing save (attempt " + std::to_string(attempt) + "): " + error.what());
      if (attempt == kWriteAttempts)
        throw SaveDisk::Error("Failed to write save file after 3 attempts: " + std::string(error.what()));
      disk.Pause(kPauseBetweenAttempts);
    }
  }
}

// After a failure the target may be gone only if a step outside the flush removed it; its
// backup then takes its place.
void RestoreMissingTarget(SaveDisk& disk, const fs::path& target, const fs::path& backup, bool backupMade,
                          const char* restoredLine) {
  try {
    if (backupMade && disk.Exists(backup) && !disk.Exists(target)) {
      disk.Copy(backup, target);
      LogWarning(restoredLine);
    }
  } catch (const std::exception& error) {
    LogError(std::string("Failed to restore from backup: ") + error.what());
  }
}

// A folder where the file belongs would refuse this save and every later one of the slot: it is
// moved aside as the file's ".corrupted" companion, with what it holds.
void SetAsideFolderInPlaceOf(SaveDisk& disk, const fs::path& target) {
  // The error_code form does not throw: a path that cannot be examined counts as no folder, and
  // the flush goes on.
  std::error_code error;
  if (!fs::is_directory(target, error)) return;
  const fs::path setAside = WithSuffix(target, ".corrupted");
  try {
    disk.Replace(target, setAside);
    LogWarning("A folder stood where the save file belongs; moved it to: " + setAside.string());
  } catch (const std::exception& failure) {
    LogError(std::string("A folder stands where the save file belongs: ") + failure.what());
  }
}

void RemoveBackup(SaveDisk& disk, const fs::path& backup, bool backupMade) {
  try {
    if (backupMade && disk.Exists(backup)) disk.Delete(backup);
  } catch (const std::exception& error) {
    LogWarning(std::string("Failed to delete backup file (not critical): ") + error.what());
  }
}
}  // namespace

std::vector<std::string> SaveIncrementer::GetSaveFilesForSlot(std::string_view prefix, std::string_view suffix,
                                                              bool fullPath) {
  struct Found {
    std::string path;
    int counter;
  };
  std::vector<Found> files;
  for (const fs::path& path : engine::Directory::GetFiles(engine::Application::persistentDataPath())) {
    const std::string name = path.filename().string();
    if (BelongsToSlot(name, prefix, suffix)) files.push_back({path.string(), GetCounterFromFilename(name)});
  }
  // Sorting upwards and then reversing puts the highest counter first and, among equal counters,
  // the file listed last. A name without a counter has -1 and ends at the back, where trimming
  // begins.
  std::stable_sort(files.begin(), files.end(), [](const Found& a, const Found& b) { return a.counter < b.counter; });
  std::reverse(files.begin(), files.end());
  // Counters -1 and 0 to 10 make 12 files, so -1 and 0 are deleted and 10 down to 1 stay. A failed
  // deletion has to end the loop, which would otherwise pick the same file again without end.
  while (files.size() > size_t(kFilesKept)) {
    if (!engine::File::Delete(files.back().path)) {
      LogWarning("Couldn't delete old save file: " + files.back().path);
      break;
    }
    files.pop_back();
  }
  std::vector<std::string> list;
  list.reserve(files.size());
  for (const Found& file : files) list.push_back(fullPath ? file.path : fs::path(file.path).filename().string());
  return list;
}

std::string SaveIncrementer::GetFilenameForSlot(const std::vector<std::string>& list, std::string_view prefix,
                                                std::string_view suffix, bool open) {
  if (list.empty()) return std::string(prefix) + "_0" + std::string(suffix);
  if (!open) return list.front();
  // A newest counter of -1 gives "_0" and 9 gives "_10". The 64-bit sum cannot overflow when the
  // counter is the largest int.
  const std::int64_t next = std::int64_t(GetCounterFromFilename(list.front())) + 1;
  return std::string(prefix) + "_" + std::to_string(next) + std::string(suffix);
}

engine::SaveSettings SaveIncrementer::IncrementSaveFile(std::string_view filePath, std::string_view suffix) {
  // The listing trims the slot before the new name is chosen, so 11 files can stand after the
  // flush until the slot is listed again.
  const std::string name = GetFilenameForSlot(GetSaveFilesForSlot(filePath, suffix, true), filePath, suffix, true);
  return engine::SaveSettings(InDataFolder(name), engine::SaveLocation::Cache);
}

engine::SaveSettings SaveIncrementer::GetSettings(std::string_view filePath, std::string_view suffix) {
  // The unnumbered path stands if the loop finds no file or only blacklisted ones, so the settings
  // may name a file that does not exist.
  engine::SaveSettings settings(InDataFolder(std::string(filePath) + std::string(suffix)));
  for (const std::string& path : GetSaveFilesForSlot(filePath, suffix, true)) {
    if (std::find(blacklist.begin(), blacklist.end(), fs::path(path).filename().string()) != blacklist.end()) {
      LogWarning(path + " is in blacklist because previous load failure");
      continue;
    }
    settings.path = path;
    break;
  }
  return settings;
}

std::vector<std::uint8_t> SaveIncrementer::GetBytes(const engine::SaveSettings& settings, bool encrypted) {
  // Only cached text is encrypted here; bytes from disk are returned as they lie there, whatever
  // `encrypted` says.
  if (settings.location == engine::SaveLocation::Cache) {
    std::vector<std::uint8_t> text = engine::SaveStore::LoadRawBytes(settings);
    return encrypted ? engine::SaveStore::EncryptBytes(text) : text;
  }
  return SaveDisk::Current().Read(FullPath(settings));
}

bool SaveIncrementer::FlushToDisk(const engine::SaveSettings& settings, bool retry) {
  SaveDisk& disk = SaveDisk::Current();
  const fs::path target = FullPath(settings);
  const fs::path temporary = WithSuffix(target, ".tmp"), backup = WithSuffix(target, ".backup");
  bool backupMade = false;
  try {
    const bool encrypted = settings.encryption == engine::SaveEncryption::Default;
    // Gathered before the disk is changed, so an error from the cache or the encryption leaves the
    // target and its backup as they were.
    const std::vector<std::uint8_t> bytes = GetBytes(settings, encrypted);
    SetAsideFolderInPlaceOf(disk, target);
    backupMade = disk.Exists(target) && MakeBackup(disk, target, backup);
    WriteTemporary(disk, temporary, bytes);
    if (!IsValidSave(temporary, encrypted)) {
      DeleteQuietly(disk, temporary);
      if (retry) {
        LogWarning("Temp file validation failed, retrying...");
        // The second round repeats all steps with `retry` off and handles its own failures, so the
        // pop-up is not shown again at this level. Write errors do not come here: WriteTemporary
        // spends its own attempts and then throws to the outer catch.
        return FlushToDisk(settings, false);
      }
      throw SaveDisk::Error("SAVE VALIDATION FAILED: " + temporary.string());
    }
    try {
      disk.Replace(temporary, target);
    } catch (const std::exception& error) {
      LogError(std::string("Failed to move temp file to target: ") + error.what());
      DeleteQuietly(disk, temporary);
      // The restore must precede the removal, which deletes the copy it reads from. Returning from
      // this inner catch keeps the outer one from reporting the same failure twice.
      RestoreMissingTarget(disk, target, backup, backupMade, "Restored from backup after move failure");
      RemoveBackup(disk, backup, backupMade);
      ShowSaveFailed();
      return false;
    }
    RemoveBackup(disk, backup, backupMade);
    return true;
  } catch (const std::exception& error) {
    LogError(std::string("CRITICAL: Save operation failed completely: ") + error.what());
    DeleteQuietly(disk, temporary);
    // The backup is not removed on this path; CleanupOrphanedFiles deletes it once it is over an
    // hour old and its source reads.
    RestoreMissingTarget(disk, target, backup, backupMade, "Restored original file from backup after critical failure");
    ShowSaveFailed();
    return false;
  }
}

bool SaveIncrementer::IsValidSave(const fs::path& filePath, bool encrypted) {
  // A failing read, decryption or parse arrives as an exception and becomes the same false, so
  // callers cannot tell a missing file from a damaged one.
  try {
    std::vector<std::uint8_t> plain = SaveDisk::Current().Read(filePath);
    if (encrypted) plain = engine::SaveStore::DecryptBytes(plain);
    engine::SaveStore::ValidateRaw({reinterpret_cast<const char*>(plain.data()), plain.size()}, filePath.string());
    return true;
  } catch (const std::exception& error) {
    LogError("Could not validate save file " + filePath.string() + ": " + error.what());
    return false;
  }
}

bool SaveIncrementer::TryRestoreFromBackup(const fs::path& corruptedFilePath) {
  SaveDisk& disk = SaveDisk::Current();
  const fs::path backup = WithSuffix(corruptedFilePath, ".backup");
  const fs::path setAside = WithSuffix(corruptedFilePath, ".corrupted");
  try {
    if (!disk.Exists(backup)) {
      LogWarning("No backup file found at: " + backup.string());
      return false;
    }
    // Checked before anything moves, so a bad backup leaves the damaged file where it was.
    if (!IsValidSave(backup)) {
      LogError("Backup file is also corrupted: " + backup.string());
      return false;
    }
    if (disk.Exists(corruptedFilePath)) {
      try {
        // A failed move does not stop the restore: the copy below replaces the damaged file, and
        // just its old content is lost.
        disk.Replace(corruptedFilePath, setAside);
        LogWarning("Moved corrupted file to: " + setAside.string());
      } catch (const std::exception& error) {
        LogWarning(std::string("Could not backup corrupted file: ") + error.what());
      }
    }
    disk.Copy(backup, corruptedFilePath);
    LogWarning("Successfully restored from backup: " + backup.string() + " -> " + corruptedFilePath.string());
    if (IsValidSave(corruptedFilePath)) return true;
    LogError("Restored file validation failed");
    return false;
  } catch (const std::exception& error) {
    LogError(std::string("Failed to restore from backup: ") + error.what());
    return false;
  }
}

void SaveIncrementer::DeleteAllSaveFiles(std::string_view prefix, std::string_view suffix) {
  // The listing itself already deletes files beyond ten; one it could not delete is still listed
  // and gets another try here.
  for (const std::string& path : GetSaveFilesForSlot(prefix, suffix, true)) {
    if (!engine::File::Delete(path)) LogWarning("Couldn't delete save file: " + path);
  }
}

void SaveIncrementer::CleanupOrphanedFiles() {
  SaveDisk& disk = SaveDisk::Current();
  try {
    // The temporary files of the file layer's own writes (a flush writes its ".tmp" through one)
    // are its to judge: those of gone writers go, a live writer's stay.
    engine::File::RemoveStaleTemporariesIn(engine::Application::persistentDataPath());
    for (const fs::path& path : engine::Directory::GetFiles(engine::Application::persistentDataPath())) {
      const std::string name = path.filename().string();
      if (engine::File::IsWriteTemporary(path)) continue;
      if (name.ends_with(".tmp")) {
        // "run_3.sav.tmp" loses 4 characters and gives "run_3.sav". If that file exists, it wins,
        // since a flush stopped before its rename had not touched it; if it is missing, a
        // temporary file that validates takes its place.
        const fs::path target = path.parent_path() / name.substr(0, name.size() - 4);
        try {
          if (disk.Exists(target)) {
            disk.Delete(path);
          } else if (IsValidSave(path)) {
            disk.Replace(path, target);
            LogWarning("Recovered orphaned temp file to: " + target.string());
          } else {
            disk.Delete(path);
            LogWarning("Deleted invalid orphaned temp file: " + name);
          }
        } catch (const std::exception& error) {
          LogWarning("Could not clean temp file " + name + ": " + error.what());
        }
      } else if (name.ends_with(".backup")) {
        const fs::path source = path.parent_path() / name.substr(0, name.size() - 7);
        try {
          std::error_code unknown;
          const auto written = fs::last_write_time(path, unknown);
          // A backup whose source is missing or does not read is kept, as it may be the last good
          // copy for TryRestoreFromBackup. With a good source, one 59 minutes old stays for a
          // later sweep and one of 61 minutes goes.
          if (!unknown && disk.Exists(source) && IsValidSave(source) &&
              fs::file_time_type::clock::now() - written > kBackupKeptFor)
            disk.Delete(path);
        } catch (const std::exception& error) {
          LogWarning("Could not clean backup file " + name + ": " + error.what());
        }
      }
    }
  } catch (const std::exception& error) {
    LogError(std::string("Error during orphaned files cleanup: ") + error.what());
  }
}

// The player hears of a save that did not reach the disk in every scene, with or without a run.
void SaveIncrementer::ShowSaveFailed() {
  if (!PopUpManager::main) return;
  PopUpManager::main->CreatePopUp(LangaugeManager::main ? LangaugeManager::main->GetTextByKey("gm18") : "gm18");
}

int SaveIncrementer::GetCounterFromFilename(std::string_view filename) {
  const std::string name = fs::path(filename).filename().string();
  const size_t underscore = name.rfind('_');
  if (underscore == std::string::npos) return -1;
  std::string counter = name.substr(underscore + 1);
  for (size_t at; (at = counter.find(".sav")) != std::string::npos;) counter.erase(at, 4);
  int value = 0;
  const auto [end, error] = std::from_chars(counter.data(), counter.data() + counter.size(), value);
  // "run_12.sav" gives 12. Empty text, a number too large for int and trailing characters as in
  // "12b" give -1 with a warning, whereas a name without an underscore gives -1 silently.
  if (error != std::errc{} || end != counter.data() + counter.size()) {
    LogWarning("Weird filename found: " + std::string(filename));
    return -1;
  }
  return value;
}
