// SaveMenuManager: listing the quick-run saves, ordering them, focus, closing, the cloud panel.
#include "saves/save_menu_manager.h"

#include <charconv>
#include <filesystem>
#include <string>

#include "core/digital_cursor.h"
#include "core/singleton.h"
#include "frontend/menu_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/storage/files.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "publisher/sdk_runtime_data.h"
#include "run/game_manager.h"
#include "saves/options_save_manager.h"
#include "saves/save_manager.h"
#include "saves/save_slot.h"

namespace {
void PlayBlip() {
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
}
}  // namespace

// Gives the number in a quick-run file name, or nothing for any other file. With an id of "7",
// "knwRun7_12.sav" gives 12 and "knwRun7_12b.sav" gives nothing.
std::optional<int> SaveMenuManager::SaveNumberOf(std::string_view fileName) {
  const std::string prefix = "knwRun" + SDKRuntimeData::id + "_";
  constexpr std::string_view suffix = ".sav";
  // The size test refuses a name with no digits, which also makes digits.front() valid below. The
  // subtraction cannot go below zero: the prefix ends in "_" and the suffix holds none, so the two
  // cannot overlap.
  if (!fileName.starts_with(prefix) || !fileName.ends_with(suffix) || fileName.size() == prefix.size() + suffix.size())
    return std::nullopt;
  const std::string_view digits = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
  int number = 0;
  // Parsing stops at the first character that is no digit: "12_3" ends after 12, which the end
  // pointer shows. A number such as 99999999999 does not fit an int and sets the error.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Digits only: no sign, no blank, no second part, nothing beyond an int.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-' || digits.front() == '+')
    return std::nullopt;
  return number;
}

void SaveMenuManager::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { EndEvent(); });
  if (cloudButton) cloudButton->onClick.AddListener([this] { CloudLoad(); });
}

void SaveMenuManager::Start() {
  for (const std::filesystem::path& path : engine::Directory::GetFiles(engine::Application::persistentDataPath())) {
    const std::optional<int> number = SaveNumberOf(path.filename().string());
    if (!number) continue;
    engine::Debug::Log("File found!" + path.string());
    ShowSaveSlot(*number);
  }
  // One child of the parent is not a listed save, so a single save makes a count of 2. For the
  // same reason the first focus goes to child 1.
  const bool empty = !saveSlotsParent || saveSlotsParent->childCount() < 2;
  if (noSavesText) noSavesText->SetActive(empty);
  if (!empty) {
    if (auto* events = engine::EventSystem::current())
      events->SetSelectedGameObject(&saveSlotsParent->GetChild(1)->gameObject());
  }
  if (saveCountText) saveCountText->gameObject().SetActive(false);
}

// Adds one entry and keeps the list ordered from newest to oldest, whatever order the files come
// in.
void SaveMenuManager::ShowSaveSlot(int num) {
  if (!saveSlotPrefab || !saveSlotsParent) return;
  engine::GameObject* entry = engine::Instantiate(*saveSlotPrefab, saveSlotsParent.get());
  entry->SetActive(true);
  auto* slot = entry->GetComponent<SaveSlot>();
  if (!slot) {
    engine::Debug::LogError("The save list's entry has no save slot");
    return;
  }
  // Comes before the loop, which compares the slot's date. A save without a picture passes null
  // here.
  slot->SetStuff(SaveManager::LoadImage(num), num);
  // The new entry starts last and moves before the first older one. With dates 5, 3, 1 a new 4
  // lands before the 3. If none is older it stays last, and an equal date stays ahead of it.
  for (int i = 0; i < saveSlotsParent->childCount(); ++i) {
    const auto* other = saveSlotsParent->GetChild(i)->gameObject().GetComponent<SaveSlot>();
    if (other && other != slot && other->dateTime < slot->dateTime) {
      entry->transform().SetSiblingIndex(i);
      break;
    }
  }
}

// Expects the entry inside a content object whose grandparent is the visible area; if one of the
// three has no rect, nothing scrolls.
void SaveMenuManager::SetSliderMenu(engine::Transform& entry) {
  engine::Transform* content = entry.parent();
  engine::Transform* visible = content ? content->parent() : nullptr;
  visible = visible ? visible->parent() : nullptr;
  auto* contentRect = content ? content->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  auto* entryRect = entry.gameObject().GetComponent<engine::RectTransform>();
  auto* visibleRect = visible ? visible->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!contentRect || !entryRect || !visibleRect) return;
  const float H = contentRect->rect().height;
  const float h = entryRect->rect().height;
  const int n = content->childCount();
  const int i = entry.GetSiblingIndex();
  const float V = visibleRect->rect().height;
  // Puts the entry's top edge half a view down, for entries of equal height. With H = 1000, h =
  // 100, n = 10, i = 7 and V = 400 this is 1000 - 300 - 200 = 500. The result is not clamped: i =
  // 0 gives -200.
  contentRect->SetAnchoredPosition({0, H - h * float(n - i) - V * 0.5f});
}

void SaveMenuManager::Update() {
  // EndEvent only starts the closing animation. The menu is removed here once its box is inactive,
  // and the options are saved just before.
  if (eventBoxAnimator && !eventBoxAnimator->gameObject().activeSelf()) {
    if (auto* options = engine::FindObjectOfType<OptionsSaveManager>()) options->SaveOptions();
    engine::Destroy(&gameObject());
    return;
  }
  const DigitalCursor* cursor = DigitalCursor::main;
  auto* events = engine::EventSystem::current();
  if (!cursor || cursor->controlStyle != DigitalCursor::ControlStyle::controller || !events ||
      events->currentSelectedGameObject() || !saveSlotsParent)
    return;
  // Gives a controller its focus back when nothing is selected. An index past the last child
  // selects nothing.
  if (nextSaveSlot < saveSlotsParent->childCount()) {
    engine::GameObject& entry = saveSlotsParent->GetChild(nextSaveSlot)->gameObject();
    engine::Debug::Log("Selecting " + entry.name + " " + std::to_string(nextSaveSlot));
    events->SetSelectedGameObject(&entry);
  }
}

void SaveMenuManager::EndEvent() {
  // A second press during the closing animation must not play it or restore the buttons again.
  if (finished) return;
  PlayBlip();
  finished = true;
  if (eventBoxAnimator) eventBoxAnimator->Play("Out");
  if (Singleton::Instance) Singleton::Instance->showingOptions = false;
  if (GameManager::main) GameManager::main->SetAllItemColliders(true);
  if (MenuManager::main) MenuManager::main->ShowButtons();
}

void SaveMenuManager::CloudLoad() {
  PlayBlip();
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  if (!cloudPanel || !canvas) {
    engine::Debug::LogError("The cloud-save panel cannot be opened here");
    return;
  }
  // Placed under the canvas and not under this menu, so the panel is not tied to the menu's own
  // removal.
  engine::Instantiate(*cloudPanel, &canvas->transform());
}
