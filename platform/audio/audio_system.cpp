/*
 * Owns the mixer and ties it to the engine's frames. The constructor offers the mixer to the
 * backend; if no device takes it, an input-phase hook advances the clock instead, so only one of
 * the two drives it. A second hook refreshes the gain of positional sources at LateUpdate.
 * Listeners and sources are held as raw pointers that they register and withdraw themselves.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace engine {

AudioSystem::AudioSystem() {
  Engine& engine = Engine::current();
  deviceDriven_ = engine.backend().OpenAudio(mixer_);
  if (!deviceDriven_) {
    clockHook_ = engine.AddFrameHook(FramePhase::Input, [this] { mixer_.Advance(Engine::current().time().unscaledDeltaTime); });
  }
  positionHook_ = engine.AddFrameHook(FramePhase::LateUpdate, [this] { UpdatePositional(); });
}

AudioSystem::~AudioSystem() {
  if (!Engine::running()) return;
  Engine& engine = Engine::current();
  // The device pulls from mixer_, so it is closed here, before the members are destroyed.
  if (deviceDriven_) engine.backend().CloseAudio();
  if (clockHook_) engine.RemoveFrameHook(clockHook_);
  engine.RemoveFrameHook(positionHook_);
}

void AudioSystem::SetListener(AudioListener* listener, bool active) {
  if (active) {
    // The listener enabled last wins. If B is enabled after A, disabling A leaves B in place.
    listener_ = listener;
  } else if (listener_ == listener) {
    listener_ = nullptr;
  }
}

void AudioSystem::TrackPositional(AudioSource* source, bool positional) {
  auto it = std::find(positional_.begin(), positional_.end(), source);
  if (positional && it == positional_.end()) positional_.push_back(source);
  if (!positional && it != positional_.end()) positional_.erase(it);
}

void AudioSystem::UpdatePositional() {
  // Only positional sources change loudness as things move; the rest are set when changed.
  for (AudioSource* source : positional_) source->Push();
}

namespace AudioSettings {
double dspTime() { return AudioSystem::current().mixer().dspTime(); }
}  // namespace AudioSettings

void AudioListener::OnEnable() { AudioSystem::current().SetListener(this, true); }
void AudioListener::OnDisable() { AudioSystem::current().SetListener(this, false); }

}  // namespace engine
