// MetaProgressSaveManager: which file a mode and story slot use, reading it with its fall-backs,
// and writing it through the guarded flush.
#include <algorithm>
#include <exception>
#include <filesystem>

#include "core/singleton.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "saves/account_save_name.h"
#include "saves/console_wrapper.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_disk.h"
#include "saves/save_incrementer.h"

namespace {
namespace fs = std::filesystem;
using engine::Debug::LogError;
using engine::Debug::LogWarning;

// Picks a save path from the account name, the story flag and the slot, leaves it in the shared
// settings field, and lets loading and saving work on that field. Loading tries a file, then its
// restored backup; after that quick mode falls back to defaults, while story mode moves on to the
// slot's next file and at last to the main menu. Saving visits the same SaveKeys list that loading
// does, then flushes. Slot queries repoint settings as well, so a method has to point it at its
// own file before reading or writing.
constexpr std::string_view kSuffix = ".sav";
constexpr std::string_view kCompletedTutorials = "completedTutorials";
constexpr const char* kLoadFailedMessage =
    "Could not load your metadata save file. Please restart the game and try again. <br> If the issue persists, "
    "please contact us.";

// A missing Singleton counts as quick mode, so callers need no null check of their own.
bool StoryMode() { return Singleton::Instance && Singleton::Instance->storyMode; }
int StorySlot() { return Singleton::Instance ? Singleton::Instance->storyModeSlot : 0; }

fs::path InDataFolder(std::string_view name) { return engine::Application::persistentDataPath() / name; }

/// Each key of the store into the file, in the store's write order.
struct KeyWriter {
  // Held by reference: the settings must outlive the writer and keep the same path while SaveKeys
  // runs.
  const engine::SaveSettings& file;
  template <class Field>
  void operator()(std::string_view key, const Field& field) {
    engine::SaveStore::Save(key, field, file);
  }
};

/// Each key of the file into a field; a missing key or file leaves the field's default.
struct KeyReader {
  // SaveKeys drives this reader just as it drives KeyWriter, so a field added there is both
  // written and read.
  const engine::SaveSettings& file;
  template <class Field>
  void operator()(std::string_view key, Field& field) {
    field = engine::SaveStore::Load(key, Field{}, file);
  }
};

// The tutorials sit outside SaveKeys because the store holds them through a shared pointer; both
// SaveAll and LoadMetaInner therefore handle this key separately.
std::vector<std::string> ReadCompletedTutorials(const engine::SaveSettings& file) {
  return engine::SaveStore::Load(kCompletedTutorials, std::vector<std::string>{}, file);
}

// A file that cannot be read is kept beside its slot for the player or support to look at, and
// no longer stands in the way of the next save.
void SetAside(const fs::path& path) {
  // The suffix is appended after the extension, so a file ending in ".sav" ends in
  // ".sav.corrupted" and no longer matches the save suffix.
  const fs::path setAside = fs::path(path).concat(".corrupted");
  try {
    SaveDisk& disk = SaveDisk::Current();
    if (!disk.Exists(path)) return;
    disk.Replace(path, setAside);
    LogError("The meta progress file " + path.string() + " cannot be read; it is kept as " + setAside.string() +
             " and progress starts afresh");
  } catch (const std::exception& error) {
    // Logged and not rethrown, so that LoadQuickFile still goes on to reset the records.
    LogError("Could not set aside the unreadable meta progress file " + path.string() + ": " + error.what());
  }
}
}  // namespace

// Extends the account's name with the slot, so slot 2 ends in "_2". Without an account name the
// result stays empty, and callers take that as having no file to use.
std::optional<std::string> MetaProgressSaveManager::StorySlotPrefix(int saveSlot) {
  std::optional<std::string> prefix = AccountSaveName("knwStoryModeMetaData");
  if (prefix) *prefix += "_" + std::to_string(saveSlot);
  return prefix;
}

std::optional<std::string> MetaProgressSaveManager::QuickFileName() {
  std::optional<std::string> name = AccountSaveName("knwMeta");
  if (name) *name += kSuffix;
  return name;
}

// Slot -1 asks for the quick file even in story mode, and outside story mode any slot number leads
// there too. Returns false without touching settings when there is no account name. The forLoading
// flag matters to the quick file alone: reads go to the disk, while writes gather in the cache
// until FlushToDisk.
bool MetaProgressSaveManager::SetupSettings(int saveSlot, bool forLoading) {
  if (saveSlot != -1 && StoryMode()) {
    const std::optional<std::string> prefix = StorySlotPrefix(saveSlot);
    if (!prefix) return false;
    settings = SaveIncrementer::GetSettings(*prefix, kSuffix);
    return true;
  }
  const std::optional<std::string> name = QuickFileName();
  if (!name) return false;
  settings = engine::SaveSettings(InDataFolder(*name), forLoading ? engine::SaveLocation::File : engine::SaveLocation::Cache);
  return true;
}

