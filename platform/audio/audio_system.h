#pragma once
// The engine's audio service: the mixer with its clock, the listener, and the positional
// sources whose loudness follows their distance. AudioSettings::dspTime() reads the clock on
// which playback is scheduled.
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/core/engine.h"

namespace engine {

class AudioListener;
class AudioSource;

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& current() { return Engine::current().Service<AudioSystem>(); }

  AudioMixer& mixer() { return mixer_; }
  /// True when a device plays the mixer; false when frame time drives its clock (headless).
  bool deviceDriven() const { return deviceDriven_; }
  AudioListener* listener() const { return listener_; }

 private:
  friend class AudioListener;
  friend class AudioSource;
  void SetListener(AudioListener* listener, bool active);
  void TrackPositional(AudioSource* source, bool positional);
  void UpdatePositional();

  AudioMixer mixer_;
  bool deviceDriven_ = false;
  AudioListener* listener_ = nullptr;
  std::vector<AudioSource*> positional_;
  Engine::HookId clockHook_ = 0;
  Engine::HookId positionHook_ = 0;
};

namespace AudioSettings {
/// Seconds of the audio clock.
double dspTime();
}  // namespace AudioSettings

}  // namespace engine
