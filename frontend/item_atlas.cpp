// ItemAtlas: the window's views, left-hand lists, entries and search.
#include "frontend/item_atlas.h"

#include <algorithm>

#include "cards/card_manager.h"
#include "cards/context_menu_manager.h"
#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "core/tutorial_pop_up_manager.h"
#include "frontend/lore.h"
#include "frontend/tutorial_manager.h"
#include "heroes/debug_item_manager.h"
#include "heroes/item2_enum_names.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/culture.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text_label.h"
#include "presentation/item_atlas_button.h"
#include "publisher/dirty_word_component.h"
#include "publisher/game_entry.h"
#include "run/game_manager.h"
#include "run/item_switcher.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using engine::GameObject;
using ItemType = Item2Records::ItemType;
using Kind = ItemAtlasButton::Type;

// Falls back to the key itself while no language manager exists, so labels still show something
// readable.
std::string Text(std::string_view key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key);
}

bool KeyExists(std::string_view key) { return LangaugeManager::main && LangaugeManager::main->KeyExists(key); }

// Both switches must be on: `unlockAllAtlas` alone has no effect outside development mode.
bool UnlockAll() {
  const Singleton* global = Singleton::Instance;
  return global && global->developmentMode && global->unlockAllAtlas;
}

// Lets callers pass references that may be unset in a template; an unset one is skipped.
void SetActive(const engine::Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

/// Display names of the heroes and the stand-ins no enemy list shows.
const std::vector<std::string>& EnemiesLeftOut() {
  // Built on the first call and kept, so the display names are worked out once and the returned
  // reference stays valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> made;
    for (const char* name : {"Zuvizuvu", "Vaduzur", "Zodo", "Patita", "Disorder"}) made.push_back(Item2::GetDisplayName(name));
    return made;
  }();
  return names;
}

}  // namespace

// Connects typing to `OnInput`. The listener holds a `Ref` and tests it before the call instead of
// capturing a bare `this`, because the field's event may outlive the window.
void ItemAtlas::Awake() {
  if (!inputField) return;
  const engine::Ref<ItemAtlas> self(this);
  inputField->onValueChanged.AddListener([self](const std::string&) {
    if (self) self->OnInput();
  });
}

void ItemAtlas::Start() {
  const Singleton* global = Singleton::Instance;
  // Lore and research belong to story mode; without a `Singleton` the mode counts as off and both
  // buttons are hidden.
  if (!global || !global->storyMode) {
    SetActive(loreButton, false);
    SetActive(researchButton, false);
  }
  tutorialManager = engine::FindObjectOfType<TutorialManager>();
  contextMenuManager = engine::FindObjectOfType<ContextMenuManager>();
  if (!eventBoxAnimator) eventBoxAnimator = GetComponentInChildren<engine::Animator>();
  if (inputField && LangaugeManager::main) LangaugeManager::main->SetFont(inputField->transform());
  SetActive(backButton, false);
  SetActive(restoringButton, false);
  SetupAtlasType(ViewType::items);
}

// Finishes the closing begun in `EndEvent`: the window is destroyed once the animated box is
// inactive in the hierarchy. Anything else that deactivates the box ends the window as well.
void ItemAtlas::Update() {
  if (eventBoxAnimator && !eventBoxAnimator->gameObject().activeInHierarchy()) {
    engine::Destroy(&gameObject());
    return;
  }
  const bool viewingCard = contextMenuManager && contextMenuManager->currentState == ContextMenuManager::State::viewingCard;
  // The button's state should be the opposite of `viewingCard`, so equal values mean it is out of
  // date. With a card open (true) and the button active (true) it is switched off; on the next
  // frame the values differ and nothing is called.
  if (disableButton && disableButton->activeSelf() == viewingCard) disableButton->SetActive(!viewingCard);
}

void ItemAtlas::OnDestroy() {
  // Cleared here too, so the run does not go on believing the atlas is open when the window is
  // destroyed without `EndEvent`.
  if (GameManager::main) GameManager::main->isItemAtlasOpen = false;
}

void ItemAtlas::SetupAtlasType(std::string_view name) {
  static constexpr std::pair<std::string_view, ViewType> kViews[] = {
      {"items", ViewType::items}, {"enemies", ViewType::enemies}, {"help", ViewType::help},
      {"terms", ViewType::terms}, {"lore", ViewType::lore},       {"research", ViewType::research}};
  // `OnInput` reads this flag when the field is emptied: true refills the enemy list, false leaves
  // the entries cleared. The overload taking a `ViewType` does not touch it.
  isEnemies = name == "enemies";
  for (const auto& [known, view] : kViews) {
    if (known == name) SetupAtlasType(view);
  }
}

