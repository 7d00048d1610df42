// MenuManager: starting a quick run, continuing a saved run, and the title pop-up.
#include "frontend/menu_manager.h"

#include "core/pop_up_manager.h"
#include "core/singleton.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "presentation/scene_loader.h"
#include "run/run_type_manager.h"

namespace {

void LoadGame(std::string_view why) {
  if (SceneLoader::main) {
    SceneLoader::main->LoadScene("Game", SceneLoader::LoadSceneMode::Single);
  } else {
    engine::Debug::LogError("No scene loader to " + std::string(why));
  }
}

}  // namespace

void MenuManager::GoAdventuring() {
  if (Singleton* global = Singleton::Instance) {
    global->storyMode = false;
    global->mission = nullptr;
    if (RunTypeManager::CheckForRunPropertyInRunType(RunType::RunProperty::Type::doTutorial, global->runType.get())) {
      global->doTutorial = true;
      global->completedTutorial = false;
    }
  }
  LoadGame("start the quick run");
}

void MenuManager::LoadGameAndContinueSave() {
  if (Singleton::Instance) Singleton::Instance->loadSave = true;
  LoadGame("continue the saved run");
}

void MenuManager::CreatePopUp(std::string_view text, engine::Vector2 localPoint, float speed) {
  if (!PopUpManager::main) return;
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  const engine::Vector3 world = canvas ? canvas->transform().TransformPoint({localPoint.x, localPoint.y, 0})
                                       : engine::Vector3{localPoint.x, localPoint.y, 0};
  engine::GameObject* popUp = PopUpManager::main->CreatePopUp(text, {world.x, world.y});
  if (auto* animator = popUp ? popUp->GetComponentInChildren<engine::Animator>() : nullptr) animator->speed = speed;
}
