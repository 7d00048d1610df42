/*
 * Plays effects by name on two audio sources and applies the stored volumes. PlaySFX and
 * PlaySFXPitched both pass the repeat guard, look the clip up with FindClip and start it through
 * PlayOn, which records the start in playingClips. RecentlyPlayed compares those records with the
 * manager's own clock, which Update advances and resets. Start reads the volumes and
 * ChangeAllVolume hands them to the sources.
 */
#include "presentation/sound_manager.h"

#include <algorithm>

#include "platform/audio/audio_clip_library.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/util/random.h"

void SoundManager::Awake() {
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void SoundManager::Start() {
  playingClips.clear();
  sfxVolume = engine::PlayerPrefs::GetFloat(kSfxVolumeKey, kDefaultVolume);
  musicVolume = engine::PlayerPrefs::GetFloat(kMusicVolumeKey, kDefaultVolume);
  ChangeAllVolume();
}

void SoundManager::OnDestroy() {
  // A duplicate destroyed by Awake must leave the live instance's pointer alone.
  if (main == this) main = nullptr;
}

void SoundManager::Update() {
  time += engine::Time::deltaTime();
  // Drops records of clips that have run out: one started at 2 with a length of 1.5 goes once the
  // clock passes 3.5.
  std::erase_if(playingClips, [this](const PlayingClip& clip) { return clip.timeStarted() + clip.length() < time; });
  const auto silent = [](const engine::Ref<engine::AudioSource>& source) { return !source || !source->isPlaying(); };
  if (silent(sfxAudioSource) && silent(pitchedAudioSource)) {
    // Records and clock must be reset together. A record from second 40 kept against a clock at 0
    // would have the guard refuse that effect until 40.15.
    playingClips.clear();
    time = 0;
  }
}

std::string SoundManager::ItemSoundName(Item2Records::SoundEffect sound) {
  using S = Item2Records::SoundEffect;
  // Draws a number on each call, so an instrument varies between clips such as instr_flute_2. The
  // cosmetic generator is used, apart from the shared one.
  const auto instrument = [](const char* family) { return family + std::to_string(engine::Random::Cosmetic().Range(1, 5)); };
  switch (sound) {
    case S::None: return "";
    case S::cymbal: return instrument("instr_cymbal_");
    case S::flute: return instrument("instr_flute_");
    case S::guitar: return instrument("instr_guitar_");
    case S::piano: return instrument("instr_tpiano_");
    case S::trumpet: return instrument("instr_trumpet_");
    case S::violin: return instrument("instr_violin_");
    case S::genericThud: return "generic";
    case S::electricItem: return "elecActivateItem";
  }
  return "";
}

engine::AudioClipPtr SoundManager::FindClip(const std::vector<std::string>& bank, const std::string& name) const {
  engine::AudioClipPtr clip;
  // A name outside the bank yields null even if the library knows it, so callers must test the
  // result.
  if (std::find(bank.begin(), bank.end(), name) != bank.end()) clip = engine::AudioClipLibrary::current().Get(name);
  if (!clip) engine::Debug::Log(name + " could not be found");
  return clip;
}

bool SoundManager::RecentlyPlayed(const std::string& name) const {
  return std::any_of(playingClips.begin(), playingClips.end(), [&](const PlayingClip& clip) {
    return clip.name() == name && time < clip.timeStarted() + kRepeatGuard;
  });
}

void SoundManager::PlayOn(engine::AudioSource& source, const engine::AudioClipPtr& clip, float volumeScale) {
  source.PlayOneShot(clip, volumeScale);
  // Stored under the clip's own name, while RecentlyPlayed is asked with the requested name; the
  // guard works as long as the two are equal.
  playingClips.emplace_back(clip->name(), time, clip->length());
}

void SoundManager::PlaySFX(const std::string& name) {
  // The guard comes first, so a refused effect costs no lookup and no log line.
  if (RecentlyPlayed(name) || !sfxAudioSource) return;
  if (engine::AudioClipPtr clip = FindClip(audioClips, name)) PlayOn(*sfxAudioSource, clip, 1);
}

void SoundManager::PlaySFX(const std::string& name, float delay) { StartCoroutine(PlaySFXAfter(name, delay)); }

engine::Coroutine SoundManager::PlaySFXAfter(std::string name, float delay) {
  co_await engine::WaitForSeconds(delay);
  // The guard is applied when the delay is over, not when the effect was requested.
  PlaySFX(name);
}

void SoundManager::PlaySFXPitched(const std::string& name, float pitch, bool bypassOverlapPrevention) {
  PlaySFXPitched(name, pitch, 1, bypassOverlapPrevention);
}

void SoundManager::PlaySFXPitched(const std::string& name, float pitch, float volume, bool bypassOverlapPrevention) {
  // The bypass skips the check, not the record: a bypassed play still blocks an ordinary one that
  // follows too soon.
  if ((!bypassOverlapPrevention && RecentlyPlayed(name)) || !pitchedAudioSource) return;
  engine::AudioClipPtr clip = FindClip(audioClips, name);
  if (!clip) return;
  // The pitch is the source's: effects still sounding on it take it too.
  pitchedAudioSource->SetPitch(pitch);
  PlayOn(*pitchedAudioSource, clip, volume);
}

void SoundManager::ChangeAllVolume() {
  // A fade still running would overwrite the new volumes on its next frame.
  StopAllCoroutines();
  if (musicParent) {
    for (engine::AudioSource* source : musicParent->gameObject().GetComponentsInChildren<engine::AudioSource>(true)) {
      source->SetVolume(musicVolume);
    }
  }
  if (sfxAudioSource) sfxAudioSource->SetVolume(sfxVolume);
  if (pitchedAudioSource) pitchedAudioSource->SetVolume(sfxVolume);
}
