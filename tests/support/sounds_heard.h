#pragma once
// What the sound manager has started, as the player hears it: every effect voice of its two
// effect sources and every song object under its music parent, each counted once, in the order
// they began. It samples each frame after the updates, and again whenever it is read.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "presentation/layered_song.h"
#include "presentation/sound_manager.h"

class SoundsHeard : public engine::Cloneable<SoundsHeard> {
 public:
  /// Listens to the live sound manager from its own object.
  static SoundsHeard& On(SoundManager& manager) {
    auto* ear = manager.GetComponent<SoundsHeard>();
    return ear ? *ear : *manager.gameObject().AddComponent<SoundsHeard>();
  }

  [[nodiscard]] const std::vector<std::string>& effects() {
    Listen();
    return effects_;
  }
  [[nodiscard]] const std::vector<std::string>& songs() {
    Listen();
    return songs_;
  }
  [[nodiscard]] int Effects(const std::string& name) { return int(std::ranges::count(effects(), name)); }
  [[nodiscard]] int Songs(const std::string& name) { return int(std::ranges::count(songs(), name)); }
  /// Forgets what was heard so far.
  void Clear() {
    Listen();
    effects_.clear();
    songs_.clear();
  }

 protected:
  void LateUpdate() override { Listen(); }

 private:
  void Listen() {
    const SoundManager* manager = SoundManager::main;
    if (!manager) return;
    for (const auto& source : {manager->sfxAudioSource, manager->pitchedAudioSource}) {
      if (!source) continue;
      for (const auto& voice : source->voices()) {
        if (voicesHeard_.insert(voice.voice).second) effects_.push_back(voice.clipName);
      }
    }
    if (!manager->musicParent) return;
    for (engine::Transform* child : manager->musicParent->children()) {
      if (!songsHeard_.insert(child->gameObject().GetInstanceID()).second) continue;
      if (const auto* layered = child->gameObject().GetComponent<LayeredSong>()) {
        songs_.push_back(layered->songName);
      } else if (const auto* source = child->gameObject().GetComponent<engine::AudioSource>(); source && source->clip) {
        songs_.push_back(source->clip->name());
      }
    }
  }

  std::vector<std::string> effects_;
  std::vector<std::string> songs_;
  std::set<int> voicesHeard_;
  std::set<uint64_t> songsHeard_;
};
