#pragma once
// Overworld_NPC_CostumeSelector: dresses a random townsperson in four layers drawn from the
// townspeople manager's pool of outfit parts, and animates them frame by frame: every tick it
// picks each part's frame for the facing and movement and sets the head, arms and hat on the
// body's bob.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "town_people/npc_outfit.h"

namespace engine {
class SpriteRenderer;
}

class Overworld_NPC_CostumeSelector : public engine::Cloneable<Overworld_NPC_CostumeSelector> {
 public:
  /// One cycle of the frame counter: parts of 1, 2, 3, 4, 6 or 12 frames all loop within it.
  static constexpr int kFramesPerCycle = 12;
  static constexpr float kWalkFrameTime = 0.2f;
  static constexpr float kIdleFrameTime = 0.4f;

  /// At most one part per type once dressed.
  std::vector<npcOutfitPtr> outfits;
  /// The hat layer may be missing.
  engine::Ref<engine::SpriteRenderer> hat, head, arms, body;
  float animationSpeed = kWalkFrameTime;
  float currentAnimationSpeed = kWalkFrameTime;
  int animationFrame = 0;
  npcOutfit::Direction direction = npcOutfit::Direction::Front;
  npcOutfit::Animation animation = npcOutfit::Animation::Idle;

  void SetMovement(npcOutfit::Direction newDirection, npcOutfit::Animation newAnimation);
  void SetMovement(npcOutfit::Animation newAnimation);
  void SetMovement(npcOutfit::Direction newDirection);
  /// Wears the new parts of types not worn yet, then keeps one part of each type.
  void SetOutfit(const std::vector<npcOutfitPtr>& newOutfits);
  void UpdateOutfit();
  void UpdateAnimationFrame();

 protected:
  void Start() override;
  void Update() override;
};
