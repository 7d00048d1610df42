#pragma once
// ValueChanger: makes one number of the item's modifiers live. The author writes a placeholder
// into one modifier effect's value; the changer finds that effect by it and, whenever the item's
// numbers are recomputed, overwrites it with a count from the game state times a multiplier,
// rounded down. Before every save the placeholder goes back, so that a loaded item can be bound
// again.
#include <string>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"

class PocketManager;
class SaveManager;

class ValueChanger : public engine::Cloneable<ValueChanger> {
 public:
  /// The count source; stored by number.
  enum class ReplaceWithValue : int {
    block, numOfItem, numOfItemType, carvingsPlayed, carvingsInDiscard, getSizeOfItem, distanceChargeTraveled,
    amountOfPoison, numOfPockets, numOfSpacesInThisPocket, numOfSpacesInAllOtherPockets, numOfPocketsInArea,
    numOfItemsInThisPouch, numOfCursesOnThisItem, petsSummoned, random, amountOfCharmOnTarget, deadPets, gold,
    numberOfTimesHurt, currentCharges
  };

  std::string triggerOverrideKey;
  /// Shown with the trigger key; with the unset value the multiplier is shown.
  float triggerDisplayValue = Item2::kUnset;
  std::string descriptionOverrideKey;
  bool showPlusSign = false;
  float descriptionDisplayValue = Item2::kUnset;
  ReplaceWithValue replaceWithValue = ReplaceWithValue::block;
  /// The placeholder: the authored value of the effect to drive.
  float valueToReplace = Item2::kUnset;
  float multiplier = 0;
  /// What numOfItem counts copies of (templates).
  std::vector<engine::Ref<engine::GameObject>> itemPrefabs;
  std::vector<Item2::Area> areas;
  Item2::ItemTypes types;
  Item2::AreaDistance areaDistance = Item2::AreaDistance::all;
  engine::Ref<GameManager> gameManager;
  engine::Ref<Player> player;
  engine::Ref<SaveManager> saveManager;
  /// The bound effect; empty until found.
  std::shared_ptr<Item2::Effect> storedEffect;
  engine::Ref<PocketManager> pm;
  engine::Ref<Item2> item;

  /// A copy binds its own item's effect again, never the original's.
  [[nodiscard]] std::unique_ptr<engine::Component> Clone() const override {
    auto copy = Cloneable::Clone();
    static_cast<ValueChanger&>(*copy).storedEffect = nullptr;
    return copy;
  }

  void FindReferences();
  /// Binds the effect holding the placeholder, or the one whose modifier remembers it.
  void FindEffect();
  /// Binds again for a card preview.
  void FindEffectTemp();
  /// Binds again at the end of the frame (after an item's data was swapped).
  void FindEffectInAFrameRoutine();
  /// Writes the live count times the multiplier, rounded down, into the bound effect.
  void ChangeValue();
  /// Writes the placeholder back into the bound effect.
  void ResetValueForSaving();
  /// Puts every changer of the run's items and of the dungeon events back to its placeholder;
  /// the run save calls this before writing.
  static void ResetAllValueChangesForSaving();
  /// Resets the changer on the object, switching an inactive object on for the write.
  static void SetValueChanger(engine::Transform* t);
  /// Outlines what the changer counts.
  void AddHighlights();

 protected:
  void Start() override;

 private:
  void FindItem();
  void ApplyCardOverrides(Item2::Modifier& modifier) const;
  [[nodiscard]] float Count();
  engine::Coroutine FindEffectInAFrame();
};
