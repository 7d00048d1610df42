#pragma once
// SFXLayer: a positional sound loop placed in a scene (full volume within 5 units, silent from
// 20) that plays in time with the current layered song: it waits for a song of its template's
// name, joins it where it is, follows its loops and fades out when the song is gone.
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class AudioSource;
}
class LayeredSong;

class SFXLayer : public engine::Cloneable<SFXLayer> {
 public:
  /// A layered song template: the song to follow is the one of its name.
  engine::Ref<engine::GameObject> songtoSyncToPrefab;
  engine::Ref<LayeredSong> songtoSyncTo;
  engine::AudioClipPtr introClip;
  engine::AudioClipPtr loopClip;
  engine::Ref<engine::AudioSource> source1;
  engine::Ref<engine::AudioSource> source2;
  float safetyDelay = 1;
  int playingSource = 1;
  bool playing = false;

  /// The attachment sequence: waits for the song, then joins it.
  engine::Coroutine StartSFX();
  /// Runs StartSFX on the layer, in place of an attachment still waiting.
  void Attach();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Join(const LayeredSong& song);
  engine::CoroutineHandle attaching_;
};
