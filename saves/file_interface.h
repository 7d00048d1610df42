#pragma once
// FileInterface: a platform's file service behind the console save layer (ConsoleWrapper).
// Desktop builds create none; a console port supplies one.
//
// The critical section is entered on the main thread before a batch is handed to the "Save"
// thread and left by the batch's callback on that thread, so it must be a lock that another
// thread may release: the default is a binary semaphore (a mutex would not do).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/thread/sync.h"
#include "saves/save_file_entry.h"

class FileInterface {
 public:
  using ResultCallback = std::function<void(EFileResult)>;
  using EntryCallback = std::function<void(EFileResult, SaveFileEntry)>;
  using EntriesCallback = std::function<void(EFileResult, std::vector<SaveFileEntry>)>;

  virtual ~FileInterface() = default;

  [[nodiscard]] virtual bool IsReady() = 0;
  [[nodiscard]] virtual bool UsesCriticalSection() = 0;
  /// Any thread; waits until the section is free.
  virtual void EnterCriticalSection() { section_.acquire(); }
  /// Any thread, once for each entry; the wrapper never leaves a section it did not enter.
  virtual void ExitCriticalSection() { section_.release(); }
  virtual void SetSaveIconPath(const std::string& path) = 0;
  virtual void SetSlotSizeInMB(std::uint64_t size) = 0;
  virtual void SetUseCompression(bool zip) = 0;
  [[nodiscard]] virtual std::string GetSystemLanguage() = 0;
  virtual void SaveFile(const SaveFileEntry& fileEntry, ResultCallback callback, const std::string& title,
                        const std::string& subTitle, const std::string& detail) = 0;
  virtual void LoadFileAsync(const SaveFileEntry& fileEntry, EntryCallback callback) = 0;
  [[nodiscard]] virtual std::pair<EFileResult, SaveFileEntry> LoadFileSync(const std::string& slot,
                                                                          const std::string& path) = 0;
  virtual void LoadFilesSync(const std::string& slot, const std::vector<std::string>& files,
                             EntriesCallback callback) = 0;
  virtual void DeleteSlotAndAllWithin(const std::string& slot) = 0;
  /// Runs on the "Save" thread; calls `callback` once the entries are written.
  virtual void BatchSave(std::vector<SaveFileEntry> entries, ResultCallback callback, const std::string& title,
                         const std::string& subTitle, const std::string& detail) = 0;
  [[nodiscard]] virtual std::vector<std::string> GetAllFilesInSlot(const std::string& slot) = 0;
  [[nodiscard]] virtual std::vector<std::string> GetAllSlots() = 0;

 private:
  engine::BinarySemaphore section_{1};
};
