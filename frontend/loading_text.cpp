/*
 * Blanks the dots on start, then runs one coroutine that starts loading MainMenu, destroys the
 * listed objects, lets the scene activate and cycles the dots until the language table is ready.
 */
#include "frontend/loading_text.h"

#include "core/langauge_manager.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/ui/text_label.h"

namespace {
bool TableLoaded() { return LangaugeManager::main && LangaugeManager::main->TranslationFileLoaded(); }
}  // namespace

void LoadingText::Start() {
  for (const auto& dot : dots) {
    if (dot) dot->color = {0, 0, 0, 0};
  }
  StartCoroutine(Load());
}

// Tests the table every frame, so a dot's pause ends as soon as the table has loaded.
engine::Coroutine LoadingText::WaitUnlessLoaded(float seconds) {
  for (float waited = 0; waited < seconds && !TableLoaded(); waited += engine::Time::deltaTime()) co_await engine::NextFrame{};
}

engine::Coroutine LoadingText::Load() {
  co_await engine::NextFrame{};
  loading = engine::SceneManager::LoadSceneAsync("MainMenu");
  // Holds the title back until objectsToDestroy have been dealt with and a frame has passed.
  loading->allowSceneActivation = false;
  engine::Debug::Log("Main Menu Loading done 1");
  for (const auto& object : objectsToDestroy) {
    if (object) engine::Destroy(object.get());
  }
  co_await engine::NextFrame{};
  engine::Debug::Log("Main Menu Loading done 2");
  loading->allowSceneActivation = true;
  engine::Debug::Log("Main Menu Loading done 3");
  // With three dots a round takes two seconds: half a second after each dot and half a second
  // dark.
  while (!TableLoaded()) {
    for (const auto& dot : dots) {
      if (dot) dot->color = {1, 1, 1, 1};
      co_await WaitUnlessLoaded(kDotSeconds);
    }
    for (const auto& dot : dots) {
      if (dot) dot->color = {0, 0, 0, 0};
    }
    co_await WaitUnlessLoaded(kDotSeconds);
  }
  co_await engine::NextFrame{};
}
