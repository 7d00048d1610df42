// ThankYouManager: the heroes' cheer and the way back to the title.
#include "frontend/thank_you_manager.h"

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/util/random.h"
#include "presentation/scene_loader.h"

void ThankYouManager::Start() { StartCoroutine(Cheer()); }

engine::Coroutine ThankYouManager::Cheer() {
  if (!players) co_return;
  for (int i = 0; players && i < players->childCount(); ++i) {
    if (auto* figure = players->GetChild(i)->gameObject().GetComponentInChildren<engine::Animator>()) figure->Play("Player_Win");
    co_await engine::WaitForSeconds(engine::Random::Range(0.01f, 0.03f));
  }
}

void ThankYouManager::Update() {
  time += engine::Time::deltaTime();
  // The loader ignores the request while it is loading, so it is asked every frame.
  if (time > kSecondsShown) LoadScene();
}

void ThankYouManager::LoadScene() {
  if (SceneLoader::main) SceneLoader::main->LoadScene("MainMenu");
}
