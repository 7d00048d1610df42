/*
 * Opens tutorial windows by name and reads the authored list of them from JSON. DisplayTutorial
 * looks the name up in tutorialPopUps, records it as completed, places a window under the UI
 * canvas and fills it with localised text. The record lives in the meta progress, and the tutorial
 * manager is given the same list. ReadTutorialPopUps only returns entries; putting them into
 * tutorialPopUps is up to the caller.
 */
#include "core/tutorial_pop_up_manager.h"

#include <algorithm>

#include "core/langauge_manager.h"
#include "core/tutorial.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "frontend/tutorial_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {
constexpr size_t kShortestOverride = 2;

/// The completed list of meta progress, now shared with the tutorial manager.
void RecordCompleted(std::string_view name) {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) return;
  auto& completed = meta->completedTutorials;
  // The list may not exist yet, so it is made on first use. A name already in it is not added
  // twice.
  if (!completed) completed = std::make_shared<std::vector<std::string>>();
  if (std::find(completed->begin(), completed->end(), name) == completed->end()) completed->emplace_back(name);
  // Both managers then hold the same vector, so a name added through one is seen by the other. It
  // is handed over on each call because the list may just have been created.
  if (TutorialManager::main) TutorialManager::main->completedTutorials = completed;
}
}  // namespace

void TutorialPopUpManager::Awake() {
  // The first manager to wake keeps the role; a later one stays alive but is not reached through
  // main.
  if (!main) main = this;
}

void TutorialPopUpManager::OnDestroy() {
  if (main == this) main = nullptr;
}

std::vector<std::string> TutorialPopUpManager::GetAllTutorials() const {
  std::vector<std::string> names;
  for (const TutorialPopUp& entry : tutorialPopUps) names.push_back(entry.name);
  return names;
}

Tutorial* TutorialPopUpManager::DisplayTutorial(std::string_view name) {
  // When two entries share a name, the first one is shown.
  auto entry = std::find_if(tutorialPopUps.begin(), tutorialPopUps.end(),
                            [name](const TutorialPopUp& each) { return each.name == name; });
  if (entry == tutorialPopUps.end()) {
    engine::Debug::Log("Invalid Tutorial Attempted to Load");
    return nullptr;
  }
  // Recorded before the window is made, so a known name counts as completed even when there is no
  // prefab or canvas to show it with.
  RecordCompleted(name);

  const engine::Ref<engine::GameObject>& prefab = entry->tutorialPopUpPrefab ? entry->tutorialPopUpPrefab : tutorialPopUpPrefab;
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  if (!prefab || !canvas) return nullptr;
  engine::GameObject* window = engine::Instantiate(*prefab, engine::Vector3::zero(), 0, &canvas->transform());
  window->transform().SetLocalPosition(engine::Vector3::zero());

  // For the name "shop", an override "x" is too short and the keys are "tut-shop" and "tut-shop1";
  // with "store" they are "tut-store" and "tut-store1".
  const std::string& key = entry->nameOverrideInLanguageManager.size() >= kShortestOverride
                               ? entry->nameOverrideInLanguageManager
                               : entry->name;
  Tutorial* tutorial = window->GetComponentInChildren<Tutorial>(true);
  if (tutorial && LangaugeManager::main) {
    tutorial->SetTutorial(LangaugeManager::main->GetTextByKey("tut-" + key),
                          LangaugeManager::main->GetTextByKey("tut-" + key + "1"), entry->image);
  }
  // Null when the prefab carries no Tutorial, although its window is open by then; callers need to
  // allow for that.
  return tutorial;
}

std::filesystem::path TutorialPopUpManager::ShippedTutorialList() {
  return engine::Application::contentPath() / "Tutorials" / "tutorialPopUps.json";
}

std::vector<TutorialPopUpManager::TutorialPopUp> TutorialPopUpManager::ReadTutorialPopUps(const std::filesystem::path& file) {
  std::vector<TutorialPopUp> list;
  std::string error;
  // A file that cannot be read becomes empty text, which fails to parse and so ends in the same
  // error branch as bad JSON.
  auto document = engine::JsonText::Parse(engine::File::ReadAllText(file).value_or(""), &error);
  if (!document || !document->is_array()) {
    engine::Debug::LogError("Cannot read the tutorial list " + file.string() + ": " + (error.empty() ? "not a list" : error));
    return list;
  }
  // A field that is absent or not a string reads as an empty string and does not reject the entry.
  auto text = [](const engine::OrderedJson& entry, const char* field) {
    auto found = entry.find(field);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  for (const auto& entry : *document) {
    if (!entry.is_object()) {
      engine::Debug::LogError("A tutorial entry of " + file.string() + " is not an object: " + entry.dump());
      continue;
    }
    // One unexpected field name drops its whole entry, so a misspelt key shows up in the log; the
    // remaining entries are still read.
    const auto unknown = std::find_if(entry.items().begin(), entry.items().end(), [](const auto& field) {
      return field.key() != "name" && field.key() != "nameOverrideInLanguageManager";
    });
    if (unknown != entry.items().end()) {
      engine::Debug::LogError(file.string() + ": a tutorial entry with the unknown field \"" + unknown.key() + "\"");
      continue;
    }
    // Prefab and image stay unset: such an entry opens in the default window, without a picture.
    list.push_back({text(entry, "name"), text(entry, "nameOverrideInLanguageManager"), nullptr, nullptr});
  }
  return list;
}
