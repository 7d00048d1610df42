#pragma once
// PetItem2: the pet component of a pet item of the pet hero: the pet's health kept between
// battles, its action points, what summoning it costs, and summoning and dismissing its combat
// pet, which then fights beside the hero.
#include <memory>
#include <vector>

#include "combat/enemy.h"
#include "items/item2.h"

class CombatPet;
class ItemMovement;
class ItemPouch;
class Status;

class PetItem2 : public engine::Cloneable<PetItem2> {
 public:
  /// Every live pet item.
  static inline std::vector<PetItem2*> allPets;

  /// Kept between battles; the pet's status writes both back while it fights.
  int maxHealth = 100;
  int health = 100;
  /// The action points the pet gets at each of the player's turns.
  int APperTurn = 1;
  int currentAP = 1;
  Item2::CostList summoningCosts;
  std::vector<std::shared_ptr<Item2::CombattEffect>> summoningEffects;
  std::vector<std::shared_ptr<Item2::CombattEffect>> defaultCombatEffects;
  /// The flying sprite of summoning and dismissing.
  engine::Ref<engine::GameObject> petProxyPrefab;
  engine::Ref<engine::GameObject> statusPrefab;
  engine::Ref<engine::GameObject> combatPetPrefab;
  /// The pet in battle, or none.
  engine::Ref<CombatPet> combatPet;
  engine::Ref<ItemMovement> itemMovement;
  engine::Ref<Item2> myItem;
  engine::Ref<ItemPouch> itemPouch;

  /// The status an item's object fights with: the hero's for an ordinary item, the combat pet's
  /// for a pet item (none while the pet is not out).
  [[nodiscard]] static Status* GetStatus(const engine::GameObject& item);
  [[nodiscard]] static Status* GetStatus(const PetItem2* pet);
  /// Puts the pet on the battle line unless it is there.
  void SummonPet();
  /// Dismisses the pet from the battle line.
  void RemoveCombatPet();
  /// Takes every pet off the battle line.
  static void RemoveAllPets();
  void SetAP(int amount);
  /// Gives every pet its action points for the turn.
  static void SetAllPetAP();
  /// Between 0 and 9999.
  void ChangeAP(int amount);
  static void HealAllPets();
  /// Raises every pet's health below 1 to 1.
  static void ReviveAllDefeatedPets();
  void ReviveDefeatedPet();
  /// Rebuilds every pet item's effects from its pet and its treats.
  static void SetupAllPetEffects();
  /// The same for this pet alone: its default combat effects, then what each treat in its pouch
  /// brings (combat effects, modifiers merged, status effects, create effects).
  void SetupPetEffects();
  /// AddModifier for each modifier of the treat, in order.
  void AddAllModifiers(const Item2& item);
  /// Merges a treat's modifier into a like one of the pet item (same trigger, name and kind of
  /// first effect: the values add up), or appends a copy of it.
  void AddModifier(const Item2::Modifier& modifier);
  /// The attacks the treats in the pouch could give the pet, in pouch order.
  [[nodiscard]] std::vector<std::shared_ptr<Enemy::PossibleAttack>> GetPetAttacks() const;

  /// A copy owns its costs and effects.
  [[nodiscard]] std::unique_ptr<engine::Component> Clone() const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void FindReferences();
};
