// SaveSlot: reading a quick run's identifying keys, continuing and deleting the run.
#include "saves/save_slot.h"

#include <algorithm>
#include <string>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/confirmation_manager.h"
#include "frontend/menu_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/savestore/save_store.h"
#include "platform/text/date_time_format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "presentation/scene_loader.h"
#include "presentation/sound_manager.h"
#include "saves/save_manager.h"
#include "saves/save_menu_manager.h"

namespace {
// Without a language manager the key itself is shown, for example "gm69", so an entry can still be
// filled.
std::string Text(std::string_view key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key); }

/// A save's floor or level as the entry shows it: 1 at least.
std::string Shown(int value) { return std::to_string(std::max(value, 1)); }
}  // namespace

// Both listeners are attached once, here, so deleteButton has to be set before Awake runs; one
// assigned later would do nothing when pressed.
void SaveSlot::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { LoadThisGame(); });
  if (deleteButton) deleteButton->onClick.AddListener([this] { ConsiderDelete(); });
}

void SaveSlot::SetStuff(std::shared_ptr<engine::Sprite> sprite, int num) {
  engine::Debug::Log("Loading slot knwRun" + std::to_string(num) + ".sav");
  if (image) image->sprite = std::move(sprite);
  saveNumber = num;
  // Every read below goes through these settings, which settings() also hands out, so they are set
  // before the first access to the file.
  _settings = engine::SaveSettings(Singleton::QuickRunSaveFileName(num));
  bool ironMan = false;
  try {
    // A file without a timestamp gets a default date and is not treated as damaged for that reason
    // alone.
    dateTime = engine::SaveStore::GetTimestamp(_settings).value_or(engine::SaveDateTime{});
    if (dateTypeText) dateTypeText->SetText(engine::FormatDefault(dateTime));
    // A debug run shows a fixed label, and its hero and run keys are not read at all, so their
    // absence does not matter there.
    if (engine::SaveStore::Load("debugMode", false, _settings)) {
      if (runTypeText) runTypeText->SetText(kDebuggingMode);
    } else {
      // The run file names the hero and the run by their text keys; a file without them is damaged.
      std::string hero = engine::SaveStore::Load<std::string>("saveCharName", _settings);
      std::string run = engine::SaveStore::Load<std::string>("saveRunName", _settings);
      if (runTypeText) runTypeText->SetText(Text(hero) + " - " + Text(run));
    }
    if (levelText) levelText->SetText(Text("h1") + ": " + Shown(engine::SaveStore::Load("floor", 0, _settings)));
    if (floorText) floorText->SetText(Text("h4") + ": " + Shown(engine::SaveStore::Load("level", 0, _settings)));
    ironMan = engine::SaveStore::Load("ironMan", false, _settings);
  } catch (const engine::SaveError& error) {
    // The error ends here, so one unreadable file costs one entry and not the whole list. Labels
    // set before the failure keep their new text; the later ones are left as they were.
    engine::Debug::LogError(std::string("save file was corrupted: ") + error.what());
    ShowDamaged();
  }
  // Runs on both paths. Iron man is the last value read, so after any failure the flag is still
  // false and the label is hidden.
  if (ironManText) ironManText->gameObject().SetActive(ironMan);
  if (LangaugeManager::main) LangaugeManager::main->SetFont(transform());
}

// Only the entry's own button is disabled. The delete button is left alone, so a damaged save can
// still be removed.
void SaveSlot::ShowDamaged() {
  damaged_ = true;
  if (errorPopUp) errorPopUp->SetActive(true);
  if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(false);
}

void SaveSlot::LoadThisGame() {
  if (MenuManager::main && MenuManager::main->freezeMenu) return;
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
  // LoadGameAndContinueSave takes no argument, so the chosen number has to be stored before that
  // call.
  if (Singleton::Instance) Singleton::Instance->saveNumber = saveNumber;
  engine::Debug::Log("Continuing quick run " + std::to_string(saveNumber));
  if (MenuManager::main) MenuManager::main->LoadGameAndContinueSave();
}

void SaveSlot::ConsiderDelete() {
  if (SceneLoader::main && SceneLoader::main->isLoading) return;
  // Keeps the selection on this entry while the question is open; if the answer is yes,
  // DeleteSaveFiles replaces the value.
  if (auto* list = engine::FindObjectOfType<SaveMenuManager>(true)) list->nextSaveSlot = transform().GetSiblingIndex();
  // The entry may be gone by the time the answer comes. The Ref is tested first, where a bare
  // `this` could point to a destroyed entry.
  ConfirmationManager::CreateConfirmation(Text("gm69"), Text("gm70"), [entry = engine::Ref<SaveSlot>(this)] {
    if (entry) entry->DeleteSave();
  });
}

void SaveSlot::DeleteSaveFiles() {
  SaveManager::DeleteSave(saveNumber);
  const int index = transform().GetSiblingIndex();
  const engine::Transform* parent = transform().parent();
  int next = 0;
  // With children 0 to 3, where 0 is no entry, deleting 2 gives 3 < 4 and keeps 2. Deleting 3
  // gives 4 < 4, which fails, so 2 is chosen. Deleting the only entry, 1 of 2 children, leaves 0.
  if (parent && index + 1 < parent->childCount()) {
    next = index;  // the follower moves into this place
  } else if (index > 0) {
    next = index - 1;
  }
  if (auto* list = engine::FindObjectOfType<SaveMenuManager>(true)) list->nextSaveSlot = next;
  engine::Destroy(&gameObject());
}
