// Event outcome actions on the hero, fights and the run's course.
#include <algorithm>

#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_event_special.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/enemy_encounter2.h"
#include "dungeon/event_actions.h"
#include "dungeon/event_npc.h"
#include "dungeon/random_event_master.h"
#include "heroes/pet_item2.h"
#include "heroes/zodo.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "run/curse_manager.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace EventActions {
namespace {

using Property = DungeonEvent::EventProperty::Type;

bool HasType(const Item2& item, Item2::ItemType type) { return std::ranges::find(item.itemType, type) != item.itemType.end(); }

// Null without a hero or without stats, so each caller tests the result before using it.
Status* HeroStatus() { return Player::main ? Player::main->stats.get() : nullptr; }

engine::Transform* HeroParent() { return Player::main ? Player::main->transform().parent() : nullptr; }

// The place depends on the enemy as well as its index, so the enemy must exist before it can be
// positioned.
void PutAtFightPosition(engine::GameObject& enemy, size_t i) { enemy.transform().SetLocalPosition(DungeonEvent::FightPosition(i, enemy)); }

/// The fight begins: combat, the hero's walk into the room, and the speaker steps away.
void StartTheFight(EventButton& button) {
  // Both callers place their enemies before coming here, so combat starts with them standing. The
  // speaker is destroyed last; anything needed from it, such as its position, has to be read
  // before this call.
  if (GameFlowManager::main) GameFlowManager::main->StartCombat();
  if (DungeonPlayer::main) DungeonPlayer::main->StartCoroutine(DungeonPlayer::main->WalkIntoEvent());
  const RandomEventMaster* dialog = button.randomEventMaster.get();
  if (dialog && dialog->npc) engine::Destroy(&dialog->npc->gameObject());
}

}  // namespace

void GainMaxHP(const Context& context) {
  Status* status = HeroStatus();
  if (!status) return;
  // The maximum goes up before the healing, so the added health has room: a hero at 40 of 40 with
  // a value of 5 gets a maximum of 45 and then 5 health.
  status->SetMaxHP(status->maxHealth + context.action.value);
  status->ChangeHealth(context.action.value, nullptr, false);
}

void Heal(const Context& context) {
  if (Status* status = HeroStatus()) status->ChangeHealth(context.action.value, nullptr, false);
}

void GetGold(const Context& context) {
  if (GameManager::main) GameManager::main->ChangeGold(context.action.value);
}

// The enemies come from a group the spawner picks. Without a spawner or a group it returns early,
// and no fight starts.
void SpawnEnemyEncounter(const Context& context) {
  if (!DungeonSpawner::main) return;
  const DungeonSpawner::EnemyEncounter group = DungeonSpawner::main->GetEnemyEncounter(false);
  if (!group) return;
  size_t i = 0;
  for (const engine::Ref<engine::GameObject>& enemy : group->enemiesInGroup) {
    if (!enemy) continue;
    engine::GameObject* made = engine::Instantiate(*enemy, HeroParent());
    // The index moves on only for enemies that exist, so an empty reference leaves no gap: A,
    // none, B stand at positions 0 and 1.
    PutAtFightPosition(*made, i++);
  }
  StartTheFight(context.button);
}

// The enemies come from the action's own items, not from the spawner. They are created where the
// speaker stands, or at the origin without one, and then set to their fight positions.
void StartSpecialFight(const Context& context) {
  const RandomEventMaster* dialog = context.button.randomEventMaster.get();
  const engine::Vector3 at = dialog && dialog->npc ? dialog->npc->transform().position() : engine::Vector3{};
  size_t i = 0;
  for (const engine::Ref<engine::GameObject>& enemy : context.action.items) {
    if (!enemy) continue;
    engine::GameObject* made = engine::Instantiate(*enemy, at, 0, HeroParent());
    PutAtFightPosition(*made, i++);
  }
  StartTheFight(context.button);
}

