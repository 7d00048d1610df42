#pragma once
// ZizarDefeated: what remains of the final boss once beaten; pressing it starts the ending walk.
#include <vector>

#include "core/custom_input_handler.h"
#include "heroes/character.h"
#include "platform/core/coroutine.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/render/sprite.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine
class DigitalInputSelectOnButton;
class GameFlowManager;
class GameManager;
class Player;

class ZizarDefeated : public engine::Cloneable<ZizarDefeated, CustomInputHandler>, public engine::ColliderPointerHandler {
 public:
  struct ItemAndCharacter {
    Character::CharacterName characterName = Character::CharacterName::Any;
    /// Not shown anywhere yet: no behaviour of the ending names its place.
    engine::SpritePtr winItemSprite;
  };

  /// The hero's walking speed to the boss, in units per second.
  static constexpr float kWalkSpeed = 4.2f;

  std::vector<ItemAndCharacter> itemAndCharacters;
  engine::Ref<engine::SpriteRenderer> zizarSprite;
  engine::Ref<engine::GameObject> endingCinematic;
  engine::Ref<DigitalInputSelectOnButton> digitalInputSelectOnButton;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<Player> player;
  bool isOpen = false;
  int doorNumber = 0;

  /// Starts the ending once; nothing while the hero travels.
  void Click();
  /// The ending walk: the win is recorded and the story run's save deleted, the hero walks up and
  /// hugs the boss, the ending cinematic follows and the boss goes.
  engine::Coroutine WalkToWinItem();

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  /// A click in the pointer style.
  void OnColliderClicked() override;

 protected:
  void Start() override;
};
