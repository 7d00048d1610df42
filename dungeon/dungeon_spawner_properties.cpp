// DungeonSpawner: the dungeon properties, run facts kept across floors with a lifetime.
#include <algorithm>

#include "dungeon/dungeon_spawner.h"

using Property = DungeonSpawner::DungeonProperty;

namespace {

/// The first record of the kind, or none.
template <class Properties>
auto* First(Properties& properties, Property::Type type) {
  // The oldest record wins when a type occurs more than once. The pointer leads into the vector
  // and is valid only until records are added or removed; for a const list it is a const pointer.
  const auto it = std::ranges::find(properties, type, &Property::type);
  return it == properties.end() ? nullptr : &*it;
}

/// The first record of the kind, or a new `Perm` one holding `value`.
Property& FirstOrNew(std::vector<Property>& properties, Property::Type type, int value) {
  if (Property* found = First(properties, type)) return *found;
  Property& added = properties.emplace_back();
  added.type = type;
  added.value = value;
  return added;
}

}  // namespace

void DungeonSpawner::ClearPropertiesByLength(Property::Length length) {
  std::erase_if(dungeonProperties, [length](const Property& property) { return property.length == length; });
}

void DungeonSpawner::ClearPropertiesByType(Property::Type type) {
  // Removes every record of the type, duplicates included.
  std::erase_if(dungeonProperties, [type](const Property& property) { return property.type == type; });
}

// Appends without looking for an existing record. A second one of the same type stays hidden from
// the single-value getters, which read the first.
void DungeonSpawner::AddDungeonProperty(const Property& dungeonProperty) { dungeonProperties.push_back(dungeonProperty); }

void DungeonSpawner::AddDungeonProperty(Property::Type type, Property::Length length, int value,
                                        engine::Ref<engine::GameObject> prefabToSpawn, std::string text) {
  Property property;
  property.type = type;
  property.length = length;
  property.value = value;
  property.prefabToSpawn = std::move(prefabToSpawn);
  property.text = std::move(text);
  dungeonProperties.push_back(std::move(property));
}

// Always appends, so several events can wait at once, each with its own countdown in
// DeliverPendingEvents.
void DungeonSpawner::AddDungeonPropertyEvent(const DungeonEventSpawn& dungeonEventSpawn, int floorsToSpawn) {
  Property property;
  property.type = Property::Type::eventInFloors;
  property.value = floorsToSpawn;
  property.dungeonEventSpawn1 = dungeonEventSpawn;
  dungeonProperties.push_back(std::move(property));
}

// The pointers allow editing in place, but adding or clearing properties can leave them dangling,
// so they should not be stored.
std::vector<Property*> DungeonSpawner::GetAllDungeonPropertiesOfType(Property::Type type) {
  std::vector<Property*> found;
  for (Property& property : dungeonProperties) {
    if (property.type == type) found.push_back(&property);
  }
  return found;
}

void DungeonSpawner::SetDungeonPropertyValue(Property::Type type, int num) { FirstOrNew(dungeonProperties, type, num).value = num; }

void DungeonSpawner::AddDungeonPropertyValue(Property::Type type, int num) {
  // A missing record starts at num itself, not at the getter's -1: adding 3 twice gives 3, then 6.
  if (Property* property = First(dungeonProperties, type)) {
    property->value += num;
  } else {
    FirstOrNew(dungeonProperties, type, num);
  }
}

int DungeonSpawner::GetDungeonPropertyValue(Property::Type type) const {
  const Property* property = First(dungeonProperties, type);
  // A stored value of -1 looks the same to the caller as a missing record.
  return property ? property->value : -1;
}

void DungeonSpawner::SetDungeonPropertyString(Property::Type type, const std::string& text) {
  // A record created here has the value 0, so GetDungeonPropertyValue then returns 0 for the type
  // and no longer -1.
  FirstOrNew(dungeonProperties, type, 0).text = text;
}

std::string DungeonSpawner::GetDungeonPropertyString(Property::Type type) const {
  const Property* property = First(dungeonProperties, type);
  return property ? property->text : std::string();
}
