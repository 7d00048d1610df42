// GameManager: the end of a run: the manual save with its refusals, saving and quitting, retrying or
// quitting after death, returning to the town, the end of a won mission, the opening fade and the
// statistics panel.
#include "combat/game_flow_manager.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/save_an_item_on_loss.h"
#include "frontend/player_stats_display.h"
#include "frontend/tutorial_manager.h"
#include "heroes/combat_pet.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "presentation/scene_loader.h"
#include "presentation/sound_manager.h"
#include "publisher/gf_log.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_manager.h"

namespace {

constexpr float kClosingFadeDelay = 1.1f;
constexpr float kClosingFadeSeconds = 2.2f;
constexpr float kOpeningBlackSeconds = 2;
constexpr float kOpeningFadeSeconds = 1;

void LoadScene(const std::string& name) {
  if (SceneLoader::main) SceneLoader::main->LoadScene(name, SceneLoader::LoadSceneMode::Single);
}

/// Leaving for the title clears story mode and the costume choice.
void LeaveForTitle() {
  LoadScene("MainMenu");
  if (Singleton* state = Singleton::Instance) {
    state->storyMode = false;
    state->costumeNumber = 0;
  }
}

void StoreItemToKeep() {
  if (auto* panel = engine::FindObjectOfType<SaveAnItemOnLoss>()) panel->SaveItem();
}

/// The lost story run is counted and recorded, with the item the player chose to keep.
void RecordStoryLoss() {
  if (!Singleton::Instance || !Singleton::Instance->storyMode) return;
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    meta->AddMetaProgressMarker(MetaProgressSaveManager::Marker::runsDied, 1);
    meta->AddMetaProgressMarker(MetaProgressSaveManager::Marker::runsPlayed, 1);
    meta->SaveLastRun(MetaProgressSaveManager::LastRun::Result::died);
  }
  StoreItemToKeep();
}

/// What the run added to the lasting progress is written before its scene goes: the store lives
/// with the scene, and the next one reads the file.
void KeepMetaProgress() {
  if (MetaProgressSaveManager::main) (void)MetaProgressSaveManager::main->SaveAll();
}

engine::Transform* UiCanvas() {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  return canvas ? &canvas->transform() : nullptr;
}

}  // namespace

bool GameManager::CanSave() {
  if (saveManager && saveManager->isSavingOrLoading) return false;
  const auto refuse = [this](const char* key) {
    CreatePopUp(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key);
    return false;
  };
  const Singleton* state = Singleton::Instance;
  const int combatVisualsAllowed = static_cast<int>(engine::FindObjectsOfType<CombatPet>().size()) + 1;
  if ((combatVisualTransform && combatVisualTransform->childCount() > combatVisualsAllowed) ||
      (viewingEvent && !(state && state->showingOptions)) || travelling) {
    return refuse("gm2");
  }
  if ((gameFlowManager && gameFlowManager->battlePhase != GameFlowManager::BattlePhase::outOfBattle) ||
      inventoryPhase != InventoryPhase::open || limitedItemReorganize) {
    return refuse("gm3");
  }
  if (tutorialManager && tutorialManager->tutorialSequence != TutorialManager::TutorialSequence::trulyDone) return refuse("gm4");
  if (dungeonPlayer && dungeonPlayer->isMoving) return refuse("gm5");
  return true;
}

void GameManager::SaveGame() {
  if (!saveManager) return;
  if (saveManager->saveTimer > 0 || (tutorialManager && tutorialManager->isLoading) || saveManager->isPreparingSave) {
    GFLog::Debug("等待场景加载完成");
    return;
  }
  if (!CanSave()) {
    GFLog::Debug("当前场景不能保存");
    return;
  }
  engine::Debug::Log("进入保存");
  ShowInventory();
  saveManager->StartCoroutine(saveManager->Save(nullptr, SaveManager::kGameSaved));
}

engine::Coroutine GameManager::SaveAndQuit() {
  if (!saveManager) co_return;
  ShowInventory();
  co_await saveManager->StartCoroutine(saveManager->Save(nullptr, SaveManager::kGameSaved));
  LeaveForTitle();
}

void GameManager::QuitGame(bool overrideIronMan) {
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
  if (!Singleton::Instance || !Singleton::Instance->ironMan) {
    LeaveForTitle();
    return;
  }
  GameManager* run = main;
  if (run && (overrideIronMan || run->CanSave())) run->StartCoroutine(run->SaveAndQuit());
}

void GameManager::Retry() {
  RecordStoryLoss();
  KeepMetaProgress();
  if (SoundManager::main) SoundManager::main->StopAllSongs();
  if (Singleton* state = Singleton::Instance) {
    state->completedTutorial = true;
    state->loadSave = false;
  }
  LoadScene("Game");
  if (SoundManager::main) SoundManager::main->PlaySongSudden("roaming_1", 0, 0, true);
}

void GameManager::QuitOnLoss() {
  RecordStoryLoss();
  // An iron-man run's save went with the death; quitting saves the run again before it leaves,
  // and the progress with it.
  if (!Singleton::Instance || !Singleton::Instance->ironMan) KeepMetaProgress();
  QuitGame(true);
}

void GameManager::ReturnToRodaruz() {
  StoreItemToKeep();
  KeepMetaProgress();
  LoadScene("Overworld");
}

void GameManager::EndMissionSuccessfully() {
  if (ending) return;
  if (MetaProgressSaveManager::main && Singleton::Instance && Singleton::Instance->mission) {
    MetaProgressSaveManager::main->CompleteMission(*Singleton::Instance->mission);
  }
  ending = true;
  StartCoroutine(EndOverTime());
}

engine::Coroutine GameManager::EndOverTime() {
  co_await engine::WaitForSeconds(kClosingFadeDelay);
  if (fadeOutPrefab) engine::Instantiate(*fadeOutPrefab, UiCanvas())->transform().SetAsLastSibling();
  co_await engine::WaitForSeconds(kClosingFadeSeconds);
  LoadScene("Overworld");
}

engine::Coroutine GameManager::ShowFadeOut() {
  if (!fadeOut) co_return;
  fadeOut->SetActive(true);
  auto* animator = fadeOut->GetComponent<engine::Animator>();
  if (animator) animator->SetEnabled(false);
  if (auto* sprite = fadeOut->GetComponent<engine::SpriteRenderer>()) sprite->color = {0, 0, 0, 1};
  if (auto* image = fadeOut->GetComponent<engine::Image>()) image->color = {0, 0, 0, 1};
  co_await engine::WaitForSeconds(kOpeningBlackSeconds);
  if (animator) {
    animator->SetEnabled(true);
    animator->Play("fadeOut");
  }
  co_await engine::WaitForSeconds(kOpeningFadeSeconds);
  if (fadeOut) fadeOut->SetActive(false);
}

void GameManager::ShowStats() {
  if (saveManager && saveManager->isSavingOrLoading) return;
  // The open panel itself sets `viewingEvent`, so the second press must reach it to close it.
  if (auto* panel = engine::FindObjectOfType<PlayerStatsDisplay>()) {
    panel->EndEvent();
    return;
  }
  if (viewingEvent) return;
  viewingEvent = true;
  if (statsBoxPrefab) engine::Instantiate(*statsBoxPrefab, engine::Vector3{}, 0, UiCanvas());
}
