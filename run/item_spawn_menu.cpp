/*
 * Builds a searchable list of catalogue and mod items and spawns the one clicked. Start makes a
 * short list at once and the full one after a delay; later changes of the search text or the
 * selector build it again through TextInput. Update keeps the selector in step with the loaded
 * modpacks and destroys the menu once the closing animation has hidden its box. EndEvent starts
 * that closing and hands the screen back to the run.
 */
#include "run/item_spawn_menu.h"

#include <algorithm>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/menu_manager.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_loader.h"
#include "mods/modded_item.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/text/text.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "run/item_spawn_menu_button.h"
#include "run/item_spawner.h"

namespace {

/// The text a player reads for the item: its name in the current language.
std::string ShownName(const Item2& item) {
  // The object's name yields the text key; without a language manager the key itself is shown,
  // searched and sorted.
  const std::string key = Item2::GetDisplayName(item.gameObject().name);
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key;
}

// Keeps the order of ModLoader's list and skips the same modpacks as SelectorOptions, so selector
// option 2 + i stands for entry i here. Change the two together.
std::vector<std::shared_ptr<ModLoader::ModpackInfo>> LoadedModpacks() {
  std::vector<std::shared_ptr<ModLoader::ModpackInfo>> loaded;
  if (!ModLoader::main) return loaded;
  for (const auto& modpack : ModLoader::main->modpacks) {
    if (modpack && modpack->loaded) loaded.push_back(modpack);
  }
  return loaded;
}

}  // namespace

void ItemSpawnMenu::Start() {
  eventBoxAnimator = GetComponentInChildren<engine::Animator>(true);
  main = this;
  // The search field and the selector rebuild the whole list as they change.
  if (inputField) inputField->onValueChanged.AddListener([this](const std::string&) { TextInput(false); });
  if (modpackSelector) modpackSelector->onValueChanged.AddListener([this](int) { TextInput(false); });
  RefreshSelector();
  TextInput(true);
  StartCoroutine(FullBuildLater());
}

engine::Coroutine ItemSpawnMenu::FullBuildLater() {
  co_await engine::WaitForSeconds(kFullBuildDelay);
  // Reads the search text and the selector as they are after the delay, so anything typed
  // meanwhile still counts.
  TextInput(false);
}

void ItemSpawnMenu::Update() {
  RefreshSelector();
  // The "Out" animation hides the window once it has played.
  if (eventBoxAnimator && !eventBoxAnimator->gameObject().activeSelf()) engine::Destroy(&gameObject());
}

void ItemSpawnMenu::OnDestroy() {
  // Another menu may have taken over as main since, and must keep its place.
  if (main == this) main = nullptr;
}

std::vector<std::string> ItemSpawnMenu::SelectorOptions() {
  // These two must stay first and in this order: kAllOption and kBaseGameOption are their
  // positions.
  std::vector<std::string> options{"All", "Base Game"};
  if (!ModLoader::main) return options;
  for (const auto& modpack : ModLoader::main->modpacks) {
    if (!modpack || !modpack->loaded) continue;
    options.push_back(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(modpack->displayName) : modpack->displayName);
  }
  return options;
}

void ItemSpawnMenu::RefreshSelector() {
  if (!modpackSelector) return;
  std::vector<std::string> options = SelectorOptions();
  if (options != tempOptions) {
    // Read before the options are cleared and put back without notice, so that refreshing the
    // selector does not set off its listener and rebuild the item list.
    const int selected = modpackSelector->value();
    modpackSelector->ClearOptions();
    modpackSelector->AddOptions(options);
    modpackSelector->SetValueWithoutNotify(selected);
    tempOptions = std::move(options);
  }
  // With one loaded modpack the last option is 2; if that modpack unloads, the last is 1 and a
  // selector still at 2 is lowered to it.
  const int last = int(tempOptions.size()) - 1;
  if (modpackSelector->value() > last) modpackSelector->SetValueWithoutNotify(last);
}

