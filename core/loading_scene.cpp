/*
 * Keeps one loading screen alive across scenes and runs each load as a coroutine. LoadScene stores
 * the name and starts Load, which shows the panel, begins the asynchronous load, may hold its
 * activation for the tip, and moves the bar until the load is done. Update advances the timer that
 * the tip's wait reads.
 */
#include "core/loading_scene.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

void LoadingScene::Awake() {
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void LoadingScene::OnDestroy() {
  // The test keeps a discarded duplicate from clearing the pointer to the surviving screen.
  if (main == this) main = nullptr;
}

void LoadingScene::Update() { timer += float(engine::Time::deltaTime()); }

void LoadingScene::LoadScene(const std::string& sceneName) {
  if (isLoading) return;
  sceneNameToLoad = sceneName;
  StartCoroutine(Load());
}

void LoadingScene::SetLoadPercent(float percent) {
  usingAsyncLoadProgress = false;
  if (loadingBarFill) loadingBarFill->SetFillAmount(percent);
}

engine::Coroutine LoadingScene::Load() {
  if (tip && !isStart) tip->SetActive(true);
  isLoading = true;
  usingAsyncLoadProgress = true;
  if (loadingScreenObject) {
    loadingScreenObject->SetActive(true);
    if (auto* group = loadingScreenObject->GetComponentInChildren<engine::CanvasGroup>()) group->alpha = 1;
  }
  // The animator stays off during the load and is switched on again at the end to play the fade.
  if (loadingScreenAnimator) loadingScreenAnimator->SetEnabled(false);
  if (loadingBarFill) loadingBarFill->SetFillAmount(0);
  co_await engine::WaitForSeconds(0.1f);

  auto operation = engine::SceneManager::LoadSceneAsync(sceneNameToLoad);
  if (tip) {
    // Later loads are long past the tip's time, so they pass at once.
    operation->allowSceneActivation = false;
    if (timer < kTipSeconds) co_await engine::WaitUntil([this] { return timer >= kTipSeconds; });
    operation->allowSceneActivation = true;
    if (tip) tip->SetActive(false);
    isStart = true;
  }
  // A progress of 0.45 fills half the bar; 1 would give 1.11 and is clamped to full.
  while (!operation->isDone) {
    // The engine reports 0.9 once a held load is ready to activate.
    if (usingAsyncLoadProgress && loadingBarFill) loadingBarFill->SetFillAmount(std::clamp(operation->progress / 0.9f, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  if (loadingScreenAnimator) {
    loadingScreenAnimator->SetEnabled(true);
    loadingScreenAnimator->Play("fadeLoading");
  }
  isLoading = false;
  sceneNameToLoad.clear();
}