// Switches the whole window to a view. The common state is reset first, then the view's own
// entries are made, then the left-hand list. The search field is settled last, since the switch
// below may have hidden it.
void ItemAtlas::SetupAtlasType(ViewType view) {
  // The card column returns to its normal layout on each switch, because the research view below
  // replaces these same values and they would otherwise carry over into the next view.
  if (engine::VerticalLayoutGroup* cards = cardButtonVerticalLayoutGroup.get()) {
    cards->spacing = 60;
    cards->padding.top = 60;
    cards->padding.left = 30;
    cards->childForceExpandHeight = true;
    cards->childAlignment = engine::TextAnchor::MiddleCenter;
    cards->SetDirty();
  }
  SetActive(characterSelectMenu, false);
  // The hero filter must be dropped before entries are made: `CreateButton` checks it, and a hero
  // chosen earlier would thin out the new view.
  characterName = Character::CharacterName::Any;
  ResetSearchField();
  ClearItemList();
  DestroyChildren(selectorButtonParent.get());
  // Must be set before `ListEnemies` and `BuildSelectorList`: `CreateButton` reads it to look up
  // enemies, and the selector list is chosen by it.
  viewType = view;
  switch (view) {
    case ViewType::items:
      if (characterSelectMenu) {
        characterSelectMenu->SetActive(true);
        // The first button of the hero row is marked to match the filter just reset to `Any`; this
        // relies on that button standing first in the row.
        if (characterSelectMenu->transform().childCount() > 0) ShowAsSelected(characterSelectMenu->transform().GetChild(0)->gameObject());
      }
      break;
    case ViewType::enemies:
      ListEnemies(true);
      break;
    case ViewType::research:
      if (engine::VerticalLayoutGroup* cards = cardButtonVerticalLayoutGroup.get()) {
        // Negative spacing makes neighbouring research cards overlap, so the forced height is
        // turned off with it.
        cards->spacing = -120;
        cards->padding.top = -60;
        cards->padding.left = -20;
        cards->childForceExpandHeight = false;
        cards->childAlignment = engine::TextAnchor::UpperLeft;
        cards->SetDirty();
      }
      // Research shares the default branch's hiding of the search field; only items and enemies
      // can be searched.
      [[fallthrough]];
    default:
      SetActive(searchField, false);
      break;
  }
  BuildSelectorList();
  if (view == ViewType::items || view == ViewType::enemies) {
    const DigitalCursor* cursor = DigitalCursor::main;
    const bool pad = cursor && cursor->controlStyle == DigitalCursor::ControlStyle::controller;
    // On the pad the field goes: a selected text field keeps the stick from leaving it.
    const bool search = !(pad && disableSearchOnController);
    SetActive(searchField, search);
    // Set without notifying: a change event would run `OnInput`, which clears the entries just
    // listed.
    if (search && inputField) inputField->SetTextWithoutNotify("");
  }
  SetFonts(selectorButtonParent.get());
}

void ItemAtlas::ResetSearchField() {
  if (!inputField) return;
  // The prompt stands in the field's placeholder, so the player types into an empty field.
  inputField->SetTextWithoutNotify("");
  if (auto* prompt = inputField->placeholder ? inputField->placeholder->GetComponent<engine::TextLabel>() : nullptr) {
    prompt->SetText(Text("gm46"));
  }
  SetFonts(&inputField->transform());
}

void ItemAtlas::SetFonts(engine::Transform* under) const {
  if (under && LangaugeManager::main) LangaugeManager::main->SetFont(*under);
}

// Brings the right-hand side back to an empty entry panel. It also closes an open card page by
// swapping the panels and dropping `isViewing`, so each path that lists entries starts here.
void ItemAtlas::ClearItemList() {
  SetActive(backButton, false);
  SetActive(restoringButton, false);
  foundItems = totalItems = 0;
  if (itemCountNumber) itemCountNumber->SetText("");
  isViewing = false;
  ShowPanelOf(itemButtonParent.get(), true);
  ShowPanelOf(cardButtonParent.get(), false);
  DestroyChildren(itemButtonParent.get());
}

void ItemAtlas::ShowPanelOf(engine::Transform* holder, bool shown) {
  // Climbs two levels from the holder and does nothing if either level is missing.
  engine::Transform* parent = holder ? holder->parent() : nullptr;
  if (engine::Transform* panel = parent ? parent->parent() : nullptr) panel->gameObject().SetActive(shown);
}

