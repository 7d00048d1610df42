// RunTypeButton: the press of a card. A mode card shows its description; a mission card fills
// the details panel with its title, its properties (with the items they name and the slots for
// the town items to take along) and its rewards.
#include <algorithm>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "run/missions.h"
#include "run/run_type.h"
#include "run/run_type_button.h"
#include "run/run_type_selector.h"
#include "town/overworld_inventory_item_button.h"

namespace {

using PropertyType = RunType::RunProperty::Type;

// Without a language manager the key itself comes back, so the panel still shows some text.
std::string Localised(std::string_view key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key);
}

/// A property's line up to its first ":" (all of it without one).
std::string BeforeColon(const std::string& line) { return line.substr(0, line.find(':')); }

/// A property's line trimmed, without its closing "<br>".
std::string Trimmed(const std::string& line) {
  // Trimming comes first because ends_with sees the closing "<br>" only when nothing follows it.
  // Just one tag is cut: "<br>abc<br>" becomes "<br>abc", and a lone "<br>" becomes empty, which
  // ShowMissionDetails then leaves out.
  std::string text(engine::Text::Trim(line));
  if (text.ends_with("<br>")) text.erase(text.rfind("<br>"));
  return text;
}

// Compares shared pointers, so it finds the same mission object and not one with equal contents.
// Without a selector no mission counts as completed.
bool IsCompleted(const RunTypeSelector* selector, const std::shared_ptr<Missions>& mission) {
  return selector && std::find(selector->completedMissions.begin(), selector->completedMissions.end(), mission) !=
                         selector->completedMissions.end();
}

}  // namespace

RunTypeSelector* RunTypeButton::Selector() const {
  if (auto* own = GetComponentInParent<RunTypeSelector>()) return own;
  // The scene's screen; a selector that only holds the missions for the run save has no cards.
  for (RunTypeSelector* selector : engine::FindObjectsOfType<RunTypeSelector>()) {
    if (selector->runTypeButtonParentTransform) return selector;
  }
  return nullptr;
}

void RunTypeButton::Tint(float grey) const {
  if (auto* image = GetComponentInChildren<engine::Image>(true)) image->color = {grey, grey, grey, 1};
}

void RunTypeButton::SetRunType() {
  RunTypeSelector* selector = Selector();
  // The earlier card is greyed before this one is tinted to 1. When the selected card is pressed
  // again both are the same card, and the opposite order would leave it grey.
  if (selector && selector->selectedRunTypeButton) selector->selectedRunTypeButton->Tint(0.5f);
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
  Singleton* global = Singleton::Instance;

  if (runType) {
    if (global) {
      // A choice sets one of the two fields and empties the other. RunTypeManager::AssignRunType
      // looks at the mission first, so a mission left over here would win over the mode just
      // pressed.
      global->runType = runType;
      global->mission = nullptr;
    }
    // Won and locked are read from the card's marks, not worked out again, so the text agrees with
    // what the card shows. A missing mark counts as not won or not locked.
    const std::string description =
        RunTypeSelector::SetText(*runType, hasWonImage && hasWonImage->activeSelf(),
                                 isLockedImage && isLockedImage->activeSelf(), runType->requiredToUnlock);
    if (engine::GameObject* box = engine::GameObject::FindWithTag("RunTypeText")) {
      if (auto* text = box->GetComponentInChildren<engine::TextLabel>(true)) RunTypeSelector::SetTextToBox(*text, description);
    }
    if (selector) selector->selectedRunTypeButton = this;
    Tint(1);
    return;
  }

  Tint(1);
  if (global) {
    global->runType = nullptr;
    global->mission = mission;
    global->completedTutorial = true;
  }
  ShowMissionDetails(selector);
}

engine::GameObject* RunTypeButton::AddText(engine::Transform& panel, const std::string& text) const {
  if (!textPrefab) return nullptr;
  engine::GameObject* entry = engine::Instantiate(*textPrefab, &panel);
  if (auto* label = entry->GetComponentInChildren<engine::TextLabel>(true)) label->SetText(text);
  return entry;
}

