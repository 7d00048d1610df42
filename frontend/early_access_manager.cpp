// EarlyAccessManager: the notice's start and its way back.
#include "frontend/early_access_manager.h"

#include "platform/animation/animator.h"
#include "presentation/scene_loader.h"
#include "presentation/sound_manager.h"

// Plays the entrance animations on start, and on the button's call sounds a blip before loading
// the title scene. A step whose object or manager is absent is skipped.
void EarlyAccessManager::Start() {
  if (animator) animator->Play("move_up");
  if (nextUpdateCharacter) nextUpdateCharacter->Play("Player_Win");
  if (nextUpdateCharacter2) nextUpdateCharacter2->Play("Player_Win");
}

void EarlyAccessManager::StartGame() {
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
  if (SceneLoader::main) SceneLoader::main->LoadScene("MainMenu");
}
