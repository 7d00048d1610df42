#pragma once
// HeroFigure: the hero's picture on the combat line. The scene is built before the run's start
// chooses the hero, so the figure follows the hero of the player above it: the picture authored
// under the hero's name ("heroes/Dadod"), or the scene's stand-in for a hero without one. The
// figure's collider, which takes the drags, keeps the picture's size.
#include "heroes/character.h"
#include "platform/core/component.h"
#include "platform/render/sprite.h"

class Player;

namespace app {

class HeroFigure : public engine::Cloneable<HeroFigure> {
 public:
  /// Shown until a hero is chosen, and for a hero with no authored figure.
  engine::SpritePtr standIn;

  /// The authored figure of `hero`, or null when it has none.
  [[nodiscard]] static engine::SpritePtr AuthoredFigure(Character::CharacterName hero);

 protected:
  void Update() override;

 private:
  void Show(const engine::SpritePtr& picture);

  engine::Ref<Player> player_;
  bool dressed_ = false;
  Character::CharacterName shown_ = Character::CharacterName::Any;
};

}  // namespace app
