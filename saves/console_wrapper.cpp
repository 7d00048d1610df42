// ConsoleWrapper: the instance, the save queue and its batches, and the loads.
#include "saves/console_wrapper.h"

#include <algorithm>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/util/base64.h"
#include "platform/util/random.h"

// A copy takes over the settings and shares the file service. The queue, the cache, the save
// thread and the locks are left out of the list, so the copy starts with its own fresh ones.
ConsoleWrapper::ConsoleWrapper(const ConsoleWrapper& other)
    : engine::Cloneable<ConsoleWrapper>(other),
      BackupComplete(other.BackupComplete),
      batchSaveTimeOffset(other.batchSaveTimeOffset),
      _achievement(other._achievement),
      _file(other._file),
      NumberOfSaveSlots(other.NumberOfSaveSlots),
      _simpleSave(other._simpleSave),
      _overRideSlot(other._overRideSlot),
      _slotOverride(other._slotOverride) {}

ConsoleWrapper::~ConsoleWrapper() {
  // A batch still being written finishes before the layer goes: the thread holds `this`.
  batchThreadRunning.Join();
}

ConsoleWrapper& ConsoleWrapper::Instance() {
  // The flag keeps a nested call from creating a second object while the first is being set up.
  // The reference returned below relies on Awake having set the instance by the time AddComponent
  // returns.
  if (!_instance && !_creating) {
    _creating = true;
    engine::GameObject* object = engine::GameObject::Create("ConsoleWrapper");
    engine::DontDestroyOnLoad(object);
    object->AddComponent<ConsoleWrapper>();
  }
  return *_instance;
}

void ConsoleWrapper::Awake() {
  // A second wrapper removes its own object and leaves before it touches any shared state.
  if (_instance && _instance != this) {
    engine::Destroy(&gameObject());
    return;
  }
  _instance = this;
  _initialized = _file != nullptr;
  // The interval in Update counts from here, so the first batch also waits for it.
  LastSaveTime = engine::Time::realtimeSinceStartup();
  engine::DontDestroyOnLoad(&gameObject());
  _creating = false;
}

void ConsoleWrapper::OnDestroy() {
  if (_simpleSave) engine::PlayerPrefs::Save();
  // A duplicate being destroyed must not clear the pointer to the instance in use.
  if (_instance == this) _instance = nullptr;
}

bool ConsoleWrapper::IsReady() const { return _file && _file->IsReady() && _initialized; }

// The pointer is borrowed and may be null, after a warning that names the call. Each caller
// chooses its own answer for that case.
FileInterface* ConsoleWrapper::FileService(std::string_view call) const {
  if (!_file) engine::Debug::LogWarning("ConsoleWrapper." + std::string(call) + ": no file service on this platform");
  return _file.get();
}

// ---- saving ----

void ConsoleWrapper::SaveFileAsync(const std::string& slot, const std::string& path, std::string_view text) {
  SaveFileAsync(slot, path, Bytes(text.begin(), text.end()));
}

void ConsoleWrapper::SaveFileAsync(const std::string& slot, const std::string& path, const Bytes& value) {
  // The slot goes through SlotOf here as it does in the loads, so both sides build the same cache
  // key.
  AddToSaveQueue(SaveFileEntry(SlotOf(slot), path, value));
}

void ConsoleWrapper::SaveFileAsyncNoSlot(const std::string& path, std::string_view text) {
  SaveFileAsyncNoSlot(path, Bytes(text.begin(), text.end()));
}

void ConsoleWrapper::SaveFileAsyncNoSlot(const std::string& path, const Bytes& value) {
  if (!_overRideSlot) {
    engine::Debug::LogError("No slot specified using override");
    return;
  }
  AddToSaveQueue(SaveFileEntry(_slotOverride, path, value));
}

// This writes straight through the service, past the queue and the cache. Without a service the
// callback still gets an answer, Other.
void ConsoleWrapper::SaveFile(const SaveFileEntry& fileEntry, FileInterface::ResultCallback callback) {
  FileInterface* file = FileService("SaveFile");
  if (!file) {
    if (callback) callback(EFileResult::Other);
    return;
  }
  file->SaveFile(fileEntry, std::move(callback), "", "", "");
}

void ConsoleWrapper::AddToSaveQueue(const SaveFileEntry& entry) {
  // The cache keeps the newest content per file, so a load sees it before it reaches the disk. The
  // queue keeps each request: a file saved twice stands in it twice, the newer behind the older.
  _saveCache.AddOrReplace(CacheKey(entry.Slot, entry.Path), entry);
  _saveQueue.push_back(entry);
  nextBatchSaveTime = engine::Time::time() + batchSaveTimeOffset;
}

