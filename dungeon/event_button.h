#pragma once
// EventButton: one choice of an event dialog. It may ask for gold, an item, a carving or a filled
// candy pail first; then it rolls one of its outcomes by weight among those available, shows its
// text, and applies its actions when the dialog closes (or at once for an outcome that repeats).
// Items may also carry one while they ask the player to pick an item.
#include <memory>
#include <string>
#include <vector>

#include "dungeon/dungeon_spawner.h"
#include "heroes/character.h"
#include "items/item2.h"
#include "platform/core/coroutine.h"
#include "platform/ui/event_handlers.h"
#include "saves/meta_progress_records.h"

class DungeonEvent;
class GameManager;
class Player;
class RandomEventMaster;

class EventButton : public engine::Cloneable<EventButton>, public engine::IPointerClickHandler {
 public:
  enum class Requirements : int {
    none = 0, itemSacrifice = 1, goldCost = 2, itemSelect = 3, itemSelectNonForged = 4,
    carvingSelectNonForged = 5, pumpkinKing = 6, specificItemSacrifice = 7
  };

  struct EventButtonAction {
    /// Stored by number: never reorder.
    enum class Action : int {
      gainMaxHP = 0, getSpecificItems = 1, getCurse = 2, heal = 3, getGold = 4, spawnEnemyEncounter = 5,
      leaveLockedDoor = 6, openLockedDoor = 7, removeAllHazards = 8, newGame = 9, nextLevel = 10,
      getItemOfTypeAndRarity = 11, StartSpecialFight = 12, getRandomItems = 13, repeatWithFlavorText = 14,
      allowReopen = 15, getSameTypeBetterRarity = 16, getDifferentItemSameRarity = 17, upgradeItem = 18,
      winRun = 19, addNewModifier = 20, getItemOfSameSize = 21, increaseCost = 22, upgradeMana = 23,
      DestroySelectedItem = 24, AddEventNextFloor = 25, SpecialEffectViaScript = 26, AddForgeSlots = 27,
      healAllPets = 28, SpawnItemNewIfPossible = 29, copyARandomItem = 30, SetMetaProgressMarkerBoolean = 31,
      SetMetaProgressMarkerValue = 32, DestroyAllCurrentItems = 33
    };

    Action action = Action::gainMaxHP;
    int value = 0;
    Item2::ItemTypes itemTypes;
    std::vector<Item2::Rarity> itemRarities;
    std::vector<std::shared_ptr<Item2::Modifier>> modifier;
    std::vector<DungeonSpawner::DungeonEventSpawn> dungeonEventSpawn;
    std::vector<engine::Ref<engine::GameObject>> items;
    bool allowNonStandardItems = false;
    MetaProgressRecords::MetaProgressMarker metaProgressMarker = MetaProgressRecords::MetaProgressMarker::none;
  };

  struct PossibleOutcome {
    /// All must hold; empty always does.
    std::vector<MetaProgressRecords::MetaProgressCondition> conditions;
    std::vector<EventButtonAction> eventButtonActions;
    /// The weight of the roll; below 2 it counts as 1.
    int probability = 100;
    std::string flavorText;
    /// The speaker's lines after the outcome, looked up when it is applied.
    std::vector<std::string> npcConversationText;
  };

  /// What the two rarity actions may give instead for a relic.
  engine::Ref<engine::GameObject> specialItemToSpawn;
  /// Outcomes that give specific items are available only when all of them may be found.
  bool onlyGiveValidItems = false;
  /// The dialog always offers it.
  bool alwaysOn = false;
  /// The label key; the dialog fills in the event key + "b" + position when it is this short.
  std::string overrideButtonTextKey;
  /// Empty or holding `Any`: every hero.
  std::vector<Character::CharacterName> validForCharacters;
  Requirements requirement = Requirements::none;
  int requiredGold = 0;
  /// The authored price, remembered before a surcharge; -1 until then.
  int startingGold = -1;
  Item2::ItemTypes requiredItemType;
  std::vector<Item2::Rarity> requiredRarities;
  /// The item the player chose, and whether the event took it.
  bool sacrificeAccepted = false;
  engine::Ref<Item2> sacrificedItem;
  /// The item template a specific sacrifice asks for.
  engine::Ref<engine::GameObject> requiredItem;
  /// The player may leave the choice without picking.
  bool skippable = true;
  std::vector<PossibleOutcome> possibleOutcomes;
  engine::Ref<GameManager> gameManager;
  engine::Ref<Player> player;
  /// The dialog above the button, if any.
  engine::Ref<RandomEventMaster> randomEventMaster;
  /// The rolled outcome (an index into `possibleOutcomes`) and its number among the available, from 1.
  int chosenOutCome = -1;
  int chosenOutComeNumber = 0;
  /// The roll has started.
  bool played = false;

  /// What an outcome weighs in the roll: weights below 2 count as 1.
  [[nodiscard]] static int Weight(int probability) noexcept;
  /// The outcome a draw in [0, the sum of the weights) picks among those probabilities; -1 past them.
  [[nodiscard]] static int Pick(const std::vector<int>& probabilities, int draw);

  void ButtonPress();
  void OnPointerClick(engine::PointerEventData& eventData) override;
  /// Tests the gold, then starts the requirement.
  void PayCosts();
  /// Rolls and presents an outcome.
  engine::Coroutine PerfromEffect();
  /// Applies the rolled outcome to the event (none for a button without dialog).
  void FullEffect(DungeonEvent* event);
  /// Shows the dialog's buttons again after a moment.
  engine::Coroutine ShowButtons();
  /// The value "/x" (0) and "/y" (1) stand for in the label; -1 when no outcome has one.
  [[nodiscard]] int GetModifierValue(int m) const;
  void SetItemType(Item2::ItemType type);
  /// The outcome rolled, or none.
  [[nodiscard]] const PossibleOutcome* ChosenOutcome() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  /// The outcomes available now, by index.
  [[nodiscard]] std::vector<int> AvailableOutcomes() const;
  [[nodiscard]] std::string OutcomeText() const;
  /// The speaker's lines for the rolled outcome.
  [[nodiscard]] std::vector<std::string> NpcLines() const;
  /// Does one action; false when the effect ends there.
  bool Perform(const EventButtonAction& action, DungeonEvent* event);
};
