#pragma once
// ValueChangerEx: the general value changer, the one mods create. It drives any numeric field of
// its item's records (costs and cost modifiers, use limits, effect values, item status numbers,
// create counts, movements, a mana stone's charge or maximum, another changer's multiplier or
// base), found by a placeholder the author wrote into it: the field becomes baseValue plus a
// live count times the multiplier. Mods use the placeholder kModPlaceholder minus the number of
// extended changers already on the item.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"

class Carving;
class ManaStone;
class PocketManager;
class SaveManager;

class ValueChangerEx : public engine::Cloneable<ValueChangerEx> {
 public:
  static constexpr float kModPlaceholder = -1337000;

  /// The kind of field bound; stored by number.
  enum class ValueType : int {
    Cost, CostMod, UseLimit, EffectValue, ItemStatusEffectValue, CreateNumOfItems, MovementX, MovementY,
    MovementRotation, Mana, MaxMana, ValueChangerMultiplier, ValueChangerBase
  };
  /// The count source; stored by number.
  enum class ReplaceWithValue : int {
    AP, EXP, Level, Gold, Floor, Loop, PlayerHP, PlayerMaxHP, PlayerBlock, PlayerBurn, PlayerFreeze, PlayerPoison,
    PlayerHaste, PlayerSlow, PlayerWeak, PlayerRage, PlayerDodge, PlayerRegen, PlayerSpikes, TargetHP, TargetMaxHP,
    TargetBlock, TargetBurn, TargetFreeze, TargetPoison, TargetHaste, TargetSlow, TargetWeak, TargetRage, TargetDodge,
    TargetRegen, TargetSpikes, TargetCharm, TargetSleep, TargetToughHide, ManastonePower, ManastoneMaxPower,
    ManastoneConnectedPower, ManastoneConnectedMaxPower, numOfEnemies, numOfEnemiesDefeated, numOfPetsAlive,
    numOfPetsDefeated, numOfPets, enemyTargetPosition, numOfTurns, numOfItems, numOfItemTypes, carvingsPlayed,
    carvingsInDiscard, getSizeOfItem, numOfPockets, numOfSpacesInThisPocket, numOfSpacesInAllOtherPockets,
    numOfPocketsInArea, numOfItemsInThisPouch, numOfCursesOnThisItem
  };

  /// The bound record; which alternative it holds follows the ValueType.
  using Reference = std::variant<std::monostate, std::shared_ptr<Item2::Cost>, std::shared_ptr<Item2::Cost::CostModifier>,
                                 std::shared_ptr<Item2::LimitedUses>, std::shared_ptr<Item2::Effect>,
                                 std::shared_ptr<Item2::ItemStatusEffect>, std::shared_ptr<Item2::CreateEffect>,
                                 std::shared_ptr<Item2::MovementEffect>, engine::Ref<ManaStone>,
                                 engine::Ref<ValueChangerEx>>;

  std::string triggerOverrideKey, descriptionOverrideKey;
  ReplaceWithValue replaceWithValue = ReplaceWithValue::AP;
  float baseValue = 0;
  /// The placeholder: the authored value of the field to drive.
  float valueToReplace = Item2::kUnset;
  engine::Ref<GameManager> gameManager;
  float multiplier = 1;
  /// The last value written.
  float oldValue = Item2::kUnset;
  std::vector<engine::Ref<engine::GameObject>> itemPrefabs;
  std::vector<Item2::Area> areas;
  Item2::ItemTypes types;
  Item2::AreaDistance areaDistance = Item2::AreaDistance::all;
  engine::Ref<Player> player;
  engine::Ref<SaveManager> saveManager;
  bool found = false;
  /// Bound to a stone's maximum and not written yet: the first write also fills the stone.
  bool mana_just_initialized = false;
  ValueType valueType = ValueType::Cost;
  Reference reference;
  engine::Ref<PocketManager> pm;
  engine::Ref<Item2> item;

  void FindReferences();
  /// Binds to the first field under the object holding the placeholder; true once bound. A
  /// bound changer stays bound.
  bool FindValue(engine::GameObject* parent);
  void FindEffectTemp();
  /// Binds to the record, writes the first value at once.
  bool SetReference(Reference record, ValueType type);
  /// Writes baseValue plus the count times the multiplier into the bound field.
  void ChangeValue();
  /// Writes a value into the record as the field kind says.
  void SetValue(const Reference& record, ValueType type, float value);
  /// Restores the authored placeholder in the field the binding search reads.
  void ResetValueForSaving();
  /// Puts every extended changer of the run's items and the dungeon events back to its
  /// placeholder; the run save calls this before writing.
  static void ResetAllValueChangesForSaving();
  static void SetValueChanger(engine::Transform* t);
  void AddHighlights();

  [[nodiscard]] bool IsBound() const { return !std::holds_alternative<std::monostate>(reference); }

 protected:
  void Start() override;

 private:
  bool Bind(Reference record, ValueType type);
  bool FindIn(Item2& parent);
  bool FindIn(ManaStone& stone);
  bool FindIn(Carving& carving);
  bool FindIn(ValueChangerEx& other);
  bool FindIn(const std::shared_ptr<Item2::Cost>& cost);
  bool FindIn(const std::shared_ptr<Item2::LimitedUses>& limit);
  bool FindIn(const std::shared_ptr<Item2::Effect>& effect);
  bool FindIn(const std::shared_ptr<Item2::ItemStatusEffect>& status);
  bool FindIn(const std::shared_ptr<Item2::MovementEffect>& movement);
  /// The count, or nothing when the source needs the item's status and there is none.
  [[nodiscard]] std::optional<float> Count();
};
