/*
 * Turns four extra keys of the town's templates into components on the object that carries them.
 * AddTownReaders enters one function for each key in the template reader's table. Each function
 * adds its component, fills it from the JSON value and ends with Done, so that unknown keys are
 * refused.
 */
#include "town_people/town_people_template_readers.h"

#include <array>
#include <string_view>

#include "core/input_handler.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "platform/core/game_object.h"
#include "town_people/build_npcs_ui_list.h"
#include "town_people/npc_phase_names.h"
#include "town_people/overworld_interactable.h"
#include "town_people/overworld_npc_destination.h"
#include "town_people/overworld_npc_spawner.h"

template <>
struct EnumNames<InputHandler::Key> {
  // A name's position is its enum value, so the order must follow InputHandler::Key: "A" is 0 and
  // "None" is 14.
  static constexpr std::array<std::string_view, 15> names{
      "A",    "B",    "X",    "Y",     "LeftBumper", "RightBumper", "LeftTrigger", "RightTrigger",
      "Up",   "Down", "Left", "Right", "Start",      "Select",      "None"};
};

namespace TownPeopleTemplates {
namespace {

using engine::GameObject;
using engine::OrderedJson;
using Fields = authored::Fields;

void ReadSpawner(GameObject& object, const OrderedJson& value, GameObject&) {
  Fields fields(value);
  auto* spawner = object.AddComponent<Overworld_NPC_Spawner>();
  fields.Read("spawnGenericNPCs", spawner->spawnGenericNPCs);
  fields.Read("timeToSpawn", spawner->timeToSpawn);
  fields.Done();
  // Must follow the read: the running timer starts from the authored interval, so with timeToSpawn
  // at 10 it begins at 10 and not at the component's default.
  spawner->currentTimeToSpawn = spawner->timeToSpawn;
}

void ReadDestination(GameObject& object, const OrderedJson& value, GameObject&) {
  Fields fields(value);
  auto* spot = object.AddComponent<OVerworld_NPCDestination>();
  fields.Read("actionHere", spot->actionHere);
  fields.Read("radius", spot->radius);
  fields.Done();
}

// Only the key is authored for an action. Each entry is checked by its own Done, so a stray key
// inside one is refused as well.
void ReadInteractable(GameObject& object, const OrderedJson& value, GameObject&) {
  Fields fields(value);
  auto* interactable = object.AddComponent<Overworld_Interactable>();
  fields.With("actions", [&](const OrderedJson& list) {
    Fields::Each(list, [&](const OrderedJson& entry, size_t) {
      Fields action(entry);
      Overworld_Interactable::interactable_Action made;
      action.Read("key", made.key);
      action.Done();
      interactable->interactable_Actions.push_back(made);
    });
  });
  fields.Done();
}

// The one reader here that uses the root: "parent" is a path resolved from the template's root,
// not from the object carrying the key.
void ReadList(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* list = object.AddComponent<BuildNPCsUIList>();
  fields.With("parent", [&](const OrderedJson& v) { list->parent = &engine::UiTemplateReader::Find(root, v.get<std::string>()).transform(); });
  fields.With("npcUIStandInPrefab", [&](const OrderedJson& v) { list->npcUIStandInPrefab = authored::TemplateNamed(v.get<std::string>()); });
  fields.Done();
}

}  // namespace

// Assigning replaces a reader already held under the same key, so calling this again leaves one
// entry for each key.
void AddTownReaders(engine::UiTemplateReader::Readers& readers) {
  readers.extraKeys.insert_or_assign("npcSpawner", ReadSpawner);
  readers.extraKeys.insert_or_assign("npcDestination", ReadDestination);
  readers.extraKeys.insert_or_assign("interactable", ReadInteractable);
  readers.extraKeys.insert_or_assign("npcList", ReadList);
}

}  // namespace TownPeopleTemplates
