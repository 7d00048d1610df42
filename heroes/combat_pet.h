#pragma once
// CombatPet: the body of a summoned pet in battle: a figure in the combat line beside the hero
// with its own status, an action-point counter and a place holder (spacer) in the row of the
// hero's side, which the player reorders by dragging.
#include <memory>
#include <vector>

#include "core/custom_input_handler.h"
#include "items/item2.h"

namespace engine {
class Animator;
class SpriteRenderer;
}
class DraggableCombat;
class GameFlowManager;
class PetItem2;
class Status;

class CombatPet : public engine::Cloneable<CombatPet, CustomInputHandler> {
 public:
  /// The pet's picture, hidden until the summoning has flown in.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// Hurt and buff movements ("enemyPos_hurt", "enemyPos_buff").
  engine::Ref<engine::Animator> positionAnimator;
  /// "idle" and "die".
  engine::Ref<engine::Animator> spriteAnimator;
  /// The pets in battle, in the order they joined; a pet leaves when destroyed.
  static std::vector<CombatPet*> combatPets;
  /// The point the action-point display follows.
  engine::Ref<engine::Transform> APPosition;
  /// The action-point display: an animator with a text label below it.
  engine::Ref<engine::Animator> APAnimator;
  /// Set by the summoner.
  engine::Ref<Status> stats;
  engine::Ref<engine::GameObject> petSpacerPrefab;
  engine::Ref<engine::Transform> mySpacerLocation;
  engine::Ref<DraggableCombat> draggableCombat;
  engine::Ref<GameFlowManager> gameFlowManager;
  /// The pet item that summoned it; none for a pet master's pet.
  engine::Ref<PetItem2> petItem2;
  /// The pet's defeat has been announced.
  bool dead = false;

  void HurtAnimation();
  /// Carries out one of the pet's combat effects.
  engine::Coroutine ApplyEffect(std::shared_ptr<Item2::CombattEffect> combattEffect);
  engine::Coroutine NextTurn();
  /// The pets' turn start, one after the other.
  static engine::Coroutine AllPetsNextTurn();
  void ShowAP();
  void HideAP();
  static void HideAllAp();
  /// Shows a change of the pet item's action points.
  void ChangeAP(int amount);
  /// Every combat pet, left to right.
  [[nodiscard]] static std::vector<CombatPet*> GetPets();
  /// Those with health above 0, left to right.
  [[nodiscard]] static std::vector<CombatPet*> GetLivePets();
  /// The number with health below 1.
  [[nodiscard]] static int GetDeadPets();

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnCursorHold() override;
  void OnCursorEnd() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void JoinLine();
  engine::Coroutine Reveal();
  void SetAPText() const;
  [[nodiscard]] bool BeingDragged() const;
};
