#pragma once
// Sounds by name: every WAV or Ogg file under the content's "sounds" folder (at any depth) is
// the clip named after its file name without extension. Files are decoded on first use.
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

class AudioClipLibrary {
 public:
  static AudioClipLibrary& current();

  /// The clip of that name, or null (the caller says what is missing).
  AudioClipPtr Get(const std::string& name);
  /// Adds a clip made in code, replacing one of the same name.
  void Add(AudioClipPtr clip);
  /// The names of the sound files under the "sounds" subfolder `folder` (at any depth), sorted.
  [[nodiscard]] std::vector<std::string> Names(const std::filesystem::path& folder);

 private:
  void Index();
  bool indexed_ = false;
  std::unordered_map<std::string, std::filesystem::path> files_;
  std::unordered_map<std::string, AudioClipPtr> clips_;
};

}  // namespace engine
