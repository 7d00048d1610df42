#include "frontend/options.h"

#include <algorithm>
#include <cmath>

#include "core/pixel_zoomer.h"
#include "core/singleton.h"
#include "platform/core/log.h"
#include "platform/savestore/save_store.h"
#include "presentation/scene_loader.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_manager.h"
#include "platform/core/object_registry.h"
#include "platform/render/camera.h"
#include "run/game_manager.h"

void Options::EndEvent() {
  if (ended_) return;
  ended_ = true;
  if (Singleton::Instance) Singleton::Instance->showingOptions = false;
  if (GameManager* run = GameManager::main) {
    run->SetAllItemColliders(true);
    run->viewingEvent = false;
  }
  engine::Destroy(&gameObject());
}

void Options::SetPixelPerfect() {
  auto* camera = engine::FindObjectOfType<engine::PixelPerfectCamera>();
  // A zoomer drives its camera itself, from the same option.
  if (!camera || camera->GetComponent<PixelZoomer>()) return;
  const int width = std::max(Singleton::Instance ? Singleton::Instance->resolutionX : kMinimumWidth, kMinimumWidth);
  camera->refResolutionX = width;
  camera->refResolutionY = int(std::nearbyint(width * 0.5625));  // halves to even
  camera->assetsPPU = width / 20;
}

void Options::ReturnToRodaruzInternal() {
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->SaveLastRun(MetaProgressSaveManager::LastRun::Result::quit);
  if (Singleton::Instance) {
    const engine::SaveSettings file(SaveManager::StoryRunFileName(Singleton::Instance->storyModeSlot));
    try {
      if (engine::SaveStore::FileExists(file)) engine::SaveStore::DeleteFile(file);
    } catch (const engine::SaveError& error) {
      engine::Debug::LogError(std::string("Could not delete the story run save: ") + error.what());
    }
  }
  if (SceneLoader::main) SceneLoader::main->LoadScene("Overworld");
}
