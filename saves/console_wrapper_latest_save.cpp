// ConsoleWrapper: finding and starting the story slot saved last.
#include <chrono>

#include "platform/core/log.h"
#include "saves/console_wrapper.h"
#include "saves/load_story_game.h"
#include "saves/meta_progress_save_manager.h"

// Asks the meta-progress store for each slot's date, keeps the newest, and starts that slot
// through the `LoadStoryGame` component on the same object.
int ConsoleWrapper::CheckForLatestSave() {
  if (!MetaProgressSaveManager::main) return 0;
  int latest = 0;
  engine::SaveDateTime latestDate{};  // the Unix epoch: a slot must be saved later
  for (int slot = 0; slot < NumberOfSaveSlots; ++slot) {
    const engine::SaveDateTime date = MetaProgressSaveManager::main->GetDateTimeFromSlot(slot);
    // The strict comparison leaves the lower slot in place on a tie.
    if (date > latestDate) {
      latestDate = date;
      latest = slot;
    }
  }
  return latest;
}

engine::Coroutine ConsoleWrapper::StartLatestSave() {
  b_startingFromActivity = false;
  latestSaveSlotUsed = CheckForLatestSave();
  // The search returns 0 or more, so this condition already holds when first checked.
  co_await engine::WaitUntil([this] { return latestSaveSlotUsed != -1; });
  if (LoadStoryGame* entry = GetComponent<LoadStoryGame>()) {
    entry->LoadStoryFromActivity(latestSaveSlotUsed);
  } else {
    engine::Debug::LogWarning("The latest save cannot be started: no story slot entry on the console layer");
  }
}
