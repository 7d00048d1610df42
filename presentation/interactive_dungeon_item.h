#pragma once
// InteractiveDungeonItem: the prize at the end of a quick run. Pressed, it walks the hero up to it,
// records the win and puts the prize into the hero's hands, then opens the closing event.
#include <string>
#include <vector>

#include "core/custom_input_handler.h"
#include "heroes/character.h"
#include "platform/core/coroutine.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/render/sprite.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine
class GameFlowManager;
class GameManager;
class Player;

class InteractiveDungeonItem : public engine::Cloneable<InteractiveDungeonItem, CustomInputHandler>,
                               public engine::ColliderPointerHandler {
 public:
  struct ItemAndCharacter {
    Character::CharacterName characterName = Character::CharacterName::Any;
    engine::SpritePtr winItemSprite;
  };

  /// The hero walks toward a point this far left of the prize while farther than the reach.
  static constexpr float kWalkTargetOffset = 0.35f;
  static constexpr float kReach = 1.46f;
  static constexpr float kWalkSpeed = 4.2f;

  std::vector<ItemAndCharacter> itemAndCharacters;
  engine::Ref<engine::GameObject> theEndEventPrefab;
  engine::Ref<engine::SpriteRenderer> winItem;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<Player> player;
  bool isOpen = false;
  int doorNumber = 0;

  /// Starts the walk once; nothing while the hero travels.
  void Click();
  engine::Coroutine Walk();

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnColliderClicked() override;

 protected:
  void Start() override;
};
