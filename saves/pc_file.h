#pragma once
// PCFile: the desktop's file service for the console save layer, a stub no build creates: the
// desktop saves through the structured save store instead. Every call that would read or write
// raises "not implemented"; a batch is dropped without its callback; listings are empty.
#include "saves/file_interface.h"

class PCFile : public FileInterface {
 public:
  bool IsReady() override;
  bool UsesCriticalSection() override;
  void EnterCriticalSection() override;
  void ExitCriticalSection() override;
  void SetSaveIconPath(const std::string& path) override;
  void SetSlotSizeInMB(std::uint64_t size) override;
  void SetUseCompression(bool zip) override;
  std::string GetSystemLanguage() override;
  void SaveFile(const SaveFileEntry& fileEntry, ResultCallback callback, const std::string& title,
                const std::string& subTitle, const std::string& detail) override;
  void LoadFileAsync(const SaveFileEntry& fileEntry, EntryCallback callback) override;
  std::pair<EFileResult, SaveFileEntry> LoadFileSync(const std::string& slot, const std::string& path) override;
  void LoadFilesSync(const std::string& slot, const std::vector<std::string>& files,
                     EntriesCallback callback) override;
  void DeleteSlotAndAllWithin(const std::string& slot) override;
  void BatchSave(std::vector<SaveFileEntry> entries, ResultCallback callback, const std::string& title,
                 const std::string& subTitle, const std::string& detail) override;
  std::vector<std::string> GetAllFilesInSlot(const std::string& slot) override;
  std::vector<std::string> GetAllSlots() override;
};
