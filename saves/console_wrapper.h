#pragma once
// ConsoleWrapper: the console save and achievement layer, one object kept across scenes and made
// on first use. It fronts a platform file service: saves go into a cache and a queue, and every
// 3 s the queue is written as a batch by a "Save" thread (or, in simple mode, into the stored
// settings). This edition creates no file service, so nothing is queued and `SaveInProgress`
// stays false; what is live is the achievement hand-off, which keeps each store channel's list
// of achievements in the stored settings and hands it to the publisher's upload.
//
// Threads: the queue and the counters belong to the main thread; the "Save" thread gets its own
// copy of a batch. The cache, the busy flag and the last result may be touched by both.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/thread/concurrent_dictionary.h"
#include "platform/thread/named_thread.h"
#include "platform/thread/sync.h"
#include "saves/achievement_interface.h"
#include "saves/file_interface.h"
#include "saves/generic_user.h"
#include "saves/save_file_entry.h"

class ConsoleWrapper : public engine::Cloneable<ConsoleWrapper> {
 public:
  using Bytes = std::vector<std::uint8_t>;

  ConsoleWrapper() = default;
  /// A copy takes the settings, never the queue, the cache or a running batch.
  ConsoleWrapper(const ConsoleWrapper& other);
  ~ConsoleWrapper() override;

  /// The live layer, created (on an object "ConsoleWrapper" kept across scenes) when missing.
  [[nodiscard]] static ConsoleWrapper& Instance();
  [[nodiscard]] static ConsoleWrapper& GetInstance() { return Instance(); }

  /// Seconds of real time between two batches.
  static constexpr float kBatchInterval = 3.0f;
  /// More queued entries than this are written one slot at a time.
  static constexpr std::size_t kMixedBatchLimit = 9;
  /// Seconds of real time a load waits for a write in progress before it gives up.
  static constexpr double kFileAccessTimeout = 10.0;

  /// When set, each batch logs "backup complete!".
  bool BackupComplete = false;
  /// Game time of the last enqueue plus `batchSaveTimeOffset`.
  float nextBatchSaveTime = 0;
  float batchSaveTimeOffset = 0.1f;
  /// The platform's services; no desktop build creates them.
  std::shared_ptr<AchievementInterface> _achievement;
  std::shared_ptr<FileInterface> _file;
  /// Slots examined by the latest-save search, and its result.
  int NumberOfSaveSlots = 3;
  int latestSaveSlotUsed = -1;
  bool b_startingFromActivity = false;
  bool b_launchActivityOnStartGame = false;
  /// Real time (`Time::realtimeSinceStartup`) at which the last batch was started.
  float LastSaveTime = 0;

  // ---- achievements ----
  /// Maps the id to the platform's and records it on the login's channel (`value` is unused).
  void UnlockAchievement(const std::string& achievement, int value);

  // ---- state ----
  /// Files wait in the queue.
  [[nodiscard]] bool SaveInProgress() const noexcept { return !_saveQueue.empty(); }
  /// A write or a read of the file service is in progress.
  [[nodiscard]] bool FileOperationInProgress() const noexcept { return _accessingFileSystem; }
  /// A file service exists and is ready.
  [[nodiscard]] bool IsReady() const;
  [[nodiscard]] EFileResult LastSaveResult() const noexcept { return _lastSaveResult; }
  [[nodiscard]] std::size_t QueuedFiles() const noexcept { return _saveQueue.size(); }

  // ---- saving ----
  void SaveFileAsync(const std::string& slot, const std::string& path, std::string_view text);
  void SaveFileAsync(const std::string& slot, const std::string& path, const Bytes& value);
  /// Saves under the slot override; refused with an error when none is set.
  void SaveFileAsyncNoSlot(const std::string& path, std::string_view text);
  void SaveFileAsyncNoSlot(const std::string& path, const Bytes& value);
  /// One file straight to the file service.
  void SaveFile(const SaveFileEntry& fileEntry, FileInterface::ResultCallback callback);
  /// Copies the entry into the cache (replacing the slot's file) and the queue.
  void AddToSaveQueue(const SaveFileEntry& entry);
  /// Writes the first `queueCount` queued files: in simple mode into the stored settings at
  /// once, else as one batch on a new "Save" thread.
  void BatchSaveQueue(std::size_t queueCount);
  /// The "Save" thread's end of a batch.
  void BatchSaveFileCallback(EFileResult result);
  /// The end of a single write.
  void SaveFileCallback(EFileResult result);

