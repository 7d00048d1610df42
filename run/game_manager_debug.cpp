// GameManager: the development keys of the testing play type, and the item export. Nothing here
// acts outside development mode (the per-frame step calls it only then).
#include <filesystem>

#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/singleton.h"
#include "frontend/tutorial_manager.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "mods/item_exporter.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/input/input_system.h"
#include "run/game_manager.h"
#include "saves/save_manager.h"

namespace {

using engine::KeyCode;

// True for the press itself, while the held keys below use GetKey.
bool Pressed(KeyCode key) { return engine::Input::GetKeyDown(key); }

/// The export's folder, in the persistent data folder.
std::filesystem::path ExportFolder() { return engine::Application::persistentDataPath() / "exportedItems"; }

}  // namespace

// The tests are independent, not a chain, so several keys pressed in one frame all act, in the
// order written.
void GameManager::DebugKeys() {
  Singleton* state = Singleton::Instance;
  Player* hero = Player::main;
  if (Pressed(KeyCode::Alpha8)) CreatePopUp("Test Pop Up!", engine::Vector2{0, 650}, 0.4f);
  if (Pressed(KeyCode::Alpha9) && state && saveManager) saveManager->StartCoroutine(saveManager->Load(state->saveNumber));
  if (Pressed(KeyCode::R)) {
    StartCoroutine(ShowPromptText(promptTrans, 430, false));
    totalNumOfItemsAllowedToTake = numOfItemsAllowedToTake = 3;
    SpawnRelics();
  }
  if (Pressed(KeyCode::V)) {
    // With no live curse the pool stays empty and CreateCursePublic falls back to spawning one
    // itself.
    std::vector<engine::Ref<engine::GameObject>> pool;
    for (const engine::Ref<Item2>& curse : curses) {
      if (curse) pool.emplace_back(&curse->gameObject());
    }
    if (engine::GameObject* curse = CreateCursePublic(pool)) StartCoroutine(CreateCurseReorg({curse}, false));
  }
  if (Pressed(KeyCode::N)) StartCoroutine(StartOverwriteOnlyReorg(GetItems({}, 1, 1, 0, false, {}), true));
  if (Pressed(KeyCode::J)) {
    for (Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
      if (enemy->stats) enemy->stats->Attack(nullptr, -999, nullptr, false, false, false);
    }
  }
  if (Pressed(KeyCode::L)) {
    // Testing mode gates only the play type; the gold and the next level follow either way.
    if (state && state->isTestingMode && tutorialManager) tutorialManager->playType = TutorialManager::PlayType::testing;
    // On floor 2 this gives 2 * 6 + 6 = 18 gold.
    ChangeGold(floor * 6 + 6);
    // Must come before NextLevel is started, or it would stop that coroutine too. A curse
    // replacement still waiting on this object ends here as well.
    StopAllCoroutines();
    // The town's resource panels join once the town exists.
    StartCoroutine(NextLevel(0));
  }
  if (Pressed(KeyCode::O) && hero && hero->stats) {
    hero->stats->AddStatusEffect(StatusEffect::Type::curse, 1, Item2::Effect::MathematicalType::summative);
  }
  if (Pressed(KeyCode::LeftBracket)) StartLimitedItemGetPeriod();
  if (Pressed(KeyCode::X)) (void)GetItems({}, 3, 1, 0, false, {});
  // Read as held, so 3 experience is asked for in each frame the key stays down: ten frames ask
  // for 30.
  if (engine::Input::GetKey(KeyCode::K) && hero) hero->AddExperience(3, hero->transform().position());
  if (engine::Input::GetKey(KeyCode::Quote) && hero && hero->stats) hero->stats->ChangeHealth(-999, nullptr, false);
  if (Pressed(KeyCode::Alpha0)) ExportItems();
}

void GameManager::ExportItems() const {
  const DebugItemManager* catalogue = DebugItemManager::main;
  const std::filesystem::path folder = ExportFolder();
  // Without a catalogue the export ends silently, before the folder is looked at.
  if (!catalogue) return;
  // The folder is not created here: a missing path, or a plain file of that name, is logged and
  // nothing is exported.
  if (!std::filesystem::is_directory(folder)) {
    engine::Debug::LogError("No folder " + folder.string() + " to export the items into");
    return;
  }
  ItemExporter::ExportItems(catalogue->item2s, folder);
}
