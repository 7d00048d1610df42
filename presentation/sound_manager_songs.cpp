// The sound manager's music: plain and layered songs under the music parent, and their fades.
#include <algorithm>

#include "platform/audio/audio_clip_library.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "presentation/layered_song.h"
#include "presentation/sound_manager.h"

namespace {
// In a cross-fade the old songs are silent after 3 s. A kept song starts rising at 2.5 s and is
// full at 6.5 s; a new one starts rising at 1.5 s, halfway through the fall, and is full at 5.5 s.
constexpr float kRiseWait = 2.5f;      // a song kept playing rises again after this
constexpr float kNewSongWait = 1.5f;   // a new song plays silently this long before it rises
constexpr float kRiseTime = 4;
constexpr float kFallTime = 3;
}  // namespace

// Returns a separate list, so callers can destroy songs while walking it. Without a music parent
// it is empty.
std::vector<engine::GameObject*> SoundManager::Songs() const {
  std::vector<engine::GameObject*> songs;
  if (!musicParent) return songs;
  for (engine::Transform* child : musicParent->children()) songs.push_back(&child->gameObject());
  return songs;
}

engine::GameObject* SoundManager::FindLayeredSong(const std::string& name) const {
  for (const auto& songTemplate : layeredSongs) {
    if (!songTemplate) continue;
    // Compares the song name held in the component, not the object's name; the first match in list
    // order wins.
    if (const auto* song = songTemplate->GetComponent<LayeredSong>(); song && song->songName == name) return songTemplate;
  }
  return nullptr;
}

// Returns null if the prefab, the parent or the copy's audio source is missing. Callers pass 0
// when a fade-in follows, or the music volume for a sudden start.
engine::AudioSource* SoundManager::StartPlainSong(const engine::AudioClipPtr& clip, float volume) {
  if (!musicPrefab || !musicParent) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*musicPrefab, musicParent);
  copy->transform().SetLocalPosition({0, 0, 0});
  auto* source = copy->GetComponent<engine::AudioSource>();
  if (!source) return nullptr;
  source->clip = clip;
  source->SetVolume(volume);
  source->Play();
  return source;
}

// The template must carry a LayeredSong, since the copy's component is used unchecked;
// FindLayeredSong returns no other kind. The volume here is the song's own level, with 1 as full,
// where a plain song is given the music volume itself.
LayeredSong* SoundManager::StartLayeredSong(const engine::GameObject& songTemplate, float volume, float progress) {
  if (!musicParent) return nullptr;
  engine::GameObject* copy = engine::Instantiate(songTemplate, musicParent);
  copy->transform().SetLocalPosition({0, 0, 0});
  auto* song = copy->GetComponent<LayeredSong>();
  // Makes this the song that SetProgress changes and SFXLayer follows.
  layeredSong = song;
  // Progress and volume are in place before StartSong runs.
  song->progress = progress;
  song->songVolume = volume;
  song->StartSong();
  return song;
}

void SoundManager::PlayOrContinueSong(const engine::AudioClipPtr& audioClip) {
  // Earlier fades must end first: an old fade-out would pull against the new fade-in and finally
  // destroy the song it is meant to keep.
  StopAllCoroutines();
  if (!audioClip) {
    engine::Debug::LogWarning("A song without a clip could not be found");
    return;
  }
  bool match = false;
  if (musicParent) {
    for (engine::AudioSource* source : musicParent->gameObject().GetComponentsInChildren<engine::AudioSource>(true)) {
      // Compared by clip name, so another handle to the same song still counts as a match.
      if (source->clip && source->clip->name() == audioClip->name()) {
        StartCoroutine(FadeIn(source, kRiseTime, kRiseWait));
        match = true;
      } else {
        StartCoroutine(FadeOut(source, kFallTime, 0, true));
      }
    }
  }
  if (match) return;
  if (engine::AudioSource* source = StartPlainSong(audioClip, 0)) StartCoroutine(FadeIn(source, kRiseTime, kNewSongWait));
}

