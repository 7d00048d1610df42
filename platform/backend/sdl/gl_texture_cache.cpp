/*
 * Keeps an OpenGL copy of each engine texture drawn lately, keyed by the texture's address. Get
 * stamps the entry with the current frame and has Upload refresh it when the copy is new or its
 * version differs. EndFrame advances the frame count and now and then frees copies that Get has
 * not been asked for. Neither it nor the destructor dereferences a key, so an entry may outlive
 * its texture.
 */
#include "platform/backend/sdl/gl_texture_cache.h"

namespace engine {
namespace {

void SetFilter(FilterMode filter) {
  const GLint mode = filter == FilterMode::Bilinear ? GL_LINEAR : GL_NEAREST;
  // OpenGL's default minifying filter expects mipmaps, and these textures have only level 0, so
  // they would be incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

}  // namespace

GlTextureCache::GlTextureCache() {
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const Color32 white{255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
  SetFilter(FilterMode::Point);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.name);
  glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Get(const Texture2D* texture) {
  if (!texture || texture->width() == 0 || texture->height() == 0) return white_;
  // A new key creates an entry with name 0, which forces the first upload.
  Entry& entry = entries_[texture];
  entry.lastFrame = frame_;
  if (entry.name == 0 || entry.version != texture->version()) {
    Upload(*texture, entry);
  } else if (entry.filter != texture->filterMode) {
    // A filter change alone needs no new pixels.
    glBindTexture(GL_TEXTURE_2D, entry.name);
    SetFilter(texture->filterMode);
    entry.filter = texture->filterMode;
  }
  return entry.name;
}

void GlTextureCache::Upload(const Texture2D& texture, Entry& entry) {
  if (entry.name == 0) {
    glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  } else {
    glBindTexture(GL_TEXTURE_2D, entry.name);
  }
  SetFilter(texture.filterMode);
  // Rows go up top row first, so texture coordinate t runs down the picture (t = 1 - v).
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Storage is reused when the size is unchanged. A new entry is 0 by 0, and Get turns empty
  // textures away, so the first upload allocates.
  if (entry.width == texture.width() && entry.height == texture.height()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.rows().data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.rows().data());
  }
  entry.version = texture.version();
  entry.width = texture.width();
  entry.height = texture.height();
  entry.filter = texture.filterMode;
  ++uploads_;
}

void GlTextureCache::EndFrame() {
  ++frame_;
  // Sweeps only every 180th frame: a copy last used in frame 1 is 179 frames old at 180 and stays,
  // then goes at 360.
  if (frame_ % kIdleFrames != 0) return;
  std::erase_if(entries_, [this](const auto& item) {
    if (frame_ - item.second.lastFrame < kIdleFrames) return false;
    glDeleteTextures(1, &item.second.name);
    return true;
  });
}

}  // namespace engine