  // ---- loading ----
  struct LoadedFile {
    bool found = false;
    Bytes bytes;
  };
  /// The bytes of a file of a slot: from the cache, else (until the game has finished loading)
  /// from the stored settings in simple mode or the file service.
  [[nodiscard]] LoadedFile LoadFile(const std::string& slot, const std::string& path, bool disableCache);
  void LoadFileAsync(const SaveFileEntry& fileEntry, FileInterface::EntryCallback callback);
  [[nodiscard]] bool FileExists(const std::string& slot, const std::string& path, bool disableCache);
  [[nodiscard]] std::vector<std::string> GetAllSlots();
  [[nodiscard]] bool SlotExists(const std::string& slot);
  [[nodiscard]] std::vector<std::string> FindSaveSlots(std::string_view prefix, std::string_view suffix);
  [[nodiscard]] std::vector<std::string> GetAllFilesInSlot(const std::string& slot, bool disableCache);
  void DeleteSlotAndAllWithin(const std::string& slot);

  // ---- settings ----
  void SetSlot(const std::string& slot) { _slotOverride = slot; }
  void SetSimpleSave(bool simpleSave) { _simpleSave = simpleSave; }
  /// Uses the slot override in place of the callers' slots.
  void SetOverrideSlot(bool overrideSlot) { _overRideSlot = overrideSlot; }
  void SetUseCompression(bool useCompression);
  [[nodiscard]] std::string GetSystemLanguage();
  [[nodiscard]] static std::string SanitizePath(const std::string& path) { return path; }
  /// From now on a file missing from the cache is not looked for.
  void GameHasFinishedLoading() { _gameHasFinishedLoading = true; }
  void ResetBatchSaveTimer();
  [[nodiscard]] bool BatchSaveTimerHasRunOut() const;
  static void SavePlayerPrefs(const std::string& slot, const std::string& path);
  [[nodiscard]] static GenericUser GetGenericUser();

  // ---- the latest save ----
  /// The story slot saved last (the lower on equal dates); 0 when none was ever saved.
  [[nodiscard]] int CheckForLatestSave();
  /// Starts the story slot saved last.
  engine::Coroutine StartLatestSave();

 protected:
  void Awake() override;
  void Update() override;
  /// Also the application's quit: in simple mode the stored settings are saved.
  void OnDestroy() override;

 private:
  [[nodiscard]] std::string SlotOf(const std::string& slot) const { return _overRideSlot ? _slotOverride : slot; }
  [[nodiscard]] static std::string CacheKey(const std::string& slot, const std::string& path) {
    return slot + "::" + path;
  }
  /// The file service, or none with an error line naming the call that needed it.
  [[nodiscard]] FileInterface* FileService(std::string_view call) const;
  /// The cache's answer: a hit, or (once loading has finished) a miss without a look on disk.
  enum class CacheAnswer { Hit, Miss, LookFurther };
  [[nodiscard]] CacheAnswer LookUpCache(const std::string& key, bool disableCache, Bytes* bytes) const;
  void SetAccessingFileSystem(bool accessing);
  /// Waits while a write or a read is in progress; false, with an error line, after the time-out.
  [[nodiscard]] bool WaitForFileSystem(std::string_view call);
  void EnterCriticalSection(FileInterface& file);
  void LeaveCriticalSection();

  static inline bool _creating = false;
  static inline bool _initialized = false;
  static inline ConsoleWrapper* _instance = nullptr;

  bool _simpleSave = false;
  bool _overRideSlot = false;
  bool _gameHasFinishedLoading = false;
  std::string _slotOverride;

  engine::ConcurrentDictionary<std::string, SaveFileEntry> _saveCache;
  std::vector<SaveFileEntry> _saveQueue;
  engine::NamedThread batchThreadRunning;
  bool startBatchTread = false;

  std::atomic<EFileResult> _lastSaveResult{EFileResult::Ok};
  std::atomic<bool> _accessingFileSystem{false};
  engine::Mutex accessMutex_;
  engine::ConditionVariable accessChanged_;
  /// The file service held by this layer's critical section (left by whichever thread ends it).
  std::shared_ptr<FileInterface> sectionHolder_;
  engine::Mutex sectionMutex_;
};
