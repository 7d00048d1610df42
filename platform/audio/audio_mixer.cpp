/*
 * Keeps the audio clock as a count of output frames and mixes the voices against it. Public
 * methods take mutex_ before they touch the clock or the maps, since a device thread may be in
 * Render meanwhile; Process and Run expect it to be held already. Render and Advance share
 * Process, which runs each voice over the same span, erases those that ended and then moves the
 * clock. Ids count up from 1, which leaves 0 to mean "no voice".
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

double AudioMixer::dspTime() const {
  std::lock_guard lock(mutex_);
  return double(frame_) / kSampleRate;
}

int AudioMixer::CreateChannel() {
  std::lock_guard lock(mutex_);
  channels_[nextChannel_] = {};
  return nextChannel_++;
}

void AudioMixer::DestroyChannel(int channel) {
  std::lock_guard lock(mutex_);
  channels_.erase(channel);
  std::erase_if(voices_, [channel](const auto& entry) { return entry.second.channel == channel; });
}

void AudioMixer::SetChannel(int channel, float gain, float pitch, float pan) {
  std::lock_guard lock(mutex_);
  auto it = channels_.find(channel);
  // Pitch is stored as given, and Run treats a negative one as 0. An unknown channel id is
  // ignored.
  if (it != channels_.end()) it->second = {std::max(0.0f, gain), pitch, std::clamp(pan, -1.0f, 1.0f)};
}

int AudioMixer::Play(int channel, VoiceStart start) {
  // Run wraps looping voices with fmod by the clip's length, which would give NaN for a clip
  // without frames.
  if (!start.clip || start.clip->frameCount() == 0) return 0;
  std::lock_guard lock(mutex_);
  if (!channels_.count(channel)) return 0;
  // A start time already past becomes the current frame. 0.5 s is frame 24000, but if the clock
  // stands at 48000 the voice starts at 48000.
  int64_t startFrame = start.startTime < 0 ? frame_ : std::max(frame_, int64_t(std::llround(start.startTime * kSampleRate)));
  // The position counts clip frames, not output frames: 0.5 s into a 44100 Hz clip is 22050.
  double position = std::clamp(start.offset, 0.0, start.clip->length()) * start.clip->frequency();
  voices_[nextVoice_] = {channel, std::move(start.clip), startFrame, position, start.loop, start.volumeScale};
  return nextVoice_++;
}

void AudioMixer::Stop(int voice) {
  std::lock_guard lock(mutex_);
  voices_.erase(voice);
}

void AudioMixer::StopChannel(int channel) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [channel](const auto& entry) { return entry.second.channel == channel; });
}

void AudioMixer::SetLoop(int voice, bool loop) {
  std::lock_guard lock(mutex_);
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

void AudioMixer::SetPosition(int voice, double seconds) {
  std::lock_guard lock(mutex_);
  if (auto it = voices_.find(voice); it != voices_.end()) {
    const AudioClip& clip = *it->second.clip;
    it->second.position = std::clamp(seconds, 0.0, clip.length()) * clip.frequency();
  }
}

double AudioMixer::Position(int voice) const {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(voice);
  // A waiting voice reports 0 even if it will start at an offset; Voices does the same.
  if (it == voices_.end() || it->second.startFrame > frame_) return 0;
  return it->second.position / it->second.clip->frequency();
}

bool AudioMixer::IsActive(int voice) const {
  std::lock_guard lock(mutex_);
  return voices_.count(voice) > 0;
}

bool AudioMixer::ChannelActive(int channel) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [channel](const auto& e) { return e.second.channel == channel; });
}

std::vector<AudioMixer::VoiceInfo> AudioMixer::Voices(int channel) const {
  std::lock_guard lock(mutex_);
  std::vector<VoiceInfo> out;
  for (const auto& [id, voice] : voices_) {
    if (voice.channel != channel) continue;
    bool waiting = voice.startFrame > frame_;
    out.push_back({id, voice.clip->name(), waiting ? 0 : voice.position / voice.clip->frequency(), voice.volumeScale,
                   voice.loop, waiting, double(voice.startFrame) / kSampleRate});
  }
  // The map has no order, but ids only grow, so sorting by id puts the oldest voice first.
  std::sort(out.begin(), out.end(), [](const VoiceInfo& a, const VoiceInfo& b) { return a.voice < b.voice; });
  return out;
}

void AudioMixer::Render(float* out, int frames) {
  std::lock_guard lock(mutex_);
  // Voices add themselves to the buffer, so it has to start silent.
  std::memset(out, 0, sizeof(float) * size_t(frames) * kOutputChannels);
  Process(out, frames);
  // Clamping waits until all voices are summed: 0.8 + 0.8 - 0.8 stays 0.8, where clamping after
  // each voice would give 0.2.
  for (int i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(double seconds) {
  std::lock_guard lock(mutex_);
  // The fraction of a frame is carried over so that the clock does not drift. Steps worth 0.48
  // frames add up to 0.48, 0.96 and 1.44, so the third call moves one frame and keeps 0.44.
  double exact = seconds * kSampleRate + advanceRemainder_;
  int64_t frames = int64_t(std::floor(exact));
  advanceRemainder_ = exact - double(frames);
  if (frames > 0) Process(nullptr, frames);
}

void AudioMixer::Process(float* out, int64_t frames) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    auto channel = channels_.find(it->second.channel);
    if (channel == channels_.end() || !Run(it->second, channel->second, out, frames)) {
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
  // Moved last, because Run takes frame_ as the start of the span when it works out how long a
  // voice still waits.
  frame_ += frames;
}

bool AudioMixer::Run(Voice& voice, const Channel& channel, float* out, int64_t frames) const {
  const AudioClip& clip = *voice.clip;
  const double length = double(clip.frameCount());
  // Output frames before the voice starts. With the clock at 1000, a start at 1100 and 256 frames
  // to run, 100 are skipped and 156 played; a start at 2000 skips all 256 and the voice goes on
  // waiting.
  int64_t skip = std::clamp<int64_t>(voice.startFrame - frame_, 0, frames);
  int64_t count = frames - skip;
  if (count == 0) return true;
  // A negative pitch plays nothing rather than backwards.
  const double step = std::max(0.0f, channel.pitch) * double(clip.frequency()) / kSampleRate;
  if (!out) {
    // step is clip frames per output frame: a 24000 Hz clip at pitch 2 moves by exactly 1.
    voice.position += step * double(count);
    if (voice.position < length) return true;
    if (!voice.loop) return false;
    // One long advance can pass the end several times, so position 250 in a clip of 100 frames
    // becomes 50.
    voice.position = std::fmod(voice.position, length);
    return true;
  }
  const float gain = channel.gain * voice.volumeScale;
  // Pan only lowers the side it moves away from: 0.5 gives left half gain and right full gain, and
  // 0 leaves both full.
  const float left = gain * std::min(1.0f, 1.0f - channel.pan), right = gain * std::min(1.0f, 1.0f + channel.pan);
  const bool stereo = clip.channels() >= 2;
  float* sample = out + skip * kOutputChannels;
  for (int64_t i = 0; i < count; ++i, sample += kOutputChannels) {
    if (voice.position >= length) {
      if (!voice.loop) return false;
      voice.position = std::fmod(voice.position, length);
    }
    // Takes the frame at or before the position without interpolating, so 10.9 plays frame 10. A
    // mono clip feeds both sides; channels after the second are not heard.
    int64_t at = int64_t(voice.position);
    float l = clip.Sample(at, 0), r = stereo ? clip.Sample(at, 1) : l;
    sample[0] += l * left;
    sample[1] += r * right;
    voice.position += step;
  }
  // A voice that reaches its end on the last frame of the span is dropped now; a looping one wraps
  // at the next run.
  return voice.position < length || voice.loop;
}

}  // namespace engine
