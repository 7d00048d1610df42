// DebugMenu: what the panel's buttons and drop-downs do to the run. An action whose objects the
// scene lacks (no hero, no run director, no mod loader) does nothing.
#include <algorithm>

#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "core/singleton.h"
#include "dungeon/chest.h"
#include "dungeon/dungeon_level.h"
#include "frontend/menu_manager.h"
#include "heroes/combat_pet.h"
#include "heroes/mana_stone.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_loader.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/open_url.h"
#include "presentation/debug_menu.h"
#include "run/game_manager.h"
#include "run/run_type.h"
#include "run/run_type_manager.h"

namespace {

// Null without a hero; the callers test for it.
Status* HeroStatus() { return Player::main ? Player::main->stats.get() : nullptr; }

// Accepts null, so callers can pass a hero's, pet's or enemy's status untested.
void ClearStatusEffects(Status* status) {
  if (!status) return;
  for (StatusEffect* effect : status->GetStatusEffects()) effect->RemoveStatusEffect();
}

void ClearPets() {
  for (CombatPet* pet : CombatPet::GetPets()) ClearStatusEffects(pet->stats.get());
}

/// The chest types of the loot drop-down's options 2 to 5.
Chest::Type ChestOf(int option) {
  switch (option) {
    case 3: return Chest::Type::carving;
    case 4: return Chest::Type::components;
    case 5: return Chest::Type::pets;
    default: return Chest::Type::standard;
  }
}

}  // namespace

void DebugMenu::ClickHP() {
  if (Status* hero = HeroStatus()) hero->ChangeHealth(10, nullptr, false);
}

void DebugMenu::ClickMaxHP() {
  // Adds to the maximum before items, so their bonus is not counted in: with 40 before items and
  // 55 in total, it asks for 45.
  if (Status* hero = HeroStatus()) hero->SetMaxHP(hero->maxHealthBeforeItems + 5);
}

void DebugMenu::ClickAP() {
  if (Player::main) Player::main->ChangeAP(1);
}

void DebugMenu::ClickFillMana() {
  for (ManaStone* stone : engine::FindObjectsOfType<ManaStone>()) stone->currentPower = stone->maxPower;
}

void DebugMenu::ClickEXP() {
  if (Player::main) Player::main->AddExperience(10, Player::main->transform().position());
}

void DebugMenu::ClickGold() {
  if (GameManager::main) GameManager::main->ChangeGold(20);
}

void DebugMenu::ClickSpawnItem() {
  // The button sits on the visible panel, so the next Update takes the hiding branch of
  // ShowOrHide, which leaves the new spawn menu open; the showing branch would close it.
  toggleUI = true;
  OpenSpawnItemUI();
}

void DebugMenu::DropSpawnLoot(int option) {
  GameManager* run = GameManager::main;
  // Loot is given only while the inventory is open and no limited reorganisation is under way, so
  // a reward period is not started inside another.
  if (!run || run->inventoryPhase != GameManager::InventoryPhase::open || run->limitedItemReorganize) return;
  if (option == 0) {
    RunTypeManager* runTypes = RunTypeManager::Instance();
    if (!runTypes) return;
    // The property exists only for the length of the call below. The pointer is kept because
    // shared pointers compare by address: the erase removes this very entry and leaves any other
    // noRelics property of the run alone.
    auto noRelics = std::make_shared<RunType::RunProperty>(RunType::RunProperty::Type::noRelics);
    runTypes->runProperties.push_back(noRelics);
    run->StartLimitedItemGetPeriod();
    std::erase(runTypes->runProperties, noRelics);
    return;
  }
  if (option == 1) {
    if (!run->dungeonLevel) return;
    const DungeonLevel::Floor floor = run->dungeonLevel->currentFloor;
    // The floor is switched just around the call and put back at once, so only what the call reads
    // before it returns sees the boss floor.
    run->dungeonLevel->currentFloor = DungeonLevel::Floor::boss;
    run->StartLimitedItemGetPeriod();
    run->dungeonLevel->currentFloor = floor;
    return;
  }
  // A chest with its default settings opens at once on the panel's object, and goes again.
  auto* chest = gameObject().AddComponent<Chest>();
  auto* renderer = gameObject().AddComponent<engine::SpriteRenderer>();
  // Type and run director must be in place before OpenChest is called.
  chest->type = ChestOf(option);
  chest->gameManager = run;
  run->ShowInventory();
  chest->OpenChest();
  // Only the two added components are removed; destroying the object would take the menu with it.
  engine::Destroy(chest);
  engine::Destroy(renderer);
}

