/*
 * Looks up a picture by the chosen hero's name and applies it to the sprite renderer and box
 * collider on the same object. A hero change is noticed by polling the player, so nothing has to
 * notify the figure.
 */
#include "app/hero_figure.h"

#include <string>

#include "combat/player.h"
#include "core/pixel_art_sprites.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace app {

engine::SpritePtr HeroFigure::AuthoredFigure(Character::CharacterName hero) {
  if (hero == Character::CharacterName::Any) return nullptr;
  const std::string picture = "heroes/" + std::string(EnumNames<Character::CharacterName>::names[static_cast<int>(hero)]);
  return PixelArtSprites::Exists(picture) ? PixelArtSprites::Get(picture) : nullptr;
}

// One comparison a frame; the picture changes only when another hero is chosen.
void HeroFigure::Update() {
  if (!player_) player_ = GetComponentInParent<Player>();
  const Character::CharacterName chosen = player_ ? player_->characterName : Character::CharacterName::Any;
  if (dressed_ && chosen == shown_) return;
  dressed_ = true;
  shown_ = chosen;
  const engine::SpritePtr authored = AuthoredFigure(chosen);
  Show(authored ? authored : standIn);
}

void HeroFigure::Show(const engine::SpritePtr& picture) {
  if (!picture) return;
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sprite = picture;
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetSize(picture->size());
}

}  // namespace app
