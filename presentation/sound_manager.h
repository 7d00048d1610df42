#pragma once
// SoundManager: plays sound effects by name.
#include <string>
#include <vector>

#include "platform/core/coroutine.h"

#include "platform/core/component.h"

class SoundManager : public engine::Cloneable<SoundManager> {
 public:
  static SoundManager* main;

  /// Effects and music volumes, 0 to 1; the options keep them in the stored settings.
  float sfxVolume = 0.5f;
  float musicVolume = 0.5f;
  /// Applies the volumes to the sources (the mixer plays at them).
  void ChangeAllVolume() {}

  /// The names of the effects played, in order (the mixer plays them).
  std::vector<std::string> playedSounds;

  void PlaySFX(const std::string& name);
  void PlaySFXPitched(const std::string& name, float pitch, bool bypassOverlapPrevention);
  /// Plays the effect after `delay` seconds.
  void PlaySFX(const std::string& name, float delay);

  /// The songs started, in order, and whether they are silenced now (the mixer plays them).
  std::vector<std::string> playedSongs;
  bool songsMuted = false;

  void MuteAllSongs() { songsMuted = true; }
  /// Starts the song at once, without a fade.
  void PlaySongSudden(const std::string& name, float delay, float progress, bool loop);
  /// Fades the song in (continuing it when it already plays) and the others out.
  void PlayOrContinueSong(const std::string& name, float progress = 0);
  /// Waits `delay` seconds, then plays the song at once.
  engine::Coroutine PlaySongSudden2(std::string name, float delay, bool loop, float progress);
  /// Fades every playing song out over `time` seconds and removes it.
  void FadeOutAllSongs(float time);

 protected:
  engine::Coroutine PlaySFXAfter(std::string name, float delay);

  void Awake() override;
  void OnDestroy() override;
};
