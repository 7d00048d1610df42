/*
 * Each specialisation of EnumNames pairs one enumeration with a compile-time array of spellings,
 * and a name's position in its array is the value it stands for, so "Treasure" is 2. No code runs
 * here; readers look the arrays up through the enumeration's type. Names must therefore be added,
 * removed or moved together with their enumerators, since nothing here ties a name to its
 * enumerator except position.
 */
#pragma once
// The names of the town's enumerations in value order, as the town's content writes them. Keep
// in step with overworld_structure.h, overworld_resource_manager.h and grid_object.h.
#include <array>
#include <string_view>

#include "backpack/grid_object.h"
#include "heroes/authored_enum.h"
#include "town/overworld_resource_manager.h"
#include "town/overworld_structure.h"

template <>
struct EnumNames<Overworld_ResourceManager::ResourceType> {
  static constexpr std::array<std::string_view, 4> names{"Food", "BuildingMaterial", "Treasure", "Population"};
};

template <>
struct EnumNames<Overworld_Structure::StructureType> {
  // The length is written out, so an extra name fails to compile. A missing one still compiles:
  // the later names shift down by one and the last entry is empty.
  static constexpr std::array<std::string_view, 13> names{
      "Any",      "Undefined", "Building", "Residential",    "Commercial", "Workshop",  "Religious",
      "Decoration", "Natural", "Military", "BridgeAndWater", "Agrarian",   "Researcher"};
};

template <>
struct EnumNames<Overworld_Structure::PlacementCondition> {
  static constexpr std::array<std::string_view, 2> names{"None", "MustBeNearEdge"};
};

template <>
struct EnumNames<Overworld_Structure::StructureLayer> {
  static constexpr std::array<std::string_view, 3> names{"Ground", "Tilemap", "Bridge"};
};

template <>
struct EnumNames<Overworld_Structure::GridSize> {
  static constexpr std::array<std::string_view, 2> names{"FullTile", "HalfTile"};
};

template <>
struct EnumNames<Overworld_Structure::BuildingCategory> {
  static constexpr std::array<std::string_view, 5> names{"Building", "Tile", "Decoration", "Decoration2", "Decoration3"};
};

template <>
struct EnumNames<Overworld_Structure::Modifier::ConnectionType> {
  static constexpr std::array<std::string_view, 3> names{"Nearby", "NearbyConnected", "connectedViaPath"};
};

template <>
struct EnumNames<GridObject::Type> {
  static constexpr std::array<std::string_view, 3> names{"item", "grid", "neither"};
};

template <>
struct EnumNames<GridObject::Tag> {
  // "Boundry" follows the spelling of the enumerator GridObject::Tag::Boundry, so the two can be
  // matched by eye.
  static constexpr std::array<std::string_view, 12> names{"none", "any",      "path",     "brick",      "stone",      "farm",
                                                          "water", "entrance", "blocksPath", "Boundry", "decoration", "bridge"};
};
