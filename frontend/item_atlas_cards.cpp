// ItemAtlas: the card page of an entry, a research building's rows, and restoring the letter.
#include <algorithm>

#include "backpack/item_movement.h"
#include "cards/card.h"
#include "cards/context_menu_manager.h"
#include "combat/enemy.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_enum_names.h"
#include "frontend/item_atlas.h"
#include "frontend/tutorial_manager.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/text/text.h"
#include "platform/text/utf8.h"
#include "platform/ui/rect_transform.h"
#include "run/item_switcher.h"
#include "run/items_held.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_inventory.h"
#include "town/overworld_inventory_manager.h"
#include "town/research_unlock_bar.h"
#include "town/store_atlas.h"

namespace {

using engine::GameObject;

// The name for catalogue lookups and FoundItem. Comparisons go through Item2::GetDisplayName and
// kLetterShown instead, so the two constants are not interchangeable.
constexpr const char* kLetter = "Mysterious Letter Variant";
/// Its display name, which the stored items and the cards' names are compared by.
constexpr const char* kLetterShown = "MYSTERIOUS LETTER";

// With no LangaugeManager the key itself is returned, so a card still shows something.
std::string Text(std::string_view key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key);
}

void Show(const engine::Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

/// A card that stays put in the atlas: pinned, kept when switched off.
void Pin(GameObject& card) {
  if (Card* shown = card.GetComponentInChildren<Card>(true)) {
    shown->MakeStuck();
    shown->deleteOnDeactivate = false;
  }
}

/// The lines of a hero or zone card: its title and the keys' texts, each in a smaller size.
std::vector<std::string> ListCard(const char* title, const std::vector<std::string>& keys) {
  std::string list;
  for (const std::string& key : keys) list += "  " + Text(key) + "<br>";
  // One key adds at least the two blanks and "<br>", six characters, so this is true only for an
  // empty key list. The empty result makes AddTextCard skip the card, title included.
  if (list.size() <= 1) return {};
  return {"<size=90%>" + Text(title) + "</size>", "<size=90%>" + list + "</size>"};
}

}  // namespace

// Prepares a glossary text for a card: placeholders become Chinese words, then each run of white
// space becomes one blank. "Gain /x armor" turns into "Gain若干数量armor", and "10% speed" into
// "10百分比speed". A percent sign with no blank after it stays as it is.
std::string ItemAtlas::GlossaryText(std::string text) {
  text = engine::Text::ReplaceAll(std::move(text), " /x ", "若干数量");
  text = engine::Text::ReplaceAll(std::move(text), "% ", "百分比");
  // Runs after the " /x " form; the other way round, the blank behind the placeholder would be
  // left in the text.
  text = engine::Text::ReplaceAll(std::move(text), " /x", "若干数量");
  std::string collapsed;
  bool inBlank = false;
  // Walks whole code points so that multi-byte characters are copied intact. Blanks at either end
  // are reduced to one, not removed.
  engine::Text::ForEachCodePoint(text, [&](char32_t c, size_t at, size_t length) {
    if (engine::Text::IsWhiteSpace(c)) {
      if (!inBlank) collapsed += ' ';
      inBlank = true;
      return;
    }
    inBlank = false;
    collapsed.append(text, at, length);
  });
  return collapsed;
}

// Turns a zone's enum name into a text key by putting a blank before each ASCII capital, the first
// one included: "FrozenHeart" gives " Frozen Heart". "ice" in any case is first renamed to
// "FrozenHeart", so it ends at that same key.
std::string ItemAtlas::ZoneKey(std::string_view zoneName) {
  std::string zone(zoneName);
  if (engine::Text::ToLower(engine::Text::Trim(zone)) == "ice") zone = "FrozenHeart";
  std::string key;
  for (char c : zone) {
    if (c >= 'A' && c <= 'Z') key += ' ';
    key += c;
  }
  return key;
}

// Switches from the entries to an emptied card panel. Call it before adding cards, since it
// destroys what the panel holds, and before UpdateRestoringButton, since it hides that button.
// Without withBack the back button keeps its state.
void ItemAtlas::OpenCardPanel(bool withBack) {
  if (withBack) Show(backButton, true);
  Show(restoringButton, false);
  ShowPanelOf(itemButtonParent.get(), false);
  ShowPanelOf(cardButtonParent.get(), true);
  DestroyChildren(cardButtonParent.get());
}