void ConsoleWrapper::Update() {
  if (engine::Time::realtimeSinceStartup() - LastSaveTime <= kBatchInterval) return;
  if (startBatchTread && !batchThreadRunning.running()) {
    // The finished thread is joined before its handle is replaced. While it still runs, it is left
    // alone.
    batchThreadRunning.Join();
    batchThreadRunning = {};
    startBatchTread = false;
  }
  // The flag stays set until the batch reports back, so a new batch does not start here while one
  // is being written.
  if (_saveQueue.empty() || _accessingFileSystem) return;
  // A long queue is written one slot at a time, from the front.
  std::size_t count = _saveQueue.size();
  // With the slots A, A, B, A in a queue over the limit, the search stops at B and the batch holds
  // two entries; the next begins with B. A queue within the limit goes out whole, mixed slots
  // included.
  if (count > kMixedBatchLimit) {
    const std::string& firstSlot = _saveQueue.front().Slot;
    count = std::size_t(std::find_if(_saveQueue.begin(), _saveQueue.end(),
                                     [&](const SaveFileEntry& entry) { return entry.Slot != firstSlot; }) -
                        _saveQueue.begin());
  }
  BatchSaveQueue(count);
  LastSaveTime = engine::Time::realtimeSinceStartup();
}

void ConsoleWrapper::SetAccessingFileSystem(bool accessing) {
  {
    // The flag changes under the mutex so that a waiting load cannot miss the change between its
    // test and going to sleep. The waiters are woken after the lock is released, so they can take
    // it at once.
    engine::Lock lock(accessMutex_);
    _accessingFileSystem = accessing;
  }
  if (!accessing) accessChanged_.notify_all();
}

bool ConsoleWrapper::WaitForFileSystem(std::string_view call) {
  engine::Lock lock(accessMutex_);
  // Returns at once when the service is free. After the timeout the caller gets false and must
  // give up without touching the service.
  if (engine::WaitFor(accessChanged_, lock, kFileAccessTimeout, [this] { return !_accessingFileSystem; })) return true;
  engine::Debug::LogError("ConsoleWrapper." + std::string(call) + ": the file service is still busy after " +
                          std::to_string(int(kFileAccessTimeout)) + " s");
  return false;
}

void ConsoleWrapper::EnterCriticalSection(FileInterface& file) {
  if (!file.UsesCriticalSection()) return;
  file.EnterCriticalSection();
  engine::Lock lock(sectionMutex_);
  // The shared pointer keeps the service alive until the section is left. A service without
  // sections never gets here, so LeaveCriticalSection finds nothing to do for it.
  sectionHolder_ = _file;
}

void ConsoleWrapper::LeaveCriticalSection() {
  std::shared_ptr<FileInterface> holder;
  {
    engine::Lock lock(sectionMutex_);
    // The exchange empties the holder under the lock, so a second call finds null. The service
    // itself is called outside the lock.
    holder = std::exchange(sectionHolder_, nullptr);
  }
  // Only a section this layer entered is left, once, by whichever thread ends the write.
  if (holder) holder->ExitCriticalSection();
}

// The count is capped at the queue's length, since the end iterator below is computed from it.
void ConsoleWrapper::BatchSaveQueue(std::size_t queueCount) {
  queueCount = std::min(queueCount, _saveQueue.size());
  // The flag is set before any writing starts, so that loads wait from this point on.
  SetAccessingFileSystem(true);
  _lastSaveResult = EFileResult::Other;
  const auto taken = _saveQueue.begin() + std::ptrdiff_t(queueCount);

  if (_simpleSave) {
    if (_file) EnterCriticalSection(*_file);
    for (auto entry = _saveQueue.begin(); entry != taken; ++entry) {
      // Preferences hold text, hence the Base64. The key is slot and path joined directly, "a" and
      // "b" giving "ab"; LoadFile and FileExists build it the same way and must change with it.
      engine::PlayerPrefs::SetString(entry->Slot + entry->Path, engine::Base64::Encode(entry->Value));
    }
    _saveQueue.erase(_saveQueue.begin(), taken);
    engine::PlayerPrefs::Save();
    SetAccessingFileSystem(false);
    _lastSaveResult = EFileResult::Ok;
    LeaveCriticalSection();
  } else if (FileInterface* file = FileService("BatchSaveQueue")) {
    EnterCriticalSection(*file);
    std::vector<SaveFileEntry> batch(_saveQueue.begin(), taken);
    // The batch is copied out before its entries leave the queue. The thread then works on its own
    // list, and new saves can be queued meanwhile.
    _saveQueue.erase(_saveQueue.begin(), taken);
    // The thread's own shared pointer keeps the service alive for the whole write, even if the
    // wrapper's member changes.
    std::shared_ptr<FileInterface> service = _file;
    batchThreadRunning = engine::NamedThread("Save", [this, service, batch = std::move(batch)](std::stop_token) mutable {
      service->BatchSave(std::move(batch), [this](EFileResult result) { BatchSaveFileCallback(result); }, "title",
                         "subtitle", "detail");
    });
    startBatchTread = true;
  } else {
    // Without a file service the batch cannot be written. It leaves the queue all the same
    // (its files stay in the cache), so that nothing waits for it for ever.
    _saveQueue.erase(_saveQueue.begin(), taken);
    SetAccessingFileSystem(false);
  }
  if (BackupComplete) engine::Debug::Log("backup complete!");
}