void ItemSpawnMenu::TextInput(bool limit) {
  // A menu without a selector lists everything.
  const int option = modpackSelector ? modpackSelector->value() : kAllOption;
  std::vector<std::shared_ptr<ModLoader::ModpackInfo>> chosen;
  if (option == kAllOption) {
    chosen = LoadedModpacks();
  } else if (option >= kFirstModpackOption) {
    const auto loaded = LoadedModpacks();
    // Option 3 picks loaded[1]. The check covers a selected option whose modpack is no longer
    // loaded; no mod items are listed then.
    if (size_t(option - kFirstModpackOption) < loaded.size()) chosen.push_back(loaded[size_t(option - kFirstModpackOption)]);
  }
  const std::string search = engine::Text::ToLower(engine::Text::Trim(inputField ? inputField->text() : ""));

  // Each item with the name it is shown by, which the search and the order read.
  std::vector<std::pair<std::string, Item2*>> found;
  size_t baseCount = 0;
  if ((option == kAllOption || option == kBaseGameOption) && DebugItemManager::main) {
    for (const auto& item : DebugItemManager::main->item2s) {
      if (!item) continue;
      std::string name = ShownName(*item);
      if (!engine::Text::ContainsIgnoreCase(name, search)) continue;
      found.emplace_back(std::move(name), item.get());
      ++baseCount;
    }
  }
  // Choosing the base game leaves `chosen` empty, which skips the mod items altogether.
  if (!chosen.empty() && ModItemLoader::main) {
    for (const auto& item : ModItemLoader::main->modItems) {
      if (!item) continue;
      const auto* mod = item->GetComponent<ModdedItem>();
      if (!mod || std::find(chosen.begin(), chosen.end(), mod->fromModpack) == chosen.end()) continue;
      std::string name = ShownName(*item);
      if (engine::Text::ContainsIgnoreCase(name, search)) found.emplace_back(std::move(name), item.get());
    }
  }
  engine::Debug::Log("Base: " + std::to_string(baseCount) + " Mod: " + std::to_string(found.size() - baseCount));
  // Names compare by character code, so "Zebra" comes before "apple". Items with equal names keep
  // the order they were found in, catalogue items ahead of mod items.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  // Cleared before the early return, so it never keeps entries of an earlier search.
  buttons.clear();
  if (!itemButtonsParent || !itemButtonPlaceholder) return;
  while (itemButtonsParent->childCount() > 0) engine::DestroyImmediate(&itemButtonsParent->GetChild(0)->gameObject());
  for (size_t i = 0; i < found.size(); ++i) {
    // The quick build makes entries 0 to 20: twenty real buttons and one placeholder after them.
    if (limit && i >= kQuickBuildEntries) break;
    engine::GameObject* entry = engine::Instantiate(*itemButtonPlaceholder, itemButtonsParent.get());
    auto* button = entry->GetComponent<ItemSpawnMenuButton>();
    if (!button) {
      engine::Debug::LogError("ItemSpawnMenu: the placeholder template has no ItemSpawnMenuButton");
      return;
    }
    // Both fields have to be set before ReplaceWithButton, which copies the item and gives the new
    // entry the opposite of `placeholder`.
    button->item = found[i].second;
    button->placeholder = true;
    buttons.emplace_back(i < kRealButtons ? button->ReplaceWithButton() : entry);
  }
}

void ItemSpawnMenu::SpawnItem(Item2* item, engine::Transform* button) {
  (void)button;
  // A developer's tool: a player's build spawns nothing, whatever opened the menu.
  if (!item || !Singleton::Instance || !Singleton::Instance->developmentMode) return;
  ItemSpawner::InstantiateItemsFree(ItemSpawner::Items{item}, true, {0, 0});
}

void ItemSpawnMenu::EndEvent() {
  // Given up here rather than in OnDestroy, so no menu counts as open while the closing animation
  // plays, and a click on an entry in that time spawns nothing.
  if (main == this) main = nullptr;
  if (finished) return;
  if (itemButtonsParent) {
    for (int i = 0; i < itemButtonsParent->childCount(); ++i) {
      engine::GameObject& entry = itemButtonsParent->GetChild(i)->gameObject();
      const auto* button = entry.GetComponent<ItemSpawnMenuButton>();
      // Destroy acts at the end of the frame, so the child count and the indexes hold through this
      // loop. Real buttons stay in place while the window closes.
      if (button && button->placeholder && entry.transform().position().y < 0) engine::Destroy(&entry);
    }
  }
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
  finished = true;
  if (eventBoxAnimator) eventBoxAnimator->Play("Out");
  if (Singleton::Instance) Singleton::Instance->showingOptions = false;
  if (GameManager* run = GameManager::main) {
    run->SetAllItemColliders(true);
    run->viewingEvent = false;
  }
  if (MenuManager::main) MenuManager::main->ShowButtons();
}
