/*
 * Keeps two audio sources on one object in step with the sound manager's layered song, taking
 * turns loop by loop. Attach runs StartSFX, which polls until the wanted song plays and then hands
 * it to Join; Join builds both sources and starts the first. While playing is set, Update applies
 * the effect volume, corrects drift and schedules the next loop on the idle source. Start times
 * are on the audio clock, dspTime, not on frame time.
 */
#include "presentation/sfx_layer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/util/random.h"
#include "presentation/layered_song.h"
#include "presentation/sound_manager.h"

namespace {
/// The small random offset that keeps a layer from sounding exactly on the song.
double Jitter() { return engine::Random::Cosmetic().Range(-0.04f, 0.04f); }
}  // namespace

void SFXLayer::Start() { Attach(); }

void SFXLayer::Attach() {
  StopCoroutine(attaching_);
  attaching_ = StartCoroutine(StartSFX());
}

engine::Coroutine SFXLayer::StartSFX() {
  songtoSyncTo = nullptr;
  const LayeredSong* wanted = songtoSyncToPrefab ? songtoSyncToPrefab->GetComponent<LayeredSong>() : nullptr;
  const std::string songName = wanted ? wanted->songName : std::string();
  // Captures by reference are sound here because the locals live in the coroutine's frame across
  // the waits. The manager is looked up again on each poll, as it may appear or change meanwhile.
  const auto ready = [&] {
    const SoundManager* manager = SoundManager::main;
    return manager && manager->layeredSong && manager->layeredSong->songName == songName && manager->layeredSong->playing;
  };
  while (!ready()) co_await engine::WaitForEndOfFrame();
  songtoSyncTo = SoundManager::main->layeredSong;
  Join(*songtoSyncTo);
}

void SFXLayer::Join(const LayeredSong& song) {
  for (engine::AudioSource* source : gameObject().GetComponents<engine::AudioSource>()) engine::DestroyImmediate(source);
  for (engine::Ref<engine::AudioSource>* slot : {&source1, &source2}) {
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->SetMute(false);
    source->SetVolume(0.5f);
    source->SetSpatialBlend(1);
    source->rolloffMode = engine::AudioRolloffMode::Linear;
    source->minDistance = 5;
    source->maxDistance = 20;
    *slot = source;
  }
  playing = true;
  playingSource = 1;
  const double now = engine::AudioSettings::dspTime();
  const engine::AudioSource* leader = song.songLayers.empty() ? nullptr : song.songLayers.front().source1.get();
  // With the intro starting at 100, 8 s long, and a safetyDelay of 1: at 98 the intro is scheduled
  // for about 100, at 103 it is joined at the leader's position, and from 107 the loop is used
  // instead.
  if (song.introStartTime > now) {
    source1->clip = introClip;
    source1->PlayScheduled(song.introStartTime + Jitter());
  } else if (now < song.introStartTime + song.introLength - safetyDelay) {
    source1->clip = introClip;
    source1->SetTime((leader ? leader->time() : 0) + Jitter());
    source1->Play();
  } else {
    const engine::AudioSource* current = song.songLayers.empty() ? nullptr : song.CurrentSource(song.songLayers.front());
    source1->clip = loopClip;
    // The start lies safetyDelay ahead, so the position does too: with the song at 3 s, the source
    // is set to 4 s and starts a second later.
    source1->SetTime((current ? current->time() : 0) + safetyDelay);
    source1->PlayScheduled(now + safetyDelay + Jitter());
  }
}

void SFXLayer::Update() {
  if (!playing) return;
  SoundManager* manager = SoundManager::main;
  const LayeredSong* song = manager ? manager->layeredSong.get() : nullptr;
  if (!song) {
    if (manager) {
      // The fade must not destroy: both sources sit on the layer's own object, which FadeOut would
      // remove with them.
      for (const auto& source : {source1, source2}) StartCoroutine(manager->FadeOut(source, 1.5f, 0, false));
    }
    playing = false;
    return;
  }
  for (const auto& source : {source1, source2}) {
    if (source) source->SetVolume(manager->sfxVolume);
  }
  engine::AudioSource* own = playingSource == 2 ? source2.get() : source1.get();
  const engine::AudioSource* leader = song->songLayers.empty() ? nullptr : song->CurrentSource(song->songLayers.front());
  if (own && own->clip && leader) {
    const double position = leader->time();
    // The 0.05 s tolerance is wider than the 0.04 s jitter, so the offset alone does not set off a
    // correction.
    if (std::abs(own->time() - position) > 0.05) own->SetTime(std::clamp(position + Jitter(), 0.0, own->clip->length()));
  }
  // Read before the song's own step of this frame moves its loop count on (the layers step first).
  const double nextLoop = song->loopStartTime + song->loopLength * double(song->loopCount);
  if (engine::AudioSettings::dspTime() > nextLoop - song->safetyLoopDelay) {
    engine::AudioSource* idle = playingSource == 1 ? source2.get() : source1.get();
    if (idle) {
      idle->clip = loopClip;
      idle->PlayScheduled(nextLoop);
    }
    // The roles swap when the loop is scheduled, not when it sounds.
    playingSource = playingSource == 1 ? 2 : 1;
  }
}