void LeaveLockedDoor(const Context& context) {
  // With the finished mark gone, the event no longer counts as done, so the door stays on the map
  // as an open matter.
  if (context.event) context.event->RemoveEventProperty(Property::finished);
  if (DungeonPlayer* hero = DungeonPlayer::main) {
    // Stops the walk under way before starting a new one. In the other order the new search would
    // be stopped too.
    hero->StopAllCoroutines();
    hero->StartCoroutine(hero->FindWay());
  }
}

void OpenLockedDoor(const Context& context) {
  // The door is opened by removing its whole event object; a button without an event does nothing.
  if (context.event) engine::Destroy(&context.event->gameObject());
}

void RemoveAllHazards(const Context&) {
  if (CurseManager::Instance) CurseManager::Instance->RemoveAllCurses();
}

/// The run ends and the game returns to the title, an iron-man run saved first.
void NewGame(const Context&) { GameManager::QuitGame(true); }

void NextLevel(const Context&) {
  GameManager* run = GameManager::main;
  if (!run) return;
  // The transition counts the floor up again: the run goes back to the first zone's intro floor.
  --run->floor;
  run->StartCoroutine(run->NextLevel(-1));
}

// Takes back what marks the dialog as used: the played flags of the buttons from this one down,
// the event's finished property and the dialog's chosen button. The speaker is then told it may
// open again.
void AllowReopen(const Context& context) {
  EventButton& button = context.button;
  // Runs on the game manager, so the coroutine doesn't depend on the button's own object to keep
  // going.
  if (GameManager::main) GameManager::main->StartCoroutine(button.ShowButtons());
  for (EventButton* below : button.gameObject().GetComponentsInChildren<EventButton>(true)) below->played = false;
  if (context.event) context.event->RemoveEventProperty(Property::finished);
  if (RandomEventMaster* dialog = button.randomEventMaster.get()) {
    dialog->chosenButton = {};
    dialog->finished = true;
    if (dialog->npc) dialog->npc->AllowReOpen();
  }
}

void IncreaseCost(const Context& context) {
  // Only records the property with its value on the event; no price is changed here.
  if (context.event) context.event->AddEventProperty(Property::increaseCost, context.action.value);
}

void AddEventNextFloor(const Context& context) {
  if (!DungeonSpawner::main || context.action.dungeonEventSpawn.empty()) return;
  // A copy, so the default below doesn't alter the authored action. Only the first authored spawn
  // is used.
  DungeonSpawner::DungeonEventSpawn spawn = context.action.dungeonEventSpawn.front();
  // A count of (0, 0) is taken as not filled in and becomes (1, 1); any other pair is kept.
  if (spawn.num == engine::Vector2{0, 0}) spawn.num = {1, 1};
  DungeonSpawner::main->AddDungeonPropertyEvent(spawn, context.action.value);
}

// Hands over to a special component on the dialog's own object. A missing dialog and a missing
// component end the same way, with a log line and no effect.
void SpecialEffectViaScript(const Context& context) {
  const RandomEventMaster* dialog = context.button.randomEventMaster.get();
  if (auto* special = dialog ? dialog->GetComponent<DungeonEventSpecial>() : nullptr) {
    special->SpecialEffect();
  } else {
    engine::Debug::Log("You tried to call a special effect via a script but there isn't one");
  }
}

void HealAllPets(const Context&) { PetItem2::HealAllPets(); }

void SetMetaProgressMarker(const Context& context, bool withValue) {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) return;
  // The two calls are different overloads: one stores the action's value with the marker, the
  // other passes the marker alone and ignores the value.
  if (withValue) {
    meta->AddMetaProgressMarker(context.action.metaProgressMarker, context.action.value);
  } else {
    meta->AddMetaProgressMarker(context.action.metaProgressMarker);
  }
}

void DestroyAllCurrentItems(const Context&) {
  for (Item2* item : Item2::GetAllItems()) {
    if (!item || !item->itemMovement) continue;
    // Core items and pets survive; everything else that has a movement component is destroyed.
    if (HasType(*item, Item2::ItemType::Core) || HasType(*item, Item2::ItemType::Pet)) continue;
    item->itemMovement->DelayDestroy();
  }
  // Carvings are cleared separately through their hero, after the loop over the items.
  if (Zodo::main) Zodo::main->RemoveAllCarvings();
}

}  // namespace EventActions