void ItemAtlas::DestroyChildren(engine::Transform* holder) {
  if (!holder) return;
  // Walks a copy of the child list, so that a child leaving the holder while it is destroyed
  // cannot upset the loop.
  for (engine::Transform* child : std::vector<engine::Transform*>(holder->children())) engine::Destroy(&child->gameObject());
}

void ItemAtlas::ResetItemList() {
  ClearItemList();
  // With no type chosen yet the panel stays empty, so picking a hero first shows nothing until a
  // type is picked.
  if (itemType != ItemType::undefined) FindItemsOfType(itemType);
}

void ItemAtlas::SelectCharacter(Character::CharacterName hero) {
  characterName = hero;
  ResetItemList();
}

void ItemAtlas::ShowAsSelected(GameObject& button) {
  if (characterSelectMenu) {
    // Buttons are told apart by tint alone: all go back to white, inactive ones included, before
    // the chosen one turns half grey. In the other order the chosen mark would be wiped.
    for (engine::Image* image : characterSelectMenu->GetComponentsInChildren<engine::Image>(true)) image->color = {1, 1, 1, 1};
  }
  if (auto* image = button.GetComponent<engine::Image>()) image->color = {0.5f, 0.5f, 0.5f, 1};
}

void ItemAtlas::ShowCounter() {
  if (itemCountNumber) itemCountNumber->SetText(std::to_string(foundItems) + "/" + std::to_string(totalItems));
  // The fonts are applied here because every listing ends with this call, when its entries already
  // exist.
  SetFonts(itemButtonParent.get());
}

// Filters come first and return early, so what they reject counts in neither number. What passes
// always raises the total, but gets an entry only when found: five templates passing with three
// found show as "3/5".
void ItemAtlas::CreateButton(GameObject& prefab, bool isEnemy) {
  const Item2* item = prefab.GetComponent<Item2>();
  // Enemy templates may carry no `Item2`; they skip both this check and the hero check.
  if (item && !item->isInAtlas) return;
  // An empty `validForCharacters` means the item suits every hero, so it passes whichever hero is
  // chosen.
  if (item && characterName != Character::CharacterName::Any && !item->validForCharacters.empty() &&
      std::ranges::find(item->validForCharacters, characterName) == item->validForCharacters.end()) {
    return;
  }
  const std::string name = Item2::GetDisplayName(prefab.name);
  if (engine::Text::ToLower(name) == "gold") return;
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // The store keeps enemies apart from items by the second argument. The view is tested as well as
  // `isEnemy` because the search calls this method without the flag.
  const bool found = (meta && meta->FoundItem(name, viewType == ViewType::enemies || isEnemy)) || UnlockAll() ||
                     (Singleton::Instance && Singleton::Instance->isDebug);
  if (found && itemButton && itemButtonParent) {
    ++foundItems;
    GameObject* made = engine::Instantiate(*itemButton, itemButtonParent.get());
    if (auto* label = made->GetComponentInChildren<engine::TextLabel>()) label->SetText(Text(name));
    if (auto* entry = made->GetComponentInChildren<ItemAtlasButton>()) {
      entry->type = Kind::item;
      const auto* renderer = prefab.GetComponentInChildren<engine::SpriteRenderer>(true);
      if (renderer) entry->SetSprite(*renderer, name);
      entry->key = name;
      entry->PressOnClick();
    }
  }
  ++totalItems;
}

// Lists one item type under the current hero filter and drops any search. The type is remembered
// so that `ResetItemList` can repeat the listing when the hero changes.
void ItemAtlas::FindItemsOfType(ItemType type) {
  ClearItemList();
  itemType = type;
  searchTerm.clear();
  ResetSearchField();
  if (const DebugItemManager* catalogue = DebugItemManager::main) {
    for (const engine::Ref<GameObject>& prefab : catalogue->items) {
      const Item2* item = prefab ? prefab->GetComponent<Item2>() : nullptr;
      if (!item) continue;
      bool listed = std::ranges::find(item->itemType, type) != item->itemType.end();
      // An item that switches between forms is listed under the types of all its forms, yet once
      // only and under its own template: the loop just sets a flag.
      if (const auto* switcher = prefab->GetComponent<ItemSwitcher>(); switcher && !listed) {
        for (const Item2* form : switcher->GetItem2s()) {
          if (form && std::ranges::find(form->itemType, type) != form->itemType.end()) listed = true;
        }
      }
      if (listed) CreateButton(*prefab);
    }
  }
  ShowCounter();
}

