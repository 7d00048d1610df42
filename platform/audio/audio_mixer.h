#pragma once
// The audio clock and every sounding voice. The SDL backend's device thread pulls samples
// from it (Render); without a device the audio system advances it by frame time (Advance),
// which keeps the same clock and voice state without producing samples.
//
// Channels are audio sources (their gain and pitch apply to all their voices); voices are
// clips playing on a channel: the source's own clip, or its one-shots. A voice may be
// scheduled to start at a time of the audio clock, which is exact to the sample.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

class AudioMixer {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kOutputChannels = 2;

  /// Seconds of the audio clock: sample frames produced (or advanced) so far.
  double dspTime() const;

  int CreateChannel();
  void DestroyChannel(int channel);
  /// `gain` is the source's volume after mute and distance; `pan` -1 (left) .. 1 (right).
  void SetChannel(int channel, float gain, float pitch, float pan = 0);

  struct VoiceStart {
    AudioClipPtr clip;
    double startTime = -1;  // audio clock; < 0: at once
    double offset = 0;      // seconds into the clip
    bool loop = false;
    float volumeScale = 1;
  };
  /// Returns the voice id (0 when there is no clip).
  int Play(int channel, VoiceStart start);
  void Stop(int voice);
  /// Stops every voice of the channel.
  void StopChannel(int channel);
  void SetLoop(int voice, bool loop);
  void SetPosition(int voice, double seconds);

  /// Seconds into the voice's clip (0 while it waits for its scheduled start, or once done).
  double Position(int voice) const;
  /// Playing or scheduled.
  bool IsActive(int voice) const;
  /// Any voice of the channel playing or scheduled.
  bool ChannelActive(int channel) const;

  /// What sounds on a channel, oldest first: for tests and diagnostics.
  struct VoiceInfo {
    int voice = 0;
    std::string clipName;
    double position = 0;  // seconds into the clip
    float volumeScale = 1;
    bool loop = false;
    bool waiting = false;  // scheduled, not started yet
    double startTime = 0;  // audio clock at which it started or starts
  };
  [[nodiscard]] std::vector<VoiceInfo> Voices(int channel) const;

  /// Mixes the next `frames` frames into `out` (interleaved stereo, overwritten).
  void Render(float* out, int frames);
  /// Moves the clock and every voice on by `seconds` without producing samples.
  void Advance(double seconds);

 private:
  struct Channel {
    float gain = 1, pitch = 1, pan = 0;
  };
  struct Voice {
    int channel;
    AudioClipPtr clip;
    int64_t startFrame;  // output frame at which it starts
    double position;     // clip frames
    bool loop;
    float volumeScale;
  };
  void Process(float* out, int64_t frames);
  /// Runs one voice over [now, now + frames); false once it has ended.
  bool Run(Voice& voice, const Channel& channel, float* out, int64_t frames) const;

  mutable std::mutex mutex_;
  int64_t frame_ = 0;
  double advanceRemainder_ = 0;
  int nextChannel_ = 1;
  int nextVoice_ = 1;
  std::unordered_map<int, Channel> channels_;
  std::unordered_map<int, Voice> voices_;
};

}  // namespace engine
