/*
 * Finds the account's quick-run save with the earliest timestamp by scanning the persistent data
 * folder, then deletes it on request and carries on into a new run. File names give the save
 * numbers, `GetSaveDate` turns a number into a date through the save store, and `OldestSave` keeps
 * the minimum. The buttons reach the window through the table in `Commands`.
 */
#include "saves/too_many_saves_box.h"

#include <charconv>
#include <string>

#include "core/singleton.h"
#include "frontend/menu_manager.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "platform/text/date_time_format.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/save_manager.h"

namespace {

/// n of "knwRun" + id + "_" + n + ".sav"; nothing for any other name.
std::optional<int> QuickRunNumber(const std::string& fileName) {
  const std::string prefix = "knwRun" + SDKRuntimeData::id + "_", suffix = ".sav";
  // The prefix ends in "_" and ".sav" contains none, so the two cannot overlap in a short name and
  // the length computed below never goes under zero.
  if (!fileName.starts_with(prefix) || !fileName.ends_with(suffix)) return std::nullopt;
  const std::string_view digits(fileName.data() + prefix.size(), fileName.size() - prefix.size() - suffix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole middle part has to be a number: "12" gives 12, while "12b" stops at the "b" and is
  // refused.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> TooManySavesBox::GetSaveDate(int n) {
  return engine::SaveStore::GetTimestamp(engine::SaveSettings(Singleton::QuickRunSaveFileName(n)));
}

int TooManySavesBox::OldestSave() {
  // Later than any save: 1 January 2099.
  std::chrono::system_clock::time_point oldest = std::chrono::sys_days{std::chrono::year{2099} / 1 / 1};
  int found = -1;
  for (const auto& path : engine::Directory::GetFiles(engine::Application::persistentDataPath())) {
    const std::optional<int> number = QuickRunNumber(path.filename().string());
    if (!number) continue;
    engine::Debug::Log("File found!" + path.string());
    const auto date = GetSaveDate(*number);
    // A file whose date cannot be had is passed over. The strict comparison keeps the earlier find
    // when two dates are equal.
    if (date && *date < oldest) {
      oldest = *date;
      found = *number;
    }
  }
  if (found >= 0)
    engine::Debug::Log("Oldest save is " + std::to_string(found) + " from " + engine::FormatDateTime(oldest, "yyyy/MM/dd HH:mm:ss"));
  return found;
}

void TooManySavesBox::DeleteOldestSave() {
  const int oldest = OldestSave();
  // The deletion comes first so that the number is free when the new run looks for one. With no
  // save found, nothing is deleted and the new run is still started.
  if (oldest >= 0) SaveManager::DeleteSave(oldest);
  if (MenuManager::main) {
    MenuManager::main->StartGameButton();
  } else if (Singleton::Instance) {
    // Away from the title there is no start button: the next run takes the freed number.
    Singleton::Instance->saveNumber = Singleton::Instance->GetLowestSave();
  }
  GoBack();
}

void TooManySavesBox::GoBack() {
  if (box) engine::Destroy(box.get());
}

const CommandButton<TooManySavesBox>::Commands& TooManySavesBox::Commands() {
  // Built on the first call and shared by all windows; the window is passed to each command, so
  // the table holds no pointer to one.
  static const CommandButton<TooManySavesBox>::Commands commands{
      {"DeleteOldestSave", [](TooManySavesBox& window, const std::string&) { window.DeleteOldestSave(); }},
      {"GoBack", [](TooManySavesBox& window, const std::string&) { window.GoBack(); }}};
  return commands;
}
