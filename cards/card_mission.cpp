// Card: the mission card. Unlike the other kinds it builds its own text objects: the title, the
// run properties (with the items a property names), and the rewards as a row of entries.
#include <algorithm>

#include "cards/card.h"
#include "cards/card_text.h"
#include "core/pixel_art_sprites.h"
#include "heroes/character.h"
#include "items/item2.h"
#include "platform/core/templates.h"
#include "platform/text/utf16.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/missions.h"
#include "run/run_type_selector.h"
#include "town/overworld_inventory_item_button.h"

namespace {

using PropertyType = RunType::RunProperty::Type;

/// A property's card line up to its first ":" (all of it without one).
std::string BeforeColon(const std::string& line) { return line.substr(0, line.find(':')); }

/// A property's card line trimmed and without its closing "<br>"; "" when what remains is
/// shorter than 5 characters.
std::string PropertyLine(const std::string& line) {
  std::string text = card_text::Trimmed(line);
  if (text.ends_with("<br>")) text.erase(text.rfind("<br>"));
  return engine::Text::Utf16Length(text) >= 5 ? text : std::string();
}

}  // namespace

engine::TextLabel* Card::AddMissionText(const std::string& text) {
  if (!textPrefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(*textPrefab, &transform());
  auto* label = made->GetComponentInChildren<engine::TextLabel>(true);
  if (label) label->SetText(text);
  return label;
}

engine::Transform* Card::AddMissionItemRow() {
  if (!itemsPrefab) return nullptr;
  engine::GameObject* row = engine::Instantiate(*itemsPrefab, &transform());
  // The row spans the card.
  if (auto* rect = row->GetComponent<engine::RectTransform>(); rect && rectTransform) {
    rect->SetSizeDelta({rectTransform->rect().width, rect->sizeDelta().y});
  }
  return &row->transform();
}

Overworld_InventoryItemButton* Card::AddMissionEntry(engine::Transform* row) {
  if (!row || !overworldItemButtonPrefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(*overworldItemButtonPrefab, row);
  auto* entry = made->GetComponentInChildren<Overworld_InventoryItemButton>(true);
  if (entry) entry->draggable = false;
  return entry;
}

void Card::GetDescriptionMission(Missions& mission, engine::GameObject* p) {
  parent = p;
  // The title. (Its size is the template's: our labels wrap rather than shrink to fit.)
  AddMissionText(mission.MissionTranslationName());
  if (mission.validForCharacter && !mission.validForCharacter->mapCharacterSprite.empty()) {
    SetCharacter(PixelArtSprites::Get(mission.validForCharacter->mapCharacterSprite.front()));
  }
  for (const RunType::RunProperty& property : mission.runProperties) {
    const std::string line = RunTypeSelector::GetProperties({property});
    if (property.type == PropertyType::mustKeep || property.type == PropertyType::startWith) {
      AddMissionText(BeforeColon(line));
      engine::Transform* row = AddMissionItemRow();
      for (const engine::Ref<engine::GameObject>& object : property.assignedPrefabs) {
        if (Overworld_InventoryItemButton* entry = object ? AddMissionEntry(row) : nullptr) entry->Setup(*object, -1);
      }
    } else if (const std::string shown = PropertyLine(line); !shown.empty()) {
      AddMissionText(shown);
    }
  }

  AddMissionText("<br>" + card_text::Text("mreward"));
  engine::Transform* rewardRow = AddMissionItemRow();
  // A mission whose rewards were set aside keeps the set-aside ones as its rewards from now on.
  if (!mission.rewardsBackup.empty()) mission.rewards = mission.rewardsBackup;
  for (const engine::Ref<engine::GameObject>& object : mission.rewards) {
    Overworld_InventoryItemButton* entry = object ? AddMissionEntry(rewardRow) : nullptr;
    if (!entry) continue;
    const Item2* item = object->GetComponent<Item2>();
    if (item && std::find(item->itemType.begin(), item->itemType.end(), Item2::ItemType::Loot) == item->itemType.end()) {
      entry->ShowAsNewUnlock();
    }
    entry->Setup(*object, -1);
  }
  for (const std::shared_ptr<Missions>& reward : mission.rewardsMissions) {
    if (Overworld_InventoryItemButton* entry = reward ? AddMissionEntry(rewardRow) : nullptr) entry->Setup(reward);
  }
}
