#pragma once
// The save format of the floor spawner's dungeon properties: the run facts kept across floors
// (the chosen boss, an event promised for a later floor, the scavenger's order), each with the
// event it may promise and that event's story conditions. Templates are kept by name.
#include "dungeon/dungeon_spawner.h"
#include "platform/savestore/save_value.h"
#include "saves/meta_progress_records.h"

template <>
struct engine::SaveFieldsOf<MetaProgressRecords::MetaProgressCondition> {
  template <class F>
  static void Fields(MetaProgressRecords::MetaProgressCondition& condition, F& fields) {
    fields("type", condition.type);
    fields("storyModeOnly", condition.storyModeOnly);
    fields("marker", condition.marker);
    fields("isTrue", condition.isTrue);
    fields("greaterThanOrEqualToValue", condition.greaterThanOrEqualToValue);
  }
};

template <>
struct engine::SaveFieldsOf<DungeonSpawner::DungeonEventSpawn> {
  template <class F>
  static void Fields(DungeonSpawner::DungeonEventSpawn& spawn, F& fields) {
    fields("validForCharacters", spawn.validForCharacters);
    fields("eventType", spawn.eventType);
    fields("prefabList", spawn.prefabList);
    fields("type", spawn.type);
    fields("num", spawn.num);
    fields("repeatLoopsOnly", spawn.repeatLoopsOnly);
    fields("ignoreOnLastFloor", spawn.ignoreOnLastFloor);
    fields("storyModeOnly", spawn.storyModeOnly);
    fields("requiredRunProperties", spawn.requiredRunProperties);
    fields("disablingRunProperties", spawn.disablingRunProperties);
    fields("storyModeConditions", spawn.storyModeConditions);
  }
};

template <>
struct engine::SaveFieldsOf<DungeonSpawner::DungeonProperty> {
  template <class F>
  static void Fields(DungeonSpawner::DungeonProperty& property, F& fields) {
    fields("type", property.type);
    fields("length", property.length);
    fields("value", property.value);
    fields("prefabToSpawn", property.prefabToSpawn);
    fields("dungeonEventSpawn1", property.dungeonEventSpawn1);
    fields("itemType", property.itemType);
    fields("text", property.text);
  }
};
