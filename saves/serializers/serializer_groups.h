#pragma once
// The component serialisers, registered by the subsystem their types belong to.
#include <string>
#include <vector>

#include "core/pixel_art_sprites.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/savestore/save_object_tree.h"

class ModularBackpack;

namespace serializers {

void RegisterBackpackSerializers();
void RegisterHeroItemSerializers();
void RegisterRunSerializers();
void RegisterEngineSerializers();
void RegisterItemScriptSerializers();
void RegisterDungeonSerializers();
void RegisterModSerializers();
void RegisterTownSerializers();

/// The hero whose style the bag frame is drawn in, told by its top piece's sprite: 0 Dadod,
/// 1 Zodo, 2 VE8, 3 Vaduzur, 4 Zuvizuvu, or -1 for any other picture or none.
int BagFrameHero(const ModularBackpack& frame);

/// The component's on/off switch, stored as "enabled".
template <class Fields>
void EnabledFlag(engine::Component& component, Fields& fields) {
  fields.Property("enabled", [&] { return component.enabled(); }, [&](bool on) { component.SetEnabled(on); });
}

/// Components stored without properties.
struct NoFields {
  template <class T, class F>
  static void Fields(T&, F&) {}
};

/// The name a picture is found by: its path in the pictures' folder (a picture in a sub-folder
/// is named after its file alone), or its own name for one made in code.
inline std::string AuthoredName(const engine::SpritePtr& sprite) {
  if (!sprite) return {};
  const engine::TexturePtr& texture = sprite->texture();
  if (texture && texture->name != sprite->name && PixelArtSprites::Exists(texture->name) &&
      PixelArtSprites::Get(texture->name) == sprite)
    return texture->name;
  return sprite->name;
}

/// A picture by its authored name; a name without a picture (one made in code) leaves the
/// sprite as it is.
template <class Fields>
void SpriteByName(std::string_view name, engine::SpritePtr& sprite, Fields& fields) {
  fields.Property(
      name, [&] { return AuthoredName(sprite); },
      [&](const std::string& stored) {
        if (!stored.empty() && PixelArtSprites::Exists(stored)) sprite = PixelArtSprites::Get(stored);
      });
}

/// Pictures by their authored names, each as `SpriteByName`; the list takes the stored length.
template <class Fields>
void SpritesByName(std::string_view name, std::vector<engine::SpritePtr>& sprites, Fields& fields) {
  fields.Property(
      name,
      [&] {
        std::vector<std::string> names;
        for (const engine::SpritePtr& sprite : sprites) names.push_back(AuthoredName(sprite));
        return names;
      },
      [&](const std::vector<std::string>& stored) {
        sprites.resize(stored.size());
        for (size_t i = 0; i < stored.size(); ++i) {
          if (!stored[i].empty() && PixelArtSprites::Exists(stored[i])) sprites[i] = PixelArtSprites::Get(stored[i]);
        }
      });
}

}  // namespace serializers
