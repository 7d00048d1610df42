// ProcedureDirtyWordPrepare: today's download, then the load.
#include "publisher/procedure_dirty_word_prepare.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/storage/player_prefs.h"
#include "publisher/dirty_word_component.h"
#include "publisher/game_entry.h"
#include "publisher/gf_log.h"

// The struct tm fields are offsets: a tm_year of 124 prints as 2024 and a tm_mon of 2 as 03. Zero
// padding keeps the text at eight digits, so two days can be compared as plain strings.
std::string ProcedureDirtyWordPrepare::NowDay() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char day[48];
  std::snprintf(day, sizeof day, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return day;
}

// A missing list file settles it before the stored day is read. Otherwise a different day in
// either direction counts, so a clock set back also leads to a download.
bool ProcedureDirtyWordPrepare::CheckNeedDownload() {
  if (!DirtyWordComponent::ExistDirtyWordFile()) return true;
  return engine::PlayerPrefs::GetString(DirtyWordDownloadLatestDay, "") != NowDay();
}

void ProcedureDirtyWordPrepare::Start() {
  isPrepareComplete = false;
  DirtyWordComponent* filter = GameEntry::DirtWord();
  if (filter && CheckNeedDownload()) {
    // The download can finish after this component is gone, so the callback holds a Ref and tests
    // it before the call.
    engine::Ref<ProcedureDirtyWordPrepare> self(this);
    filter->DownloadDirtyWordFile([self](bool isSuc) {
      if (self) self->OnDownloadDirtyWordComplete(isSuc);
    });
    return;
  }
  LoadDirtyWord();
  isPrepareComplete = true;
}

// A failed download leaves the stored day as it was, so the next Start tries again, and the load
// still runs on whatever list is cached. isPrepareComplete therefore means the attempt is over,
// not that a list was loaded.
void ProcedureDirtyWordPrepare::OnDownloadDirtyWordComplete(bool isSuc) {
  if (isSuc) SaveDownloadLatestDay();
  LoadDirtyWord();
  isPrepareComplete = true;
}

void ProcedureDirtyWordPrepare::SaveDownloadLatestDay() {
  engine::PlayerPrefs::SetString(DirtyWordDownloadLatestDay, NowDay());
  engine::PlayerPrefs::Save();
  GFLog::Info("敏感词下载成功：latestDay:" + NowDay());
}

void ProcedureDirtyWordPrepare::LoadDirtyWord() {
  DirtyWordComponent* filter = GameEntry::DirtWord();
  const bool loaded = filter && filter->LoadDirtyWord();
  GFLog::Debug(loaded ? "敏感词加载成功！" : "敏感词加载失败！");
}
