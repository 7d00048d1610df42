#pragma once
// Sprites from the content's image files, loaded once: "sprites/hero/idle_0.png" under
// content/ becomes a whole-texture sprite (pivot at the centre, 64 pixels per unit).
#include <string>
#include <unordered_map>

#include "platform/render/sprite.h"

namespace engine {

class SpriteCache {
 public:
  static SpriteCache& current();
  /// Null, with a log line, when the file is missing or not an image (asked again, it is not retried).
  SpritePtr Get(const std::string& contentRelativePath);

 private:
  std::unordered_map<std::string, SpritePtr> sprites_;
};

}  // namespace engine