void ConsoleWrapper::BatchSaveFileCallback(EFileResult result) {
  _lastSaveResult = result;
  // The section is free before the waiting loads are woken, so that they may enter it.
  LeaveCriticalSection();
  SetAccessingFileSystem(false);
}

void ConsoleWrapper::SaveFileCallback(EFileResult result) {
  LeaveCriticalSection();
  // The entry is still queued while its write runs and is taken off the front when it ends,
  // whatever the result. A batch differs: its entries leave the queue before the write.
  if (!_saveQueue.empty()) _saveQueue.erase(_saveQueue.begin());
  _lastSaveResult = result;
  SetAccessingFileSystem(false);
}

// ---- loading ----

ConsoleWrapper::CacheAnswer ConsoleWrapper::LookUpCache(const std::string& key, bool disableCache,
                                                        Bytes* bytes) const {
  // Bypassing the cache also bypasses its verdict that a file does not exist.
  if (disableCache) return CacheAnswer::LookFurther;
  if (std::optional<SaveFileEntry> cached = _saveCache.TryGetValue(key)) {
    // The lookup hands back an entry of its own, so moving its bytes out does not empty the cached
    // one.
    if (bytes) *bytes = std::move(cached->Value);
    return CacheAnswer::Hit;
  }
  // Once the game has finished loading, the cache counts as complete: a file not in it does not
  // exist, and the disk is not asked. Before that, its absence proves nothing.
  return _gameHasFinishedLoading ? CacheAnswer::Miss : CacheAnswer::LookFurther;
}

ConsoleWrapper::LoadedFile ConsoleWrapper::LoadFile(const std::string& requestedSlot, const std::string& path,
                                                    bool disableCache) {
  // The sources are asked in order: the cache, then, once the file system is free, the preferences
  // or the file service. A failure at any stage comes back with found unset.
  const std::string slot = SlotOf(requestedSlot);
  LoadedFile loaded;
  switch (LookUpCache(CacheKey(slot, path), disableCache, &loaded.bytes)) {
    case CacheAnswer::Hit: loaded.found = true; return loaded;
    case CacheAnswer::Miss: return {};
    case CacheAnswer::LookFurther: break;
  }
  if (!WaitForFileSystem("LoadFile")) return {};
  if (_simpleSave) {
    if (!engine::PlayerPrefs::HasKey(slot + path)) return {};
    std::optional<Bytes> bytes = engine::Base64::Decode(engine::PlayerPrefs::GetString(slot + path));
    if (!bytes) {
      engine::Debug::LogError("Load file error " + path + " : " + "the stored setting is not Base64");
      return {};
    }
    return {true, std::move(*bytes)};
  }
  FileInterface* file = FileService("LoadFile");
  if (!file) return {};
  // Marking the service busy holds back new batches from Update and makes other loads wait until
  // the read is over.
  SetAccessingFileSystem(true);
  auto [result, entry] = file->LoadFileSync(slot, path);
  SetAccessingFileSystem(false);
  // An empty file is treated as a failed load even when the service reports Ok.
  if (result != EFileResult::Ok || entry.Value.empty()) {
    engine::Debug::LogError("Load file error " + path + " : " + std::to_string(int(result)));
    return {};
  }
  // The cache must get its entry before the bytes are moved out in the next line, or it would
  // store an emptied one. A load that bypassed the cache refreshes it here as well.
  _saveCache.AddOrReplace(CacheKey(slot, path), entry);
  return {true, std::move(entry.Value)};
}

// Neither the cache nor the busy flag is consulted here; the request goes directly to the service.
void ConsoleWrapper::LoadFileAsync(const SaveFileEntry& fileEntry, FileInterface::EntryCallback callback) {
  FileInterface* file = FileService("LoadFileAsync");
  if (!file) {
    if (callback) callback(EFileResult::Other, fileEntry);
    return;
  }
  file->LoadFileAsync(fileEntry, std::move(callback));
}

