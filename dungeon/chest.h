#pragma once
// Chest: the chest a chest event places beside the hero. Pressed (or opened with a key when it is
// padlocked) it opens once: a mimic-marked standard chest turns into a fight, the tutorial's chests
// hold their fixed items, the others hand out loot by type, and the victory chest of a mission
// grants the mission's rewards and opens the way out.
#include <string>
#include <vector>

#include "core/custom_input_handler.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/render/sprite.h"

class DungeonEvent;
class Enemy;
class GameManager;
class Item2;

class Chest : public engine::Cloneable<Chest, CustomInputHandler>, public engine::ColliderPointerHandler {
 public:
  /// Stored by number: never reorder.
  enum class Type : int { standard, carving, components, pets, victory, cursed };

  /// The mimic's health: 12 a floor over 20, at most this.
  static constexpr int kMimicMaxHealth = 220;
  /// The mimic's strongest lowest attack power.
  static constexpr float kMimicMaxPower = 25;
  /// Seconds between the press and the chest's opening.
  static constexpr float kOpeningDelay = 0.35f;
  /// The ending walk: the hero runs toward this x at this speed while left of the chest's x less
  /// the reach.
  static constexpr float kWalkTargetX = -12;
  static constexpr float kWalkSpeed = 4.2f;
  static constexpr float kWalkReach = 1.46f;

  Type type = Type::standard;
  /// The exit a victory chest creates.
  engine::Ref<engine::GameObject> exitPrefab;
  engine::Ref<engine::GameObject> chestParticles;
  engine::SpritePtr openSprite;
  /// The fixed contents of the tutorial chests.
  std::vector<engine::Ref<engine::GameObject>> startingItems;
  std::vector<engine::Ref<engine::GameObject>> ve8StartingItems;
  std::vector<engine::Ref<engine::GameObject>> vuziStartingItems;
  /// The enemy a mimic becomes.
  engine::Ref<engine::GameObject> mimicPrefab;
  bool isOpen = false;
  /// Linked by the event that placed the chest.
  engine::Ref<DungeonEvent> dungeonEvent;
  /// The lock a key opens; none on an unlocked chest.
  engine::Ref<engine::GameObject> padlock;
  /// The tutorial's hint, hidden when the chest opens.
  engine::Ref<engine::GameObject> tipOnClick;
  /// The loot count of standard and cursed chests.
  int numOfItems = 4;
  /// Added to the hero's pity luck when the chest opens.
  int uncommonLuckBonus = 0;
  int rareLuckBonus = 0;
  int legelndaryLuckBonus = 0;
  engine::Ref<GameManager> gameManager;
  /// The waiting curses may take the place of the chest's loot.
  bool canBeCurseReplaced = false;
  /// The ending walk has started.
  bool ending = false;

  /// A mimic's health on a floor.
  [[nodiscard]] static int MimicHealth(int floor) noexcept;
  /// An attack's power range on a floor: the lowest power scaled by the floor (at most 25), the
  /// highest 1.2 times that.
  [[nodiscard]] static engine::Vector2 MimicPower(engine::Vector2 powerRange, int floor) noexcept;

  /// How many items a standard or cursed chest rolls: `numOfItems` with the run's extra, one
  /// more for Zodo on a boss floor and one less elsewhere.
  [[nodiscard]] int LootCount() const;

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  /// A click in the pointer style counts as "confirm".
  void OnColliderClicked() override;
  /// A key opens the chest; on a padlocked chest the padlock and the key go.
  void UnlockAndOpen(Item2& item);
  engine::Coroutine OpenChestRoutine();
  void OpenChest();
  /// The victory chest: the mission's rewards, then the exit.
  engine::Coroutine NewExit();
  /// The ending walk past the chest; authored content may start it, no code of the game does.
  engine::Coroutine WalkToOffScreen();

 protected:
  void Start() override;

 private:
  /// The mimic-marked standard chest fights instead of opening (not on a boss floor or in a boss rush).
  [[nodiscard]] bool IsMimic() const;
  void BecomeMimic();
  /// The tutorial's chests hold their fixed contents; true when this is one.
  bool OpenTutorialChest();
  void GiveContents();
  /// Loot rolled with luck (a cursed chest adds a curse), laid out around the chest.
  void GiveLoot();
};
