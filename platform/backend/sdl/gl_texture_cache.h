#pragma once
// The GPU's copies of the engine's textures. A texture is uploaded the first time a frame draws
// it and again only when its pixels changed (its version moved on); copies that no frame drew
// for a while are freed, which also covers textures that no longer exist.
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "platform/render/texture.h"

namespace engine {

class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  /// The GPU texture showing `texture` now (a white pixel for none), uploaded when needed.
  [[nodiscard]] GLuint Get(const Texture2D* texture);
  /// Counts a frame; frees copies unused for `kIdleFrames` frames.
  void EndFrame();

  /// How many uploads happened since the cache was made (the window test checks the steady state).
  [[nodiscard]] uint64_t uploads() const noexcept { return uploads_; }
  [[nodiscard]] size_t size() const noexcept { return entries_.size(); }

  static constexpr uint64_t kIdleFrames = 180;

 private:
  struct Entry {
    GLuint name = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
    FilterMode filter = FilterMode::Point;
    uint64_t lastFrame = 0;
  };
  void Upload(const Texture2D& texture, Entry& entry);

  std::unordered_map<const Texture2D*, Entry> entries_;
  GLuint white_ = 0;
  uint64_t frame_ = 0;
  uint64_t uploads_ = 0;
};

}  // namespace engine