void MetaProgressSaveManager::SetupMetaData(int saveSlot) {
  SetupSettings(saveSlot, true);
  Load();
}

// Clears currentSaveFile first, so it names a file only after a story slot file has been read.
void MetaProgressSaveManager::Load() {
  currentSaveFile.clear();
  if (StoryMode()) {
    LoadStorySlot();
  } else {
    LoadQuickFile();
  }
}

void MetaProgressSaveManager::LoadQuickFile() {
  if (!SetupSettings(-1, true)) {
    ResetToDefaults();
    return;
  }
  // Separates the two ways of failing: false means the bad file is still in place and has to be
  // moved, true means a backup took its place but failed to read as well. Both end in defaults.
  bool restored = false;
  if (ReadFileOrItsBackup(restored)) return;
  if (!restored) SetAside(settings.path);  // a restore has set it aside already
  ResetToDefaults();
}

// Returns true once the records are in the store. The restored flag is set before the second read,
// so it stays true when the backup is put back but cannot be read, which LoadQuickFile relies on.
bool MetaProgressSaveManager::ReadFileOrItsBackup(bool& restored) {
  const fs::path path = settings.path;
  try {
    // A throw in here leaves the store's records as they were, because LoadMetaInner commits after
    // its last read; the second attempt starts from the same state.
    LoadMetaInner(settings);
    return true;
  } catch (const std::exception& error) {
    LogError("Could not load meta save " + path.filename().string() + " --- " + error.what());
  }
  restored = SaveIncrementer::TryRestoreFromBackup(path);
  if (!restored) return false;
  LogWarning("Attempting to load restored file: " + path.string());
  try {
    LoadMetaInner(settings);
    LogWarning("Successfully loaded from restored backup!");
    return true;
  } catch (const std::exception& error) {
    LogError(std::string("Restored file also failed to load: ") + error.what());
    return false;
  }
}

void MetaProgressSaveManager::ResetToDefaults() {
  // Assigns the base part alone, which covers the saved records in one step; the tutorials are not
  // part of it and get a fresh list on the next line.
  static_cast<MetaProgressRecords&>(*this) = MetaProgressRecords{};
  completedTutorials = std::make_shared<std::vector<std::string>>();
}

void MetaProgressSaveManager::LoadStorySlot() {
  const std::optional<std::string> prefix = StorySlotPrefix(StorySlot());
  if (!prefix) {
    ResetToDefaults();
    return;
  }
  try {
    // The files are tried in the order given here, and the first that reads, directly or through
    // its backup, ends the search. With three files where the first is beyond repair, it is
    // blacklisted and the second is tried.
    const std::vector<std::string> files = SaveIncrementer::GetSaveFilesForSlot(*prefix, kSuffix, false);
    settings.location = engine::SaveLocation::File;  // whatever the last write used, reads come from the disk
    // An empty slot is a new game and not an error: no message is shown, and currentSaveFile stays
    // empty.
    if (files.empty()) {
      settings.path = InDataFolder(SaveIncrementer::GetFilenameForSlot(files, *prefix, kSuffix, true));
      try {
        LoadMetaInner(settings);  // a missing file: every field its default
      } catch (const std::exception& error) {
        LogError("Could not load new meta save " + settings.path.string() + " --- " + error.what());
      }
      return;
    }
    for (const std::string& name : files) {
      const fs::path path = InDataFolder(name);
      settings.path = path;
      currentSaveFile = path.string();
      bool restored = false;
      if (ReadFileOrItsBackup(restored)) return;
      // Listed once per name, so repeated loads of the same bad file do not make the list grow.
      if (std::find(SaveIncrementer::blacklist.begin(), SaveIncrementer::blacklist.end(), name) ==
          SaveIncrementer::blacklist.end())
        SaveIncrementer::blacklist.push_back(name);
      currentSaveFile.clear();
    }
  } catch (const std::exception& error) {
    LogError(std::string("Error while loading the metadata ") + error.what());
  }
  // Has to come before FailToTitle, since the scene change there may destroy this object.
  currentSaveFile.clear();
  FailToTitle();
}

void MetaProgressSaveManager::FailToTitle() {
  if (Singleton::Instance) {
    Singleton::Instance->errorMessage = kLoadFailedMessage;
  } else {
    LogError(kLoadFailedMessage);
  }
  engine::SceneManager::LoadScene("MainMenu");  // may destroy this store: nothing may follow
}

