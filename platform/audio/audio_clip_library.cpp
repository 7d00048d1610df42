/*
 * Finds sounds by name through two maps: files_ holds the paths from one scan of the sounds
 * folder, and clips_ holds what has been decoded or added by code. Get looks in clips_ first, so
 * an added clip wins over a file of the same name. The scan runs at the first lookup that needs it
 * and is not repeated, so files that appear later are not found.
 */
#include "platform/audio/audio_clip_library.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

AudioClipLibrary& AudioClipLibrary::current() { return Engine::current().Service<AudioClipLibrary>(); }

void AudioClipLibrary::Index() {
  // Set before the early return, so a missing folder is not looked for again at each lookup.
  indexed_ = true;
  const auto folder = Application::contentPath() / "sounds";
  std::error_code error;
  if (Application::contentPath().empty() || !std::filesystem::is_directory(folder, error)) return;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file()) continue;
    std::string extension = it->path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (extension != ".wav" && extension != ".ogg") continue;
    // emplace keeps the path already there, so of a/hit.wav and b/hit.ogg the one visited first is
    // used.
    auto [entry, added] = files_.emplace(it->path().stem().string(), it->path());
    if (!added) Debug::LogWarning("Two sounds are named " + entry->first + "; using " + entry->second.string());
  }
}

AudioClipPtr AudioClipLibrary::Get(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (!indexed_) Index();
  auto file = files_.find(name);
  if (file == files_.end()) return nullptr;
  AudioClipPtr clip = AudioClip::Load(file->second);
  clips_[name] = clip;  // a broken file is reported once
  return clip;
}

std::vector<std::string> AudioClipLibrary::Names(const std::filesystem::path& folder) {
  if (!indexed_) Index();
  const std::filesystem::path root = Application::contentPath() / "sounds" / folder;
  std::vector<std::string> names;
  for (const auto& [name, file] : files_) {
    const auto relative = file.lexically_relative(root);
    // Under the root sounds/ui, ui/menu/click.wav becomes menu/click.wav and is kept, while
    // sounds/hit.wav becomes ../hit.wav and is left out.
    if (!relative.empty() && *relative.begin() != "..") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void AudioClipLibrary::Add(AudioClipPtr clip) {
  if (clip) clips_[clip->name()] = std::move(clip);
}

}  // namespace engine
