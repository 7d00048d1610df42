/*
 * Runs the splash as one coroutine that requests the load first and clears splashInProgress_ last;
 * the condition given to the loader reads that flag.
 */
#include "presentation/boot_game.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "presentation/scene_loader.h"

void BootGame::Awake() {
  // Without this the logo would show during the half second before the first fade.
  if (dt_logo) dt_logo->color = {1, 1, 1, 0};
}

void BootGame::Start() { StartCoroutine(Splash()); }

engine::Coroutine BootGame::Splash() {
  splashInProgress_ = true;
  if (canvas) canvas->SetActive(true);
  if (SceneLoader::main) SceneLoader::main->LoadScene(firstScene, [this] { return !splashInProgress_; });
  co_await engine::WaitForSeconds(0.5f);
  co_await Fade(0, 1);
  co_await engine::WaitForSeconds(visibleTime);
  co_await Fade(1, 0);
  if (canvas) canvas->SetActive(false);
  splashInProgress_ = false;
}

engine::Coroutine BootGame::Fade(float from, float to) {
  float elapsed = 0;
  if (dt_logo) dt_logo->color = {1, 1, 1, from};
  while (elapsed < fadeTime) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    // The cap keeps a long frame from overshooting: 1.2 s elapsed of 1 counts as 1.
    if (dt_logo) dt_logo->color.a = from + std::min(elapsed / fadeTime, 1.0f) * (to - from);
  }
  if (dt_logo) dt_logo->color.a = to;
}
