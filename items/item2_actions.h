#pragma once
// The records of an item's other behaviours: moving items, creating items, and acting on
// travelling energy (energy-circuit hero).
#include "items/item2.h"

namespace engine {
class GameObject;
}

/// Moves or rotates items.
struct Item2::MovementEffect {
  enum class MovementVariety : int { setAmount, toRandomSpace };
  /// Amounts in grid axes, or in the item's own rotated axes.
  enum class MovementType : int { global, local };
  enum class MovementLength : int { oneSpace, untilHit, random };

  std::string descriptionKey;
  std::shared_ptr<Trigger> trigger;
  std::vector<Area> itemsToMove;
  AreaDistance areaDistance = AreaDistance::all;
  engine::Vector2 movementAmount;
  float rotationAmount = 0;
  MovementVariety movementVariety = MovementVariety::setAmount;
  MovementType movementType = MovementType::global;
  MovementLength movementLength = MovementLength::oneSpace;
};

/// Creates items.
struct Item2::CreateEffect {
  enum class CreateType : int {
    set, replace, inOrder, trueRandom, byType, inOpenSpace, inOpenSpaceByType, createCurse,
    createBlessing, inOpenSpaceRandom, chooseItem, sameSizeItem
  };

  std::shared_ptr<Trigger> trigger;
  CreateType createType = CreateType::set;
  std::vector<Area> areasToCreateTheItem;
  AreaDistance areaDistance = AreaDistance::all;
  bool skippable = false;
  bool allowNonStandard = false;
  /// Fixed items to create (templates).
  std::vector<engine::Ref<engine::GameObject>> itemsToCreate;
  ItemTypes typesToCreate;
  std::vector<Rarity> raritiesToCreate;
  std::string descriptor;
  int luckBonus = 0;
  int numberToCreate = 1;
};

/// An effect of an energy-circuit component on travelling energy.
struct Item2::EnergyEffect {
  enum class EnergiesToEffect : int { none, trigger, storedEnergy, allEnergies, newEnergy };
  enum class Effect : int { none, slide, changeEnergy };
  enum class Value : int { standard, currentItem2Charges, currentAP, triggerEnergyValue };
  enum class SpecialMovementToApply : int { none, slide };
  enum class MovementType : int { global, localToThisRotation, localToEntranceDirection, relative };

  std::string descriptionKey;
  std::shared_ptr<Trigger> trigger;
  EnergiesToEffect energiesToEffect = EnergiesToEffect::trigger;
  bool worksWithForeignCurrentEnergyBall = true;
  Effect effect = Effect::none;
  float num2 = 0;
  Value value = Value::standard;
  SpecialMovementToApply specialMovementToApply = SpecialMovementToApply::none;
  std::vector<engine::Vector2> specialMovementAmount;
  MovementType specialMovementType = MovementType::global;
  bool applyRotation = true;
  MovementType movementType = MovementType::global;
  float rotationAmount = 0;
};
