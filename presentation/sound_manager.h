#pragma once
// SoundManager: the one place through which the game makes sound. Effects by name from the
// effect bank, each refused while the same one started less than 0.15 s ago; a second stream of
// effects at the caller's pitch; and the music: plain songs and layered songs under the music
// parent, started suddenly or cross-faded, muted, faded out or stopped. It applies the two
// stored volumes. One instance lives across every scene.
#include <string>
#include <vector>

#include "items/item2_records.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "presentation/playing_clip.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine
class LayeredSong;

class SoundManager : public engine::Cloneable<SoundManager> {
 public:
  /// The stored volumes, 0 to 1.
  static constexpr const char* kSfxVolumeKey = "toqmarSFX1";
  static constexpr const char* kMusicVolumeKey = "toqmarMusic1";
  static constexpr float kDefaultVolume = 0.5f;
  /// The same effect is refused for this long after it started.
  static constexpr double kRepeatGuard = 0.15;

  /// The live instance.
  static inline SoundManager* main = nullptr;

  engine::Ref<engine::AudioSource> sfxAudioSource;
  /// Its pitch is set on every pitched call.
  engine::Ref<engine::AudioSource> pitchedAudioSource;
  /// Each child is one song: a copy of `musicPrefab` or of a layered song template.
  engine::Ref<engine::Transform> musicParent;
  /// Carries one audio source; copied for every plain song.
  engine::Ref<engine::GameObject> musicPrefab;
  /// The effect bank and the plain songs, by clip name; the clip library decodes a clip on its
  /// first use.
  std::vector<std::string> audioClips;
  std::vector<std::string> musicClips;
  /// Templates carrying a LayeredSong, found by its song name.
  std::vector<engine::Ref<engine::GameObject>> layeredSongs;
  float sfxVolume = kDefaultVolume;
  float musicVolume = kDefaultVolume;
  /// The layered song started last.
  engine::Ref<LayeredSong> layeredSong;
  std::vector<PlayingClip> playingClips;
  /// The manager's own clock: back at 0 whenever both effect sources are silent.
  double time = 0;

  /// The effect an item's sound family plays when it is used; "" for none.
  [[nodiscard]] static std::string ItemSoundName(Item2Records::SoundEffect sound);

  void PlaySFX(const std::string& name);
  /// Plays the effect after `delay` seconds (dropped when the manager's sequences are stopped).
  void PlaySFX(const std::string& name, float delay);
  void PlaySFXPitched(const std::string& name, float pitch, bool bypassOverlapPrevention);
  void PlaySFXPitched(const std::string& name, float pitch, float volume, bool bypassOverlapPrevention);

  /// Cross-fades to the song: one already playing is kept and rises again, the others fade out.
  void PlayOrContinueSong(const engine::AudioClipPtr& audioClip);
  void PlayOrContinueSong(const std::string& name, float progress = 0);
  /// Stops the manager's sequences, then starts the song after `delay` seconds.
  void PlaySongSudden(const std::string& name, float delay, float progress, bool loop);
  /// Starts the song after `delay` seconds (within the call at 0); neither stops nor mutes others.
  engine::Coroutine PlaySongSudden2(std::string name, float delay, bool loop, float progress);
  /// Silences every song; plain songs keep playing silently, so a continue resumes them.
  void MuteAllSongs();
  void FadeOutAllSongs(float time);
  void StopAllSongs();
  void SetProgress(float progress);
  /// Stops the manager's sequences and applies the volumes to every source.
  void ChangeAllVolume();

  engine::Coroutine FadeIn(engine::Ref<engine::AudioSource> audioSource, float totalTime, float delay);
  engine::Coroutine FadeIn(engine::Ref<LayeredSong> song, float totalTime, float delay);
  engine::Coroutine FadeOut(engine::Ref<engine::AudioSource> audioSource, float totalTime, float delay, bool destroy);
  engine::Coroutine FadeOut(engine::Ref<LayeredSong> song, float totalTime, float delay, bool destroy);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Coroutine PlaySFXAfter(std::string name, float delay);
  /// The bank's clip of that name, or null after the "could not be found" line.
  engine::AudioClipPtr FindClip(const std::vector<std::string>& bank, const std::string& name) const;
  /// Whether the repeat guard refuses the effect now.
  [[nodiscard]] bool RecentlyPlayed(const std::string& name) const;
  void PlayOn(engine::AudioSource& source, const engine::AudioClipPtr& clip, float volumeScale);
  /// The layered song template of that song name, or null.
  [[nodiscard]] engine::GameObject* FindLayeredSong(const std::string& name) const;
  /// A new plain song under the music parent, playing its clip at `volume`.
  engine::AudioSource* StartPlainSong(const engine::AudioClipPtr& clip, float volume);
  /// A new layered song under the music parent, started and made the current one.
  LayeredSong* StartLayeredSong(const engine::GameObject& songTemplate, float volume, float progress);
  /// The songs under the music parent: plain sources and layered songs.
  [[nodiscard]] std::vector<engine::GameObject*> Songs() const;
};