bool ConsoleWrapper::FileExists(const std::string& requestedSlot, const std::string& path, bool disableCache) {
  const std::string slot = SlotOf(requestedSlot);
  switch (LookUpCache(CacheKey(slot, path), disableCache, nullptr)) {
    case CacheAnswer::Hit: return true;
    case CacheAnswer::Miss: return false;
    case CacheAnswer::LookFurther: break;
  }
  if (!WaitForFileSystem("FileExists")) return false;
  if (_simpleSave) return engine::PlayerPrefs::HasKey(slot + path);
  FileInterface* file = FileService("FileExists");
  if (!file) return false;
  // Existence is found by reading the file, so this costs as much as a load, and the content is
  // not cached. An empty file counts as missing, as in LoadFile.
  auto [result, entry] = file->LoadFileSync(slot, path);
  return result == EFileResult::Ok && !entry.Value.empty();
}

std::vector<std::string> ConsoleWrapper::GetAllSlots() {
  FileInterface* file = FileService("GetAllSlots");
  return file ? file->GetAllSlots() : std::vector<std::string>{};
}

bool ConsoleWrapper::SlotExists(const std::string& slot) {
  const std::vector<std::string> slots = GetAllSlots();
  return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

std::vector<std::string> ConsoleWrapper::FindSaveSlots(std::string_view prefix, std::string_view suffix) {
  std::vector<std::string> found;
  for (std::string& slot : GetAllSlots()) {
    // The two tests are independent and may overlap: "abc" matches the prefix "ab" with the suffix
    // "bc".
    if (slot.starts_with(prefix) && slot.ends_with(suffix)) found.push_back(std::move(slot));
  }
  return found;
}

std::vector<std::string> ConsoleWrapper::GetAllFilesInSlot(const std::string& requestedSlot, bool disableCache) {
  const std::string slot = SlotOf(requestedSlot);
  const std::string prefix = CacheKey(slot, "");
  if (!disableCache) {
    std::vector<std::string> cached;
    for (const auto& [key, entry] : _saveCache.Snapshot()) {
      if (key.starts_with(prefix)) cached.push_back(entry.Path);
    }
    // One cached file is enough for the cache to answer, and the list then holds the cached paths
    // only. Pass disableCache to ask the service for its own list.
    if (!cached.empty()) return cached;
  }
  if (!WaitForFileSystem("GetAllFiles")) return {};
  if (_simpleSave) {
    engine::Debug::LogError("Get All Files In Slot, is not supported with simplesave(Playerprefs)");
    return {};
  }
  FileInterface* file = FileService("GetAllFiles");
  return file ? file->GetAllFilesInSlot(slot) : std::vector<std::string>{};
}

void ConsoleWrapper::DeleteSlotAndAllWithin(const std::string& slot) {
  if (_simpleSave) {
    engine::Debug::LogError("Delete All Files In Slot, is not supported with simplesave(Playerprefs)");
    return;
  }
  FileInterface* file = FileService("DeleteSlotAndAllWithin");
  if (!file) return;
  file->DeleteSlotAndAllWithin(slot);
  const std::string prefix = CacheKey(slot, "");
  // The cached entries must go as well, or LoadFile and FileExists would go on answering from
  // them.
  _saveCache.RemoveIf([&](const std::string& key, const SaveFileEntry&) { return key.starts_with(prefix); });
}

// ---- settings ----

void ConsoleWrapper::SetUseCompression(bool useCompression) {
  if (FileInterface* file = FileService("SetUseCompression")) file->SetUseCompression(useCompression);
}

std::string ConsoleWrapper::GetSystemLanguage() {
  FileInterface* file = FileService("GetSystemLanguage");
  return file ? file->GetSystemLanguage() : std::string();
}

// With an offset of 5, a save queued at 10 lets the timer run out after 15, and another at 12
// moves that to 17. AddToSaveQueue restarts it in the same way.
void ConsoleWrapper::ResetBatchSaveTimer() { nextBatchSaveTime = engine::Time::time() + batchSaveTimeOffset; }

// The comparison is strict: at the exact moment the timer has not run out yet. Update does not use
// this timer but its own interval.
bool ConsoleWrapper::BatchSaveTimerHasRunOut() const { return nextBatchSaveTime < engine::Time::time(); }

// Both arguments are ignored; the preferences are saved as a whole.
void ConsoleWrapper::SavePlayerPrefs(const std::string&, const std::string&) { engine::PlayerPrefs::Save(); }

GenericUser ConsoleWrapper::GetGenericUser() {
  // Each call draws a new number, so a caller that needs a stable user must keep the result.
  const std::string name = "Unknown_" + std::to_string(engine::Random::Range(0, 10000));
  return {name, name};
}
