// Serialisers of the engine's components that the run save stores with the game's: the sprite
// renderer (its picture by name), the circle collider, the sprite mask, the particle system and
// the world-space text label (its text, colour and size; the rest comes from its template).
#include "platform/physics/collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "platform/ui/world_text.h"
#include "saves/serializers/serializer_groups.h"

namespace serializers {
namespace {

struct SpriteRendererFields {
  template <class F>
  static void Fields(engine::SpriteRenderer& renderer, F& fields) {
    SpriteByName("sprite", renderer.sprite, fields);
    fields("drawMode", renderer.drawMode);
    fields("size", renderer.size);
    fields("color", renderer.color);
    fields("flipX", renderer.flipX);
    fields("flipY", renderer.flipY);
    EnabledFlag(renderer, fields);
    fields("sortingLayerName", renderer.sortingLayerName);
    fields("sortingOrder", renderer.sortingOrder);
  }
};

struct CircleColliderFields {
  template <class F>
  static void Fields(engine::CircleCollider2D& collider, F& fields) {
    fields.Property("radius", [&] { return collider.radius(); }, [&](float radius) { collider.SetRadius(radius); });
    fields("isTrigger", collider.isTrigger);
    fields.Property("offset", [&] { return collider.offset(); }, [&](engine::Vector2 at) { collider.SetOffset(at); });
    EnabledFlag(collider, fields);
  }
};

struct SpriteMaskFields {
  template <class F>
  static void Fields(engine::SpriteMask& mask, F& fields) {
    SpriteByName("sprite", mask.sprite, fields);
  }
};

struct WorldTextFields {
  template <class F>
  static void Fields(engine::WorldText& world, F& fields) {
    engine::TextLabel* label = world.label();
    if (label) {
      fields.Property("text", [&] { return label->text(); }, [&](const std::string& text) { label->SetText(text); });
      fields("color", label->color);
      fields("fontSize", label->fontSize);
    }
    fields("upright", world.upright);
    EnabledFlag(world, fields);
  }
};

}  // namespace

void RegisterEngineSerializers() {
  using engine::SaveComponents::RegisterWith;
  RegisterWith<engine::SpriteRenderer, SpriteRendererFields>("SpriteRenderer");
  RegisterWith<engine::CircleCollider2D, CircleColliderFields>("CircleCollider2D");
  RegisterWith<engine::SpriteMask, SpriteMaskFields>("SpriteMask");
  RegisterWith<engine::ParticleSystem, NoFields>("ParticleSystem");
  RegisterWith<engine::WorldText, WorldTextFields>("WorldText");
}

}  // namespace serializers
