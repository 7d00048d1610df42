/*
 * Looks up sprites by content path and, on a first request, loads the texture and wraps it in a
 * sprite that later callers share.
 */
#include "platform/render/sprite_cache.h"

#include "platform/core/application.h"
#include "platform/core/engine.h"

namespace engine {

SpriteCache& SpriteCache::current() { return Engine::current().Service<SpriteCache>(); }

SpritePtr SpriteCache::Get(const std::string& contentRelativePath) {
  // The text is the key as given, so two spellings of one path load twice.
  auto it = sprites_.find(contentRelativePath);
  if (it != sprites_.end()) return it->second;
  SpritePtr sprite;
  if (TexturePtr texture = Texture2D::Load(Application::contentPath() / contentRelativePath)) {
    sprite = Sprite::Create(std::move(texture));
    sprite->name = std::filesystem::path(contentRelativePath).stem().string();
  }
  sprites_.emplace(contentRelativePath, sprite);
  return sprite;
}

}  // namespace engine
