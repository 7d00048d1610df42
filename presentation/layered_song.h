#pragma once
// LayeredSong: a song of parallel layers that play in lockstep, each fading in and out with the
// song's progress (the town's music follows its population). Every clip starts at a time of
// the audio clock, scheduled ahead: the intro once, then the loop again and again on each
// layer's two sources in turn. Drift between a layer and the clock is corrected by pitch.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace engine {
class AudioSource;
}

class LayeredSong : public engine::Cloneable<LayeredSong> {
 public:
  struct Layer {
    std::string name;
    engine::AudioClipPtr introClip;
    engine::AudioClipPtr loopClip;
    float activatesAtStage = 0;
    float deactivatesAtStage = 999999;
    bool isFx = false;
    float fxDistance = 0;
    /// The layer's own level, 0 to 100.
    float internalVolume = 0;
    engine::Ref<engine::AudioSource> source1;
    engine::Ref<engine::AudioSource> source2;
  };

  std::vector<Layer> songLayers;
  std::string songName;
  /// The stage that decides which layers sound.
  float progress = 0;
  double introLength = 0;
  double loopLength = 0;
  /// The song's own fade level, 0 to 1.
  float songVolume = 1;
  bool playing = false;
  /// Which of each layer's sources holds the part started last: 1 or 2.
  int playingSource = 1;
  /// When the part started last begins, on the audio clock.
  double latestStartTime = 0;
  /// Lead time between StartSong and the intro.
  double safetyDelay = 0;
  /// How long before its start each loop is scheduled.
  double safetyLoopDelay = 1;
  double loopStartTime = 0;
  double introStartTime = 0;
  /// Loops scheduled so far.
  int64_t loopCount = 0;

  /// Schedules the intro of every layer and attaches the scene's effect layers.
  void StartSong();
  /// The layer's source that holds the part started last.
  [[nodiscard]] engine::AudioSource* CurrentSource(const Layer& layer) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateLevels();
  void Resynchronise();
  void ScheduleLoop();
};
