#pragma once
// ItemSpriteChanger: shows one of several sprites by how many uses an item has left or how much
// mana its stone holds, so that the item changes its look with every use.
#include <memory>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class ItemMovement;
class ManaStone;

class ItemSpriteChanger : public engine::Cloneable<ItemSpriteChanger> {
 public:
  /// What the sprite follows; the order is authored and saved.
  enum class SpriteChangerMode { Auto, UseLimitTotal, UseLimitTurn, UseLimitCombat, ManaStone };

  /// Index 0 is the sprite for the lowest count: one use left or none, an empty stone.
  std::vector<engine::SpritePtr> sprites;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Animator> animator;
  engine::Ref<Item2> myItem;
  engine::Ref<ItemMovement> itemMovement;
  /// The use limit or the stone the sprite follows, found on demand.
  std::shared_ptr<Item2::LimitedUses> usesLimit;
  engine::Ref<ManaStone> manaStone;
  /// Shows the sprite one above the count.
  bool plusOne = false;
  SpriteChangerMode mode = SpriteChangerMode::Auto;
  bool referencesFound = false;
  /// The authored list lost a sprite: the run director's backup list stands in.
  bool useBack = false;

  /// Finds what the sprite follows: the object's stone (in Auto or ManaStone mode), else the
  /// first use limit that fits the mode.
  void MakeReferences();

 protected:
  void Start() override;
  void Update() override;
};
