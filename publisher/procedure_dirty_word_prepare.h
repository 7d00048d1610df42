#pragma once
// ProcedureDirtyWordPrepare: the scene component that readies the word filter as its object
// starts: it downloads the list at most once a local calendar day (again when the cache is gone),
// then loads the cached list; nothing waits for it.
#include <string>

#include "platform/core/component.h"

class ProcedureDirtyWordPrepare : public engine::Cloneable<ProcedureDirtyWordPrepare> {
 public:
  /// Stored-settings key of the last successful download's day.
  static constexpr const char* DirtyWordDownloadLatestDay = "DirtyWordDownloadLatestDay";

  bool isPrepareComplete = false;

  /// Today's local date as "yyyyMMdd".
  [[nodiscard]] static std::string NowDay();
  [[nodiscard]] static bool CheckNeedDownload();
  void LoadDirtyWord();
  void OnDownloadDirtyWordComplete(bool isSuc);
  static void SaveDownloadLatestDay();

 protected:
  void Start() override;
};