void DebugMenu::DropAttackEnemies(int option) {
  for (Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
    Status* status = enemy->stats.get();
    switch (option) {
      case 0:
        if (status) status->Attack(nullptr, -10, nullptr, false, false, false);
        break;
      case 1:
        if (status) status->Attack(nullptr, -99999, nullptr, false, false, false);
        break;
      case 2:
        // The loss equals the enemy's own current health: at 35 it passes -35.
        if (status) status->ChangeHealth(-enemy->health, false, nullptr);
        break;
      // Each death runs as its own coroutine on the menu, so the loop goes on to the next enemy
      // without waiting for it to end.
      case 3: StartCoroutine(enemy->Die()); break;
      case 4: StartCoroutine(enemy->RunAway()); break;
      case 5: engine::Destroy(&enemy->gameObject()); break;
      default: break;
    }
  }
}

void DebugMenu::DropClearStatus(int option) {
  switch (option) {
    case 0: ClearStatusEffects(HeroStatus()); break;
    case 1:
      ClearStatusEffects(HeroStatus());
      ClearPets();
      break;
    case 2: ClearPets(); break;
    case 3:
      for (Enemy* enemy : Enemy::GetEnemiesAlive()) ClearStatusEffects(enemy->stats.get());
      break;
    default: break;
  }
}

// Only records the choice. The next WalkThroughWallsStep changes the events or restores them, then
// has the map hero's reachable events searched once.
void DebugMenu::ToggleWalkThroughWalls(bool toggle) {
  walkThroughWalls = toggle;
  walkThroughWallsJustSwitched = true;
}

void DebugMenu::DropChangeFloor(int) { PopUp("Currently not working. Sorry :(", {}, 2); }

void DebugMenu::ShowLogs() { engine::Application::OpenURL((engine::Application::persistentDataPath() / "mods.log").string()); }

void DebugMenu::ReloadModpack() {
  if (!modpackSelectorEnabled || !ModLoader::main) return;
  // Rebuilds the list by the same filter and order as RefreshModpackSelector, because the choice
  // counts loaded packs only: with A loaded, B not and C loaded, choice 1 means C.
  std::vector<ModLoader::ModpackInfo*> loaded;
  for (const auto& pack : ModLoader::main->modpacks) {
    if (pack->loaded) loaded.push_back(pack.get());
  }
  // The choice was clamped at the last refresh and packs may have changed since, so the range is
  // tested again.
  if (modpackSelected >= 0 && modpackSelected < int(loaded.size())) ModLoader::main->ReloadModpack(*loaded[size_t(modpackSelected)]);
}

void DebugMenu::ReloadRespawnModpack() {
  if (!modpackSelectorEnabled) return;
  ReloadModpack();
  StartCoroutine(ReplaceSpawnedItemsSoon());
}

engine::Coroutine DebugMenu::ReplaceSpawnedItemsSoon() {
  // Lets nine frame ends pass between the reload and the replacement of the items.
  for (int frame = 0; frame < 9; ++frame) co_await engine::WaitForEndOfFrame{};
  if (ModItemLoader::main) ModItemLoader::main->ReplaceSpawnedItems();
}

void DebugMenu::PopUp(const std::string& text, engine::Vector2 localPoint, float time) {
  // The title's menu is tried first and the run second; with neither, the text is dropped.
  if (MenuManager::main) {
    MenuManager::main->CreatePopUp(text, localPoint, time);
  } else if (GameManager::main) {
    GameManager::main->CreatePopUp(text, localPoint, time);
  }
}