void SoundManager::PlayOrContinueSong(const std::string& name, float progress) {
  StopAllCoroutines();
  bool match = false;
  for (engine::GameObject* song : Songs()) {
    // Tested first, so an object that also carries an audio source directly is still faded as one
    // layered song.
    if (auto* layered = song->GetComponent<LayeredSong>()) {
      const bool same = layered->songName == name;
      // FadeIn starts from the level the song has now, so a song caught halfway through its fall
      // rises from there and does not restart.
      StartCoroutine(same ? FadeIn(layered, kRiseTime, kRiseWait) : FadeOut(layered, kFallTime, 0, true));
      match = match || same;
    } else if (auto* source = song->GetComponent<engine::AudioSource>()) {
      const bool same = source->clip && source->clip->name() == name;
      StartCoroutine(same ? FadeIn(source, kRiseTime, kRiseWait) : FadeOut(source, kFallTime, 0, true));
      match = match || same;
    }
  }
  if (match) return;
  // Plain songs take precedence over layered ones of the same name. If the listed clip can't be
  // had from the library, the search goes on to the templates.
  if (std::find(musicClips.begin(), musicClips.end(), name) != musicClips.end()) {
    if (engine::AudioClipPtr clip = engine::AudioClipLibrary::current().Get(name)) {
      if (engine::AudioSource* source = StartPlainSong(clip, 0)) StartCoroutine(FadeIn(source, kRiseTime, kNewSongWait));
      return;
    }
  }
  if (const engine::GameObject* songTemplate = FindLayeredSong(name)) {
    if (LayeredSong* song = StartLayeredSong(*songTemplate, 0, progress)) StartCoroutine(FadeIn(song, kRiseTime, kNewSongWait));
    return;
  }
  engine::Debug::Log(name + " could not be found");
}

void SoundManager::PlaySongSudden(const std::string& name, float delay, float progress, bool loop) {
  StopAllCoroutines();
  // The last two arguments change places between the two methods. Since bool and float convert to
  // each other silently, a call with them swapped would still compile.
  StartCoroutine(PlaySongSudden2(name, delay, loop, progress));
}

// The name is a copy because the wait can outlast the caller's string. Loop applies to a plain
// song and progress to a layered one; the other value is ignored.
engine::Coroutine SoundManager::PlaySongSudden2(std::string name, float delay, bool loop, float progress) {
  if (delay > 0) co_await engine::WaitForSeconds(delay);
  if (std::find(musicClips.begin(), musicClips.end(), name) != musicClips.end()) {
    if (engine::AudioClipPtr clip = engine::AudioClipLibrary::current().Get(name)) {
      if (engine::AudioSource* source = StartPlainSong(clip, musicVolume)) {
        source->SetMute(false);
        source->SetLoop(loop);
      }
      co_return;
    }
  }
  if (const engine::GameObject* songTemplate = FindLayeredSong(name)) {
    // Starts at full level 1, as no fade follows.
    StartLayeredSong(*songTemplate, 1, progress);
    co_return;
  }
  engine::Debug::Log(name + " could not be found");
}

void SoundManager::MuteAllSongs() {
  for (engine::GameObject* song : Songs()) {
    if (auto* layered = song->GetComponent<LayeredSong>()) {
      layered->songVolume = 0;
    } else if (auto* source = song->GetComponent<engine::AudioSource>()) {
      source->SetVolume(0);
      // FadeIn undoes both steps: it lifts the mute, then raises the volume from 0.
      source->SetMute(true);
    }
  }
}

void SoundManager::FadeOutAllSongs(float fadeTime) {
  for (engine::GameObject* song : Songs()) {
    if (auto* layered = song->GetComponent<LayeredSong>()) {
      StartCoroutine(FadeOut(layered, fadeTime, 0, true));
    } else if (auto* source = song->GetComponent<engine::AudioSource>()) {
      StartCoroutine(FadeOut(source, fadeTime, 0, true));
    }
  }
}

void SoundManager::StopAllSongs() {
  for (engine::GameObject* song : Songs()) engine::Destroy(song);
  // SFXLayer reads this reference each frame and fades its own sources out once it is empty.
  layeredSong = nullptr;
}