void ItemAtlas::ListEnemies(bool resetField) {
  ClearItemList();
  // `OnInput` passes false, since the player is still working in the field it would reset.
  if (resetField) ResetSearchField();
  if (const DebugItemManager* catalogue = DebugItemManager::main) {
    const std::vector<std::string>& leftOut = EnemiesLeftOut();
    for (const engine::Ref<GameObject>& prefab : catalogue->enemies) {
      // Names are compared as display names, the form in which the left-out list is built.
      if (!prefab || std::ranges::find(leftOut, Item2::GetDisplayName(prefab->name)) != leftOut.end()) continue;
      CreateButton(*prefab, true);
    }
  }
  ShowCounter();
}

void ItemAtlas::OnInput() {
  if (!inputField) return;
  const std::string text = engine::Text::ToLower(inputField->text());
  // Screened before anything else changes: a refused word empties the field without another event,
  // and the entries on show and `searchTerm` stay as they were.
  if (const DirtyWordComponent* filter = GameEntry::DirtWord(); filter && filter->HasDirtyWord(text)) {
    inputField->SetTextWithoutNotify("");
    return;
  }
  searchTerm.clear();
  if (text.empty()) {
    ClearItemList();
    if (isEnemies) ListEnemies(false);
    return;
  }
  searchTerm = text;
  ClearItemList();
  const DebugItemManager* catalogue = DebugItemManager::main;
  // Stays null in views without a search; the result is then an empty list counted "0/0".
  const std::vector<engine::Ref<GameObject>>* candidates = nullptr;
  if (catalogue && viewType == ViewType::enemies) candidates = &catalogue->enemies;
  if (catalogue && viewType == ViewType::items) candidates = &catalogue->items;
  if (candidates) {
    for (const engine::Ref<GameObject>& prefab : *candidates) {
      if (!prefab) continue;
      // Matches any part of the name in the player's language, both sides in lower case: "OR"
      // typed finds a name shown as "Sword". The chosen item type plays no part, but the hero
      // filter in `CreateButton` still applies.
      if (engine::Text::ToLower(Text(Item2::GetDisplayName(prefab->name))).find(text) == std::string::npos) continue;
      CreateButton(*prefab);
    }
  }
  ShowCounter();
}

// ---- the left-hand lists ----

void ItemAtlas::AddSelector(int kind, const std::string& key, const std::string& text, ItemType type) {
  if (!itemTypeButton || !selectorButtonParent) return;
  GameObject* made = engine::Instantiate(*itemTypeButton, selectorButtonParent.get());
  if (auto* label = made->GetComponentInChildren<engine::TextLabel>()) label->SetText(text);
  auto* entry = made->GetComponentInChildren<ItemAtlasButton>();
  if (!entry) return;
  // The header does not include the button's class, so the kind travels as an int and is turned
  // back here.
  entry->type = static_cast<Kind>(kind);
  entry->key = key;
  entry->itemType = type;
  entry->PressOnClick();
}

void ItemAtlas::BuildSelectorList() {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  switch (viewType) {
    case ViewType::items: {
      const auto& names = EnumNames<ItemType>::names;
      // The position in `names` is taken as the enum value, so the name table must keep the enum's
      // order without gaps.
      for (size_t i = 0; i < names.size(); ++i) {
        const auto type = static_cast<ItemType>(i);
        if (type == ItemType::Gold || type == ItemType::Mana || type == ItemType::Dart || type == ItemType::Sunshine) continue;
        const std::string name(names[i]);
        // Types without a text in the language table get no entry.
        if (KeyExists(name)) AddSelector(int(Kind::selector), name, Text(name), type);
      }
      break;
    }
    case ViewType::help: {
      std::vector<std::string> tutorials;
      const TutorialPopUpManager* popUps = TutorialPopUpManager::main;
      if (UnlockAll() && popUps) {
        tutorials = popUps->GetAllTutorials();
      } else if (meta) {
        if (const auto completed = meta->LoadCompletedTutorials()) tutorials = *completed;
      }
      for (const std::string& name : tutorials) {
        std::string key = "tut-" + name;
        if (popUps) {
          for (const TutorialPopUpManager::TutorialPopUp& popUp : popUps->tutorialPopUps) {
            // An override changes only the key of the label. A tutorial "a" overridden by "b" is
            // shown with the text of "tut-b", while its entry keeps the key "a".
            if (popUp.name == name && !popUp.nameOverrideInLanguageManager.empty()) key = "tut-" + popUp.nameOverrideInLanguageManager;
          }
        }
        if (KeyExists(key)) AddSelector(int(Kind::help), name, Text(key));
      }
      break;
    }
    case ViewType::lore: {
      if (UnlockAll() && meta && loreCardPrefab) {
        if (const Lore* table = loreCardPrefab->GetComponentInChildren<Lore>(true)) {
          for (const Lore::LoreType& entry : table->loreTypes) {
            // This adds to the store's own list, not to a copy; the search beforehand keeps a
            // second visit from adding the same keys again.
            if (std::ranges::find(meta->loresUnlocked, entry.nameKey) == meta->loresUnlocked.end()) meta->loresUnlocked.push_back(entry.nameKey);
          }
        }
      }
      loreDic.clear();
      if (meta) {
        for (const std::string& name : meta->loresUnlocked) {
          // `loreDic` serves as a set: a name unlocked twice fails to insert the second time and
          // gets no second entry.
          if (!loreDic.emplace(name, true).second) continue;
          engine::Debug::LogWarning(name);
          if (KeyExists(name)) AddSelector(int(Kind::lore), name, Text(name));
        }
      }
      break;
    }
    case ViewType::terms:
      if (const CardManager* cards = CardManager::main()) {
        // Unlike the other lists, terms are not checked for a text first; every string of the card
        // manager gets an entry.
        for (const std::string& key : cards->strings) AddSelector(int(Kind::term), key, Text(key));
      }
      break;
    case ViewType::research:
      for (const engine::Ref<GameObject>& building : overworldResearchUI) {
        if (!building || !meta) continue;
        const auto& discovered = meta->researchBuildingsDiscovered;
        // The store records discovered buildings by display name, while the entry made below keeps
        // the raw object name as its key, which `LoadResearch` takes.
        if (std::ranges::find(discovered, Item2::GetDisplayName(building->name)) == discovered.end()) continue;
        AddSelector(int(Kind::research), building->name, Text(building->name));
      }
      break;
    // Enemies have no left-hand list; `ListEnemies` has already filled the entry panel.
    case ViewType::enemies:
      break;
  }
  SortSelectors();
}

