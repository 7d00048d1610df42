#pragma once
// A sound player on a scene object: its own clip (played, scheduled on the audio clock,
// looped, sought) and any number of one-shots over it, all at the source's volume and pitch.
// A positional source fades with its distance from the listener.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear };

class AudioSource : public Cloneable<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  AudioClipPtr clip;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);

  /// 0: heard the same everywhere; 1: fully positional.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  /// Full volume within minDistance; with linear roll-off, silent from maxDistance.
  float minDistance = 1;
  float maxDistance = 500;

  void Play();
  /// Starts the clip at a time of the audio clock (AudioSettings::dspTime).
  void PlayScheduled(double dspTime);
  void PlayDelayed(float seconds);
  /// Stops the clip and the one-shots.
  void Stop();
  void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);

  /// True while the clip or a one-shot plays, or the clip waits for its scheduled start.
  bool isPlaying() const;
  /// Seconds into the clip; set before Play, it is where the next Play starts.
  double time() const;
  void SetTime(double seconds);

  /// The clip and one-shots sounding now (or scheduled), oldest first.
  [[nodiscard]] std::vector<AudioMixer::VoiceInfo> voices() const;

  /// The loudness the mixer applies: volume, mute and distance.
  float EffectiveGain() const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  int Channel();
  void Push();
  void PlayAt(double dspTime);

  float volume_ = 1;
  bool mute_ = false;
  float pitch_ = 1;
  bool loop_ = false;
  float spatialBlend_ = 0;
  double startOffset_ = 0;
  int channel_ = 0;
  int voice_ = 0;
};

}  // namespace engine
