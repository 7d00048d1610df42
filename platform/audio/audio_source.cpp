/*
 * Plays a clip and one-shots through one mixer channel, created when the source first plays. The
 * source keeps its own settings, and Push sends the resulting gain and pitch to the channel, where
 * they apply to all its voices. channel_ and voice_ are mixer ids with 0 for none; voice_ follows
 * only the source's own clip, so one-shots are reached through the channel. While a source is
 * positional, the audio system calls Push every frame.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"

namespace engine {

// channel_ and voice_ are left at 0: a copy takes the settings but gets its own channel when it
// plays. Sharing the id would let one source's destructor remove the other's channel.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other),
      clip(other.clip),
      playOnAwake(other.playOnAwake),
      rolloffMode(other.rolloffMode),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      volume_(other.volume_),
      mute_(other.mute_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      spatialBlend_(other.spatialBlend_),
      startOffset_(other.startOffset_) {}

AudioSource::~AudioSource() {
  if (!Engine::running()) return;
  if (auto* system = Engine::current().FindService<AudioSystem>()) {
    // The system keeps raw pointers to positional sources, so this one must be withdrawn before it
    // is gone.
    system->TrackPositional(this, false);
    if (channel_) system->mixer().DestroyChannel(channel_);
  }
}

int AudioSource::Channel() {
  if (channel_ == 0) {
    channel_ = AudioSystem::current().mixer().CreateChannel();
    // Push does nothing while there is no channel, so settings made earlier reach the mixer here.
    Push();
  }
  return channel_;
}

float AudioSource::EffectiveGain() const {
  if (mute_) return 0;
  float gain = std::clamp(volume_, 0.0f, 1.0f);
  if (spatialBlend_ <= 0) return gain;
  AudioListener* listener = AudioSystem::current().listener();
  if (!listener) return gain;
  float distance = Vector3::Distance(transform().position(), listener->transform().position());
  float attenuation = 1;
  float nearest = std::max(minDistance, 1e-4f);
  if (rolloffMode == AudioRolloffMode::Linear) {
    // With minDistance 1 and maxDistance 11, a distance of 6 gives 0.5. When maxDistance is not
    // beyond nearest there is no range to fade over, so the sound is full up to nearest and silent
    // after it.
    attenuation = maxDistance > nearest ? 1 - Mathf::InverseLerp(nearest, maxDistance, distance) : (distance <= nearest ? 1.0f : 0.0f);
  } else {
    // Falls with the inverse of distance: minDistance 2 heard from 8 gives 0.25. maxDistance plays
    // no part here.
    attenuation = distance <= nearest ? 1 : nearest / distance;
  }
  // The blend mixes full loudness with the faded one: attenuation 0.25 at blend 0.5 gives 0.625.
  return gain * Mathf::Lerp(1, attenuation, spatialBlend_);
}

void AudioSource::Push() {
  if (channel_ != 0) AudioSystem::current().mixer().SetChannel(channel_, EffectiveGain(), pitch_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Push();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  Push();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  Push();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  // The voice holds its own loop flag from when it started, so a playing one has to be told.
  if (voice_) AudioSystem::current().mixer().SetLoop(voice_, loop);
}

void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = Mathf::Clamp01(blend);
  AudioSystem::current().TrackPositional(this, spatialBlend_ > 0);
  Push();
}

void AudioSource::Play() { PlayAt(-1); }

void AudioSource::PlayScheduled(double dspTime) { PlayAt(dspTime); }

void AudioSource::PlayDelayed(float seconds) { PlayAt(AudioSettings::dspTime() + std::max(0.0f, seconds)); }

void AudioSource::PlayAt(double dspTime) {
  AudioMixer& mixer = AudioSystem::current().mixer();
  // Stops only the clip's earlier voice: playing again restarts the clip and lets one-shots ring
  // on.
  if (voice_) mixer.Stop(voice_);
  voice_ = 0;
  if (!clip) return;
  voice_ = mixer.Play(Channel(), {clip, dspTime, startOffset_, loop_, 1});
  // The offset serves one start, so the next Play begins at 0 unless SetTime is called again.
  // Without a clip it is kept.
  startOffset_ = 0;
}

void AudioSource::Stop() {
  if (channel_) AudioSystem::current().mixer().StopChannel(channel_);
  voice_ = 0;
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
  if (!oneShot) return;
  // The voice id is not kept, so a one-shot can't be sought or stopped by itself.
  AudioSystem::current().mixer().Play(Channel(), {std::move(oneShot), -1, 0, false, std::max(0.0f, volumeScale)});
}

bool AudioSource::isPlaying() const {
  return channel_ != 0 && AudioSystem::current().mixer().ChannelActive(channel_);
}

std::vector<AudioMixer::VoiceInfo> AudioSource::voices() const {
  if (channel_ == 0) return {};
  return AudioSystem::current().mixer().Voices(channel_);
}

double AudioSource::time() const {
  // voice_ keeps its id after the clip has run out, because the mixer drops ended voices by
  // itself; hence the IsActive check.
  if (voice_ && AudioSystem::current().mixer().IsActive(voice_)) return AudioSystem::current().mixer().Position(voice_);
  return startOffset_;
}

void AudioSource::SetTime(double seconds) {
  seconds = std::max(0.0, seconds);
  if (voice_ && AudioSystem::current().mixer().IsActive(voice_)) {
    AudioSystem::current().mixer().SetPosition(voice_, seconds);
  } else {
    startOffset_ = seconds;
  }
}

void AudioSource::Awake() {
  // A copied source takes over the blend without going through SetSpatialBlend, so it is
  // registered here.
  if (spatialBlend_ > 0) AudioSystem::current().TrackPositional(this, true);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
