#pragma once
// The actions of an event outcome, by family: the hero and the run's course, items given, and
// what is done to the item the player chose. Each takes the button whose outcome runs, its event
// (none for a button without dialog) and the action's authored fields.
#include "dungeon/event_button.h"

class DungeonEvent;

namespace EventActions {

struct Context {
  EventButton& button;
  DungeonEvent* event;
  const EventButton::EventButtonAction& action;
};

// ---- the hero, fights and the run's course (event_actions_run.cpp) ----
void GainMaxHP(const Context& context);
void Heal(const Context& context);
void GetGold(const Context& context);
void SpawnEnemyEncounter(const Context& context);
void StartSpecialFight(const Context& context);
void LeaveLockedDoor(const Context& context);
void OpenLockedDoor(const Context& context);
void RemoveAllHazards(const Context& context);
void NewGame(const Context& context);
void NextLevel(const Context& context);
void AllowReopen(const Context& context);
void IncreaseCost(const Context& context);
void AddEventNextFloor(const Context& context);
void SpecialEffectViaScript(const Context& context);
void HealAllPets(const Context& context);
void SetMetaProgressMarker(const Context& context, bool withValue);
void DestroyAllCurrentItems(const Context& context);

// ---- items given (event_actions_items.cpp) ----
void GetSpecificItems(const Context& context);
void GetCurse(const Context& context);
void GetItemOfTypeAndRarity(const Context& context);
void GetRandomItems(const Context& context);
/// True when a new item was found: the outcome ends there.
bool SpawnItemNewIfPossible(const Context& context);
void CopyARandomItem(const Context& context);

// ---- the chosen item (event_actions_chosen_item.cpp) ----
/// Whether the button asks the player for an item, which these actions act on.
[[nodiscard]] bool ChoosesAnItem(const EventButton& button);
void GetSameTypeBetterRarity(const Context& context);
void GetDifferentItemSameRarity(const Context& context);
void UpgradeItem(const Context& context);
void AddNewModifier(const Context& context);
void GetItemOfSameSize(const Context& context);
void UpgradeMana(const Context& context);
void DestroySelectedItem(const Context& context);

}  // namespace EventActions
