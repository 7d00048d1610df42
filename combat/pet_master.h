#pragma once
// PetMaster: a pet the hero has taken on. It owns the pet's item in the backpack, a small
// inventory of its own (parked above the screen, slid into view on demand) and, in battle, an
// optional combat pet with its own health. Items in a pet's inventory act for that pet.
//
// The static look-ups tell the rest of combat which pet master owns a grid, whose status an
// item acts for, which grid serves a status and who stands furthest right.
#include <memory>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"
#include "platform/render/material.h"

class CombatPet;
class GameFlowManager;
class GameManager;
class PetItem;
class Player;
class Status;

class PetMaster : public engine::Cloneable<PetMaster> {
 public:
  /// Inventories slide this fast, in units per second.
  static constexpr float kInventorySpeed = 25;
  /// Parked inventories stand this far above the view, one slot per pet master.
  static constexpr float kParkHeight = 8;

  /// Every live pet master, in the order they started.
  static std::vector<PetMaster*> petMasters;

  /// Drawn on the pet's picture at the bottom of its inventory.
  engine::MaterialPtr wigglyMaterial;
  /// The flying sprite that shows summoning and recalling.
  engine::Ref<engine::GameObject> petProxyPrefab;
  /// The combat pet's health display (a Status).
  engine::Ref<engine::GameObject> statusPrefab;
  /// The combat pet's action-point display, placed on the "PrimaryCanvas".
  engine::Ref<engine::GameObject> energyPrefab;
  /// The combat pet; its own height is where the pet and its displays stand.
  engine::Ref<engine::GameObject> combatPetPrefab;
  engine::Ref<engine::GameObject> combatPet;
  engine::Ref<CombatPet> combatPetCom;
  /// The pet's item; its display name identifies the pet.
  engine::Ref<engine::GameObject> petItemPrefab;
  engine::Ref<PetItem> petItem;
  /// A small backpack whose first child is its grid.
  engine::Ref<engine::GameObject> petInventoryPrefab;
  engine::Ref<engine::Transform> petInventory;
  /// The item objects placed in the pet's inventory.
  std::vector<engine::Ref<engine::GameObject>> itemsInside;
  /// The show or hide movement in progress.
  engine::CoroutineHandle movingInventory;
  engine::Ref<Player> player;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  bool combatPetVisible = false;
  /// Set when the show movement has finished, cleared when hiding starts.
  bool showingInventory = false;
  /// Kept from battle to battle.
  int health = 12;
  int maxHealth = 12;
  /// Shown on the pet's card.
  int currentAP = 0;
  int APperTurn = 0;
  int APonSummon = 0;
  /// What the pet does when a trigger resolves.
  std::vector<std::shared_ptr<Item2::CombattEffect>> petEffects;
  /// The pet has been summoned in the current battle.
  bool hasBeenSummoned = false;

  /// Shows this pet's inventory and hides the others.
  void OpenInventory();
  void CloseInventory();
  engine::Coroutine ShowInventory();
  engine::Coroutine HideInventory();
  /// Puts the combat pet out; `num` is not used.
  void CreateCombatPet(int num);
  void RemoveCombatPet();
  /// The pet's health, clamped to 0..maxHealth, also on the combat pet while it is out.
  void SetHp(int num);
  void ShowOutline() {}
  void HideOutline() {}

  /// The pet master whose inventory holds `grid`, or none.
  [[nodiscard]] static PetMaster* GetPetMasterFromInventory(const engine::Transform* grid);
  /// The status an item lying in `grid` acts for: a pet's combat pet (none while it is not
  /// out) when a pet's inventory holds the grid, otherwise the hero's.
  [[nodiscard]] static Status* GetStatusFromInventory(const engine::Transform* grid, const Player* player);
  /// The grid whose items serve the combatant: the hero's main grid, or a pet's own.
  [[nodiscard]] static engine::Transform* GetInventoryFromStats(const Status* stats);
  /// The living combatant on the hero's side that stands furthest right; the hero when none.
  [[nodiscard]] static Status* GetRightMostCombatPetStats();
  /// A new battle: every pet may fire its combat-start effects again.
  static void StartCombat();
  static void AddToPetInventory(const Item2& item);
  static void RemoveFromPetInventory(const Item2& item);
  /// After a run load.
  static void AddAllToPetInventorys();
  static void CloseAllPetInventories(const PetMaster* exclude);
  static void HealAllPets();
  static void RemoveAllCombatPets();

  /// A copy owns its pet's effects.
  [[nodiscard]] std::unique_ptr<engine::Component> Clone() const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// Moves every inside item under `parent`, keeping world positions.
  void MoveItemsInsideUnder(engine::Transform* parent);
  void CreateInventory();
};