void ItemAtlas::AddTextCard(const std::vector<std::string>& lines) {
  // An empty list means there is nothing to tell, which is how an item without listed heroes or
  // zones gets no card for them.
  if (lines.empty() || !additionalInfoPrefab || !cardButtonParent) return;
  GameObject* card = engine::Instantiate(*additionalInfoPrefab, cardButtonParent.get());
  if (Card* shown = card->GetComponentInChildren<Card>(true)) shown->GetDescriptionsSimple(lines, &gameObject());
  Pin(*card);
}

void ItemAtlas::LoadCardPublic(const std::string& name) {
  if (ContextMenuManager::main && ContextMenuManager::main->currentState == ContextMenuManager::State::viewingCard) return;
  StartCoroutine(LoadCard(name));
}

// Resolves the name in a fixed order: item, enemy, unlocked lore, then plain text. The name is
// taken by value because the coroutine still runs after the caller's string may be gone.
engine::Coroutine ItemAtlas::LoadCard(std::string name) {
  if (finished) co_return;
  // The enemy, lore and text paths do not set the name again, so without this the previous entry's
  // name would stay in currentRestorableItemName.
  UpdateRestoringButton("");
  DebugItemManager* catalogue = DebugItemManager::main;
  const bool testing = tutorialManager && tutorialManager->playType == TutorialManager::PlayType::testing;
  if (testing && catalogue) catalogue->GetItem2s();
  Item2* item = catalogue ? catalogue->GetItem2ByName(name) : nullptr;
  if (!item) {
    const std::string wanted = Item2::GetDisplayName(name);
    GameObject* enemy = nullptr;
    if (catalogue) {
      for (const engine::Ref<GameObject>& prefab : catalogue->enemies) {
        if (prefab && Item2::GetDisplayName(prefab->name) == wanted) enemy = prefab.get();
        if (enemy) break;
      }
    }
    const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
    if (enemy) {
      OpenCardPanel(true);
      if (auto* shown = enemy->GetComponent<Enemy>(); shown && enemyCardPrefab && cardButtonParent) {
        GameObject* card = engine::Instantiate(*enemyCardPrefab, cardButtonParent.get());
        shown->ApplyToCard(*card);
        Pin(*card);
      }
    } else if (meta && std::ranges::find(meta->loresUnlocked, name) != meta->loresUnlocked.end()) {
      OpenCardPanel(true);
      if (loreCardPrefab && cardButtonParent) {
        GameObject* card = engine::Instantiate(*loreCardPrefab, cardButtonParent.get());
        if (Card* shown = card->GetComponentInChildren<Card>(true)) shown->GetDescriptionsLore(name, &gameObject());
        Pin(*card);
      }
    } else {
      // A glossary or help text: the card panel shows it over the entries.
      ShowPanelOf(cardButtonParent.get(), true);
      // OpenCardPanel is not used here because it would hide the entries' panel.
      DestroyChildren(cardButtonParent.get());
      AddTextCard({GlossaryText(Text(name))});
    }
    co_return;
  }

  OpenCardPanel(true);
  // Has to follow OpenCardPanel, which has just switched the button off.
  UpdateRestoringButton(name);
  // Kept as a Ref across the two waits so the check after them can notice that the item has gone;
  // the raw pointer could not show it.
  const engine::Ref<Item2> shownItem(item);
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  if (!shownItem || !cardButtonParent) co_return;
  // The forms to show, each with the sprite for its card. An item with an ItemSwitcher gets one
  // card for each change that names an alternate item; other items get a single card with no
  // sprite passed.
  std::vector<std::pair<Item2*, engine::SpritePtr>> forms;
  if (const auto* switcher = item->GetComponent<ItemSwitcher>()) {
    for (const ItemSwitcher::Item2Change& change : switcher->GetAllItemChanges()) {
      if (change.alternateItem) forms.emplace_back(change.alternateItem.get(), change.sprite);
    }
  } else {
    forms.emplace_back(item, nullptr);
  }
  if (auto* movement = item->GetComponent<ItemMovement>()) {
    for (const auto& [form, sprite] : forms) {
      GameObject* card = movement->ShowCardDirect(*form, sprite, 0);
      if (!card) continue;
      card->transform().SetParent(cardButtonParent.get(), false);
      card->transform().SetLocalScale({1, 1, 1});
      Pin(*card);
      if (Card* shown = card->GetComponentInChildren<Card>(true)) shown->IgnoreShop();
    }
  }
  AddTextCard(ListCard("ia1", StoreAtlas::HeroKeys(*item)));
  std::vector<std::string> zones;
  for (DungeonLevel::Zone zone : item->validForZones) zones.push_back(ZoneKey(EnumName(zone)));
  AddTextCard(ListCard("ia2", zones));
  if (!item->createdBy.empty()) AddTextCard({Text("ia3"), "<size=90%>  " + item->createdBy + "</size>"});
  const Singleton* global = Singleton::Instance;
  // With isDebug on, or in developmentMode while the tutorial manager's playType is testing,
  // opening an item's card also places a copy of the item at the origin.
  if (global && ((global->developmentMode && testing) || global->isDebug)) engine::Instantiate(item->gameObject(), engine::Vector3{}, 0);
  // Only the item path gets this far; enemy, lore and text cards leave the flag as it was.
  isViewing = true;
}

