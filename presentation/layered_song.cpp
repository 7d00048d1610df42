/*
 * Keeps the layers of a song aligned by scheduling all their sources against one audio clock.
 * StartSong schedules the intros and sets the reference times; from then on Update adjusts
 * volumes, corrects drift and queues the next loop. Each layer has two sources, and the shared
 * playingSource tells which of them holds the part started last. Awake has to create those sources
 * before StartSong can schedule anything.
 */
#include "presentation/layered_song.h"

#include <cmath>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "presentation/sfx_layer.h"
#include "presentation/sound_manager.h"
#include "publisher/gf_log.h"

namespace {
float MusicVolume() { return SoundManager::main ? SoundManager::main->musicVolume : SoundManager::kDefaultVolume; }
}  // namespace

void LayeredSong::Awake() {
  // Removed immediately, so that the object carries only the sources created below.
  for (engine::AudioSource* source : gameObject().GetComponents<engine::AudioSource>()) engine::DestroyImmediate(source);
  for (Layer& layer : songLayers) {
    layer.source1 = gameObject().AddComponent<engine::AudioSource>();
    layer.source1->clip = layer.introClip;
    layer.source2 = gameObject().AddComponent<engine::AudioSource>();
    layer.source2->clip = layer.loopClip;
  }
}

engine::AudioSource* LayeredSong::CurrentSource(const Layer& layer) const {
  return playingSource == 2 ? layer.source2.get() : layer.source1.get();
}

void LayeredSong::StartSong() {
  playing = true;
  playingSource = 1;
  // Computed once for all layers so they start together. With the clock at 100, a safetyDelay of
  // 0.5 and an introLength of 8, the intro starts at 100.5 and the first loop at 108.5.
  introStartTime = engine::AudioSettings::dspTime() + safetyDelay;
  loopStartTime = introStartTime + introLength;
  for (Layer& layer : songLayers) {
    if (!layer.source1 || !layer.source2) continue;
    layer.source1->PlayScheduled(introStartTime);
    // Only the lower bound here; the next frame applies the whole range.
    const bool active = progress >= layer.activatesAtStage;
    // Layers begin at full level or silent, without a fade; UpdateLevels moves them gradually from
    // here.
    layer.internalVolume = active ? 100 : 0;
    const float volume = active ? MusicVolume() * songVolume : 0;
    layer.source1->SetVolume(volume);
    layer.source2->SetVolume(volume);
  }
  latestStartTime = introStartTime;
  for (SFXLayer* effects : engine::FindObjectsOfType<SFXLayer>()) effects->Attach();
}

void LayeredSong::Update() {
  if (!playing) return;
  UpdateLevels();
  // Runs before ScheduleLoop, which switches playingSource and latestStartTime to a part that has
  // yet to begin.
  Resynchronise();
  ScheduleLoop();
}

void LayeredSong::UpdateLevels() {
  const float musicVolume = MusicVolume();
  for (Layer& layer : songLayers) {
    const bool inRange = layer.activatesAtStage <= progress && progress < layer.deactivatesAtStage;
    // Each frame moves the level a small step: rising from 0 it goes to about 1.96, then 3.88,
    // nearing 100; falling from 100 it goes to 98, then 96.04.
    layer.internalVolume = inRange ? (layer.internalVolume * 50 + 100) / 51 : layer.internalVolume * 0.98f;
    const float volume = songVolume * layer.internalVolume * musicVolume / 100;
    for (engine::AudioSource* source : {layer.source1.get(), layer.source2.get()}) {
      if (!source) continue;
      source->SetVolume(volume);
      // A silent layer is muted rather than stopped, so it keeps its place and can fade back in
      // step with the others.
      source->SetMute(volume <= 0.01f);
    }
  }
}

void LayeredSong::Resynchronise() {
  // Negative while the newest part is still waiting for its scheduled start, which the test below
  // also skips.
  double t = engine::AudioSettings::dspTime() - latestStartTime;
  // Sources settle in their first half second.
  if (t <= 0.5) return;
  for (const Layer& layer : songLayers) {
    engine::AudioSource* source = CurrentSource(layer);
    if (!source || !source->clip) {
      GFLog::Debug2("跳过：source 或 source.clip 为 null");
      continue;
    }
    const double length = source->clip->length();
    if (length <= 0) {
      GFLog::Debug2("错误：source.clip.length = " + std::to_string(length) + " 是无效值，无法同步时间");
      continue;
    }
    if (t > length) {
      GFLog::Debug2("currentSyncTime = " + std::to_string(t) + " 超过了 AudioClip 长度 (" + std::to_string(length) + ")，强制修正为末尾");
      t = length;  // and so for the layers after this one
    }
    const double position = source->time();
    const double error = std::abs(position - t);
    // Large errors jump, small ones bend the pitch: a source 0.05 s ahead plays at 0.999, one 0.05
    // s behind at 1.001. Between 0.001 and 0.01 the pitch is left as it is, so a correction
    // carries on until the error is under a millisecond.
    if (error > 0.1) {
      source->SetTime(t);
      engine::Debug::Log("Fixed sync ");
    } else if (error > 0.01) {
      source->SetPitch(float(1 - 0.02 * (position - t)));
    } else if (error < 0.001) {
      source->SetPitch(1);
    }
  }
}

void LayeredSong::ScheduleLoop() {
  // Counted from the first loop's start, so rounding does not build up. With loopStartTime 108.5,
  // loopLength 16 and loopCount 2 the next loop begins at 140.5, and a safetyLoopDelay of 1 queues
  // it once the clock passes 139.5.
  const double nextLoop = loopStartTime + loopLength * double(loopCount);
  if (engine::AudioSettings::dspTime() <= nextLoop - safetyLoopDelay) return;
  for (Layer& layer : songLayers) {
    // The source not in use takes the next loop while the other plays its part to the end.
    engine::AudioSource* idle = playingSource == 1 ? layer.source2.get() : layer.source1.get();
    if (!idle) continue;
    idle->clip = layer.loopClip;
    idle->PlayScheduled(nextLoop);
  }
  // Changed only after all layers are queued; switching inside the loop would send layers to
  // different sources.
  latestStartTime = nextLoop;
  ++loopCount;
  playingSource = playingSource == 1 ? 2 : 1;
}