void SoundManager::SetProgress(float progress) {
  if (layeredSong) layeredSong->progress = progress;
}

// ---- fades: each waits its delay (a frame at least), then moves its level frame by frame ----

namespace {
/// The level after `elapsed` of `totalTime` seconds on the way from `start` to `target`.
float Level(float start, float target, float elapsed, float totalTime) {
  // Going from 0.2 to 0.5 over 4 s, the level after 1 s is 0.2 + 0.25 * 0.3 = 0.275. The cap stops
  // a long last frame from overshooting, and a total of 0 goes straight to the target without a
  // division.
  const float share = totalTime > 0 ? std::min(elapsed / totalTime, 1.0f) : 1.0f;
  return start + share * (target - start);
}
}  // namespace

engine::Coroutine SoundManager::FadeIn(engine::Ref<engine::AudioSource> audioSource, float totalTime, float delay) {
  co_await engine::WaitForSeconds(delay);
  if (!audioSource) co_return;
  const float start = audioSource->volume();
  audioSource->SetMute(false);
  for (float elapsed = 0; elapsed < totalTime;) {
    co_await engine::NextFrame();
    // The source may be destroyed during any wait, so the reference is tested again after each
    // one.
    if (!audioSource) co_return;
    elapsed += engine::Time::deltaTime();
    // The music volume is read afresh each frame, so the fade heads for its present value.
    audioSource->SetVolume(Level(start, musicVolume, elapsed, totalTime));
  }
  audioSource->SetVolume(musicVolume);
}

engine::Coroutine SoundManager::FadeIn(engine::Ref<LayeredSong> song, float totalTime, float delay) {
  co_await engine::WaitForSeconds(delay);
  if (!song) co_return;
  const float start = song->songVolume;
  for (float elapsed = 0; elapsed < totalTime;) {
    co_await engine::NextFrame();
    if (!song) co_return;
    elapsed += engine::Time::deltaTime();
    // The target is the song's own full level, 1, and not the music volume as for a plain source.
    song->songVolume = Level(start, 1, elapsed, totalTime);
  }
  song->songVolume = 1;
}

engine::Coroutine SoundManager::FadeOut(engine::Ref<engine::AudioSource> audioSource, float totalTime, float delay,
                                        bool destroy) {
  co_await engine::WaitForSeconds(delay);
  // A source louder than the music volume drops to it at once: at 0.8 with a music volume of 0.5,
  // the fall starts from 0.5. SFXLayer's sources pass through here as well.
  const float start = audioSource ? std::min(musicVolume, audioSource->volume()) : 1;
  if (audioSource) audioSource->SetVolume(start);
  for (float elapsed = 0; audioSource && elapsed < totalTime;) {
    co_await engine::NextFrame();
    if (!audioSource) break;
    elapsed += engine::Time::deltaTime();
    audioSource->SetVolume(Level(start, 0, elapsed, totalTime));
  }
  if (!audioSource) co_return;
  audioSource->SetVolume(0);
  audioSource->SetMute(true);
  // The whole object goes, not just the source, so destroy suits objects that hold nothing but the
  // song.
  if (destroy) engine::Destroy(&audioSource->gameObject());
}

engine::Coroutine SoundManager::FadeOut(engine::Ref<LayeredSong> song, float totalTime, float delay, bool destroy) {
  co_await engine::WaitForSeconds(delay);
  const float start = song ? song->songVolume : 1;
  for (float elapsed = 0; song && elapsed < totalTime;) {
    co_await engine::NextFrame();
    if (!song) break;
    elapsed += engine::Time::deltaTime();
    song->songVolume = Level(start, 0, elapsed, totalTime);
  }
  if (!song) co_return;
  song->songVolume = 0;
  // Without destroy the song stays under the music parent at level 0, and a later FadeIn can raise
  // it again.
  if (!destroy) co_return;
  // Another layered song may have become current during the fade; clearing without this test would
  // lose the reference to it.
  if (layeredSong == song) layeredSong = nullptr;
  engine::Destroy(&song->gameObject());
}