// Reads into locals and moves them into the store at the end, so a file that fails halfway cannot
// leave old and new records mixed. The letter repair and the ticket reset follow the move because
// they work on the store's own lists.
void MetaProgressSaveManager::LoadMetaInner(const engine::SaveSettings& file) {
  MetaProgressRecords read;
  KeyReader reader{file};
  read.SaveKeys(reader);
  auto tutorials = std::make_shared<std::vector<std::string>>(ReadCompletedTutorials(file));
  // Every key has read: only now does the file replace what the store held.
  static_cast<MetaProgressRecords&>(*this) = std::move(read);
  completedTutorials = std::move(tutorials);
  // A file without a timestamp gives a default date instead of keeping that of the file loaded
  // before.
  dateTime = engine::SaveStore::GetTimestamp(file).value_or(engine::SaveDateTime{});
  RepairMysteriousLetterMarker();
  ResetNPCTickets();
}

// Points settings at the file of the running mode. In story mode a write asks SaveIncrementer to
// move on to another file, while a read takes the settings it gives for the slot.
bool MetaProgressSaveManager::PointAtCurrentFile(bool forWriting) {
  if (!StoryMode()) return SetupSettings(-1, !forWriting);
  const std::optional<std::string> prefix = StorySlotPrefix(StorySlot());
  if (!prefix) return false;
  settings = forWriting ? SaveIncrementer::IncrementSaveFile(*prefix, kSuffix) : SaveIncrementer::GetSettings(*prefix, kSuffix);
  return true;
}

bool MetaProgressSaveManager::SaveAll() {
  if (!PointAtCurrentFile(true)) return false;
  try {
    KeyWriter writer{settings};
    SaveKeys(writer);
    engine::SaveStore::Save(kCompletedTutorials, *completedTutorials, settings);
  } catch (const std::exception& error) {
    LogError("Could not save meta progress to " + settings.path.string() + ": " + error.what());
    // Leaves before the flush, so a half-filled set of keys is not passed on to it.
    SaveIncrementer::ShowSaveFailed();
    return false;
  }
  return SaveIncrementer::FlushToDisk(settings, true);
}

// Replaces the pointer and not the list behind it: a caller holding an earlier result keeps that
// list unchanged. If there is no account name or the read fails, the list in memory is returned.
std::shared_ptr<std::vector<std::string>> MetaProgressSaveManager::LoadCompletedTutorials() {
  if (!PointAtCurrentFile(false)) return completedTutorials;
  try {
    completedTutorials = std::make_shared<std::vector<std::string>>(ReadCompletedTutorials(settings));
  } catch (const std::exception& error) {
    LogError("Could not read the completed tutorials of " + settings.path.string() + ": " + error.what());
  }
  return completedTutorials;
}

// Changes the list in memory; it reaches the file with the next SaveAll.
void MetaProgressSaveManager::SaveCompletedTutorials(std::vector<std::string> tutorials) {
  completedTutorials = std::make_shared<std::vector<std::string>>(std::move(tutorials));
}

bool MetaProgressSaveManager::AnyMetaData(int saveSlot) {
  if (!SetupSettings(saveSlot, false)) return false;
  try {
    return fs::is_regular_file(settings.path);
  } catch (const std::exception&) {
    // An error here means the check itself failed, since a file that is merely absent gives false.
    // Answering true keeps a slot that could not be examined from being taken for an empty one.
    return true;
  }
}

engine::SaveDateTime MetaProgressSaveManager::GetDateTimeFromSlot(int saveSlot) {
  if (!SetupSettings(saveSlot, false)) return {};
  ConsoleWrapper::LoadedFile loaded = ConsoleWrapper::Instance().LoadFile(settings.path.string(), "metaData", false);
  if (!loaded.found) return {};
  // Looked at in a copy in the store's memory: the lookup never writes a file of the slot.
  const engine::SaveSettings copy(fs::path(settings.path).concat(".console"), engine::SaveLocation::Cache);
  // The store's own date is the fallback, both when the copy has no "dateTime" key and when
  // reading it throws.
  engine::SaveDateTime saved = dateTime;
  try {
    engine::SaveStore::SaveRaw(loaded.bytes, copy);
    saved = engine::SaveStore::Load("dateTime", dateTime, copy);
  } catch (const std::exception& error) {
    LogError("Could not read the date of " + settings.path.string() + ": " + error.what());
  }
  // Runs after success and failure alike, so the copy does not stay in the cache.
  engine::SaveStore::DeleteFile(copy);
  return saved;
}

void MetaProgressSaveManager::RemoveRunSave() {
  const std::optional<std::string> name = AccountSaveName("knwStoryModeRun");
  if (!name) return;
  // Built from the current slot without going through settings, which keeps its target. Slot 1
  // gives a name ending in "_1.sav".
  const fs::path path = InDataFolder(*name + "_" + std::to_string(StorySlot()) + std::string(kSuffix));
  try {
    engine::SaveStore::DeleteFile(engine::SaveSettings(path));
  } catch (const std::exception& error) {
    LogError("Could not delete the story run save " + path.string() + ": " + error.what());
  }
}
