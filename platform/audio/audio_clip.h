#pragma once
// A decoded sound: float samples, interleaved by channel, at the file's own rate.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string clipName, int channels, int frequency, std::vector<float> samples);

  /// Decodes WAV or Ogg Vorbis bytes. Null, with a log line, when they are neither.
  static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, std::string name);
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  /// Sample frames (one sample per channel each).
  int64_t frameCount() const { return int64_t(samples_.size()) / channels_; }
  /// Seconds.
  double length() const { return double(frameCount()) / frequency_; }
  /// The sample of a channel at a frame; 0 outside the clip.
  float Sample(int64_t frame, int channel) const {
    if (frame < 0 || frame >= frameCount()) return 0.0f;
    return samples_[size_t(frame) * size_t(channels_) + size_t(channel % channels_)];
  }

 private:
  std::string name_;
  int channels_;
  int frequency_;
  std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