// Sorts by the text on show, not by key, so the order follows the chosen language. It must run
// after the labels are set; an entry without a label compares as empty text.
void ItemAtlas::SortSelectors() {
  if (!selectorButtonParent) return;
  std::vector<engine::Transform*> entries = selectorButtonParent->children();
  const auto shown = [](const engine::Transform* entry) {
    const auto* label = entry->gameObject().GetComponentInChildren<engine::TextLabel>();
    return label ? label->text() : std::string();
  };
  std::stable_sort(entries.begin(), entries.end(), [&](const engine::Transform* a, const engine::Transform* b) {
    return engine::Text::CompareCulture(shown(a), shown(b)) < 0;
  });
  // Indices are given out from 0 upwards, so placing a later entry never moves one already placed.
  for (size_t i = 0; i < entries.size(); ++i) entries[i]->SetSiblingIndex(static_cast<int>(i));
}

void ItemAtlas::EndEvent() {
  // A second press during the closing animation must not restart it or release the run's flags
  // again.
  if (finished) return;
  finished = true;
  if (eventBoxAnimator) eventBoxAnimator->Play("Out");
  // Input to the run is given back at once, while the box may still be playing its way out.
  if (Singleton::Instance) Singleton::Instance->showingOptions = false;
  if (GameManager* run = GameManager::main) {
    run->isItemAtlasOpen = false;
    run->viewingEvent = false;
    run->SetAllItemColliders(true);
  }
  // A window without its animated box has nothing to wait for.
  if (!eventBoxAnimator) engine::Destroy(&gameObject());
}

const CommandButton<ItemAtlas>::Commands& ItemAtlas::Commands() {
  static const CommandButton<ItemAtlas>::Commands commands{
      {"SetupAtlasType", [](ItemAtlas& atlas, const std::string& view) { atlas.SetupAtlasType(view); }},
      {"SelectCharacter",
       [](ItemAtlas& atlas, const std::string& hero) {
         // The hero's place in the name table is its enum value, and the button in the hero row is
         // found by that same name. An unknown name changes nothing, while a missing button only
         // costs the mark.
         const auto& names = EnumNames<Character::CharacterName>::names;
         const auto at = std::ranges::find(names, hero);
         if (at == names.end()) return;
         if (atlas.characterSelectMenu) {
           if (engine::Transform* button = atlas.characterSelectMenu->transform().Find(hero)) atlas.ShowAsSelected(button->gameObject());
         }
         atlas.SelectCharacter(static_cast<int>(at - names.begin()));
       }},
      {"BackButtonPressed", [](ItemAtlas& atlas, const std::string&) { atlas.BackButtonPressed(); }},
      {"RestoringPressed", [](ItemAtlas& atlas, const std::string&) { atlas.RestoringPressed(); }},
      {"EndEvent", [](ItemAtlas& atlas, const std::string&) { atlas.EndEvent(); }}};
  return commands;
}