// Gives null without a row template; addEntry accepts that and makes no entry.
engine::Transform* RunTypeButton::AddItemRow(engine::Transform& panel) const {
  return itemsPrefab ? &engine::Instantiate(*itemsPrefab, &panel)->transform() : nullptr;
}

void RunTypeButton::ShowMissionDetails(RunTypeSelector* selector) {
  engine::GameObject* panelObject = engine::GameObject::FindWithTag("RunTypeTextParent");
  if (!panelObject || !mission) return;
  engine::Transform& panel = panelObject->transform();
  // Detaching is what makes childCount fall on each pass. Destruction may take effect later, and
  // the loop would then keep meeting the same first child; the old entries would also still stand
  // among the new ones.
  while (panel.childCount() > 0) {
    engine::Transform* old = panel.GetChild(0);
    old->SetParent(nullptr);
    engine::Destroy(&old->gameObject());
  }

  AddText(panel, "<br><b><size=140%>" + mission->MissionTranslationName() + "<br></size></b>");
  // A finished mission that can be repeated gets no completed line, since it is still open to
  // play.
  if (IsCompleted(selector, mission) && !mission->canBeRepeated) {
    AddText(panel, "<br><color=\"red\">" + Localised("mcomplete") + "</color>");
  }
  // The description's key is the title's key plus "d", so "abc" is looked up as "abcd". The
  // existence test keeps a bare key from being shown for a mission without a description.
  if (const std::string description = mission->runTypeLanguageKey + "d";
      LangaugeManager::main && LangaugeManager::main->KeyExists(description)) {
    AddText(panel, "<br>" + Localised(description) + "<br>");
  }

  const auto addEntry = [&](engine::Transform* row) -> Overworld_InventoryItemButton* {
    if (!row || !overworldItemButtonPrefab) return nullptr;
    auto* entry = engine::Instantiate(*overworldItemButtonPrefab, row)->GetComponentInChildren<Overworld_InventoryItemButton>(true);
    if (entry) entry->draggable = false;
    return entry;
  };
  for (const RunType::RunProperty& property : mission->runProperties) {
    // Each property is turned into text on its own, as a list of one, so that its item row can go
    // directly beneath its line.
    const std::string line = RunTypeSelector::GetProperties({property});
    if (property.type == PropertyType::mustKeep || property.type == PropertyType::startWith) {
      // The row below shows the items, so the line is cut to its heading: "Keep: a, b" becomes
      // "Keep".
      AddText(panel, BeforeColon(line));
      engine::Transform* row = AddItemRow(panel);
      for (const engine::Ref<engine::GameObject>& object : property.assignedPrefabs) {
        if (!object) continue;
        if (Overworld_InventoryItemButton* entry = addEntry(row)) entry->Setup(*object, -1);
      }
    } else if (property.type == PropertyType::startWithItemFromTown) {
      AddText(panel, BeforeColon(line));
      engine::Transform* row = AddItemRow(panel);
      // The slots in which the player places the town items the run takes along.
      for (int slot = 0; slot < property.value; ++slot) {
        // The property's value is the number of slots: 3 makes three, while 0 leaves the heading
        // with an empty row.
        if (Overworld_InventoryItemButton* entry = addEntry(row)) entry->SetupAsOptionItem();
      }
    } else if (const std::string shown = Trimmed(line); !shown.empty()) {
      AddText(panel, shown);
    }
  }
  // Comes after the last text is added, so that the call finds every entry under the panel.
  if (LangaugeManager::main) LangaugeManager::main->SetFont(panel);

  if (!selector) return;
  selector->selectedRunTypeButton = this;
  // The backup list replaces the plain rewards and is not merged with them: with two backup
  // entries and one plain reward, the two are passed on.
  selector->AddRewards(!mission->rewardsBackup.empty() ? mission->rewardsBackup : mission->rewards,
                       mission->rewardsMissions);
}
