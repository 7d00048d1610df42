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

void SoundManager::PlaySongSudden(const std::string& name, float, float, bool) {
  songsMuted = false;
  playedSongs.push_back(name);
}

void SoundManager::PlayOrContinueSong(const std::string& name, float) {
  songsMuted = false;
  if (playedSongs.empty() || playedSongs.back() != name) playedSongs.push_back(name);
}

engine::Coroutine SoundManager::PlaySongSudden2(std::string name, float delay, bool loop, float progress) {
  co_await engine::WaitForSeconds(delay);
  PlaySongSudden(name, 0, progress, loop);
}

void SoundManager::FadeOutAllSongs(float) { songsMuted = true; }
