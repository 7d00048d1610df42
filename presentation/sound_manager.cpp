#include "presentation/sound_manager.h"

SoundManager* SoundManager::main = nullptr;

void SoundManager::Awake() { main = this; }

void SoundManager::OnDestroy() {
  if (main == this) main = nullptr;
}

void SoundManager::PlaySFX(const std::string& name) { playedSounds.push_back(name); }

void SoundManager::PlaySFXPitched(const std::string& name, float, bool) { playedSounds.push_back(name); }
void SoundManager::PlaySFX(const std::string& name, float delay) { StartCoroutine(PlaySFXAfter(name, delay)); }

engine::Coroutine SoundManager::PlaySFXAfter(std::string name, float delay) {
  co_await engine::WaitForSeconds(delay);
  PlaySFX(name);
}
