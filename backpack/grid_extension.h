#pragma once
// GridExtension: one candidate square shown around the bag while a level-up offers loose
// spaces. A click selects it (it becomes a square when the reward ends) or deselects it; each
// selection costs one space of the reward.
#include <vector>

#include "core/custom_input_handler.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/render/sprite.h"

namespace engine {
class SpriteRenderer;
}
class LevelUpManager;
class Player;

class GridExtension : public engine::Cloneable<GridExtension, CustomInputHandler>,
                      public engine::ColliderPointerHandler {
 public:
  /// Stored by number: never reorder.
  enum class RunicType : int { noSpaceHere = 0, selectedOnce = 1, isRunicNotOnGrid = 2, onGridSpace = 3, isRunicOnGridSpace = 4 };

  /// Every live candidate.
  static std::vector<GridExtension*> gridExtensions;

  /// The hero's square sprite, shown while selected.
  engine::SpritePtr gridSprite;
  /// The look of an unselected candidate.
  engine::SpritePtr selectSprite;
  engine::SpritePtr arrowSprite;
  engine::SpritePtr runeSprite;
  /// Linked to the bag (kept by the level-up's space search).
  bool isConnected = false;
  bool selected = false;
  RunicType runicType = RunicType::noSpaceHere;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<LevelUpManager> levelUpManager;
  engine::Ref<Player> player;

  GridExtension() { enabledInterface = true; }
  ~GridExtension() override;

  void Click();
  /// Tints the candidate as a rune space.
  void MakeRunic();
  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnColliderClicked() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};
