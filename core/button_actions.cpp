/*
 * Forwards button clicks to shared services: sounds and scenes go through the current SoundManager
 * or SceneLoader, and a click does nothing while that one is not set, whereas addresses go
 * straight to the platform.
 */
#include "core/button_actions.h"

#include "platform/core/log.h"
#include "platform/system/open_url.h"
#include "presentation/scene_loader.h"
#include "presentation/sound_manager.h"

void PlaySFX::Play() {
  if (SoundManager::main) SoundManager::main->PlaySFX(sfxName);
}

void OpenURL::OpenMyURL() { engine::Application::OpenURL(url); }

void OpenKeyboard::OpenTouchscreenKeyboard() { engine::Debug::Log("Open Touchscreen Keyboard"); }

void OnCloseEvent::LoadCredits() {
  if (SceneLoader::main) SceneLoader::main->LoadScene("Credits", SceneLoader::LoadSceneMode::Single);
}

void LoadScene::LoadTheScene() {
  if (SceneLoader::main) SceneLoader::main->LoadScene(sceneToLoad, SceneLoader::LoadSceneMode::Single);
}