void ItemAtlas::LoadResearch(const std::string& buildingName) {
  const auto building = std::ranges::find_if(overworldResearchUI, [&](const engine::Ref<GameObject>& window) {
    return window && window->name == buildingName;
  });
  // An unknown building returns before OpenCardPanel, so the current page stays untouched.
  if (building == overworldResearchUI.end()) return;
  OpenCardPanel(true);
  auto* window = (*building)->GetComponent<Overworld_BuildingInterface>();
  if (!window || !cardButtonParent) return;
  // The bars become children of the card panel, so the next OpenCardPanel clears them away
  // together with any cards.
  for (ResearchUnlockBar* bar : window->GetResearchBars()) {
    bar->transform().SetParent(cardButtonParent.get(), false);
    bar->transform().SetLocalScale({0.5f, 0.5f, 1});
    // At the half scale set above, 200 by 240 takes up 100 by 120 in the panel's units.
    if (auto* rect = bar->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({200, 240});
  }
}

// Only hides the cards; they stay under cardButtonParent until the next page clears them.
void ItemAtlas::BackButtonPressed() {
  ShowPanelOf(itemButtonParent.get(), true);
  ShowPanelOf(cardButtonParent.get(), false);
  Show(backButton, false);
  Show(restoringButton, false);
}

// ---- restoring the letter ----

bool ItemAtlas::CanRestore(const std::string& name) const {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta || Item2::GetDisplayName(name) != kLetterShown) return false;
  using Marker = MetaProgressSaveManager::Marker;
  // Either sign is enough: the marker for having brought the letter back, or the letter being
  // among the found items.
  if (!meta->HasMetaProgressMarker(Marker::broughtBackMysteriousLetter) && !meta->FoundItem(kLetter, false)) return false;
  if (meta->HasMetaProgressMarker(Marker::invitedVaduzur)) return false;
  // A copy already in storage rules out another, whichever form of the name it was stored under,
  // since both sides are compared as display names.
  return std::ranges::none_of(meta->storedItems, [](const std::string& stored) { return Item2::GetDisplayName(stored) == kLetterShown; });
}

// Remembers the name even when it cannot be restored; RestoringPressed tests it again before
// acting.
void ItemAtlas::UpdateRestoringButton(const std::string& name) {
  currentRestorableItemName = name;
  Show(restoringButton, CanRestore(name));
}

void ItemAtlas::RestoringPressed() {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // Checked again at the press, because the progress may have changed since the button was shown.
  if (!meta || !CanRestore(currentRestorableItemName)) {
    Show(restoringButton, false);
    return;
  }
  Item2* letter = DebugItemManager::main ? DebugItemManager::main->GetItem2ByName(kLetter) : nullptr;
  if (!letter) return;
  // Every inventory that shows storedItems must have room. This comes before the push, so a
  // refusal leaves the saved progress unchanged and the button in place.
  for (const OverworldInventory* storage : engine::FindObjectsOfType<OverworldInventory>()) {
    if (storage->UsesItemList(&meta->storedItems) && !storage->CanAcceptItem(letter)) return;
  }
  meta->storedItems.push_back(kLetterShown);
  meta->RepairMysteriousLetterMarker();
  if (ItemsHeld::main) ItemsHeld::main->ForceGetAllItems();
  if (Overworld_InventoryManager::main) OverworldInventory::UpdateAllPages();
  // Runs last so that CanRestore sees the letter now in storedItems.
  UpdateRestoringButton(currentRestorableItemName);
}
