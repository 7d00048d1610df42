// Serialisers of the town's components: the structures with their prices, reach and bonuses, the
// building launchers, chests and podium with the items they hold, the interactables, the shop
// keeper's wares, the townspeople's spawners and destinations, the depth sorter, the bridges'
// water and the area shown while a structure is placed.
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/ambient_decorations.h"
#include "run/missions.h"
#include "saves/serializers/run_type_records.h"
#include "saves/serializers/serializer_groups.h"
#include "town/overworld_building_interface_launcher.h"
#include "town/overworld_chest.h"
#include "town/overworld_podium.h"
#include "town/overworld_structure.h"
#include "town/overworld_z_positioner.h"
#include "town/town_tiles.h"
#include "town_people/circle_renderer.h"
#include "town_people/disable_water_tile.h"
#include "town_people/overworld_interactable.h"
#include "town_people/overworld_npc_destination.h"
#include "town_people/overworld_npc_spawner.h"
#include "town_people/overworld_shop_keeper.h"

// `StructureFields` hands over the structure's `modifiers`, whose elements are written in this
// form. The specialisation stands ahead of the code that uses it, because C++ requires it to be
// declared before the template would be instantiated for the type.
template <>
struct engine::SaveFieldsOf<Overworld_Structure::Modifier> {
  // One list serves both directions: `fields` either takes the member's value or fills it in,
  // which is why the object is passed by non-const reference.
  template <class F>
  static void Fields(Overworld_Structure::Modifier& modifier, F& fields) {
    // The quoted name is the key the value is stored under. Renaming the member in C++ is harmless
    // as long as the string stays the same.
    fields("originName", modifier.originName);
    fields("applyToSelf", modifier.applyToSelf);
    fields("connectionType", modifier.connectionType);
    fields("structureTypes", modifier.structureTypes);
    fields("tagTypes", modifier.tagTypes);
    fields("efficiencyBonus", modifier.efficiencyBonus);
  }
};

/// An action by its key: what it does is wired to the object's own use when it starts.
template <>
struct engine::SaveFieldsOf<Overworld_Interactable::interactable_Action> {
  template <class F>
  static void Fields(Overworld_Interactable::interactable_Action& action, F& fields) {
    // The key is the whole record. After loading, an action carries its key and nothing else from
    // the save.
    fields("key", action.key);
  }
};

// One ware on the shop keeper's list, used through `shopItems` in `ShopKeeperFields`. Item and
// mission are both written for each ware, whichever of them it offers.
template <>
struct engine::SaveFieldsOf<Overworld_ShopKeeper::ShopItem> {
  template <class F>
  static void Fields(Overworld_ShopKeeper::ShopItem& ware, F& fields) {
    fields("item", ware.item);
    fields("mission", ware.mission);
    fields("cost", ware.cost);
    fields("unlockMarker", ware.unlockMarker);
  }
};

namespace serializers {
namespace {

// Covers the members named here and no others: a member added to the structure is not stored until
// it gets a line of its own. `costs` and `modifiers` are handed over whole, and the form of their
// elements is set by the element types.
struct StructureFields {
  template <class F>
  static void Fields(Overworld_Structure& structure, F& fields) {
    fields("spacesForExpansion", structure.spacesForExpansion);
    fields("tagsForExpansion", structure.tagsForExpansion);
    fields("gridCollider", structure.gridCollider);
    fields("overworldBlankSquarePrefab", structure.overworldBlankSquarePrefab);
    fields("necessaryPopulationToDestroy", structure.necessaryPopulationToDestroy);
    fields("sfxNameOnPlacement", structure.sfxNameOnPlacement);
    fields("resourcesToAddEachRun", structure.resourcesToAddEachRun);
    fields("isDraggable", structure.isDraggable);
    fields("collider2Ds", structure.collider2Ds);
    fields("startingEfficiency", structure.startingEfficiency);
    fields("oneOfAKind", structure.oneOfAKind);
    fields("costs", structure.costs);
    fields("category", structure.category);
    fields("structureTypes", structure.structureTypes);
    // Each modifier goes through the `Modifier` record above, with its origin name, reach and
    // bonus.
    fields("modifiers", structure.modifiers);
    fields("structureLayer", structure.structureLayer);
    fields("gridSize", structure.gridSize);
    fields("populationPrefab", structure.populationPrefab);
    fields("populationAdd", structure.populationAdd);
    fields("itemDestroyParticlePrefab", structure.itemDestroyParticlePrefab);
  }
};

// Keeps the items held behind the building along with the prefab of its interface. The key
// `storedItems` is also used by `ChestFields`, but each list is registered for its own component
// type.
struct LauncherFields {
  template <class F>
  static void Fields(Overworld_BuildingInterfaceLauncher& launcher, F& fields) {
    fields("buildingInterfacePrefab", launcher.buildingInterfacePrefab);
    fields("storedItems", launcher.storedItems);
    fields("exclamation", launcher.exclamation);
    fields("interactionRadius", launcher.interactionRadius);
  }
};

// The two pictures are stored by authored name, not by content. When the stored name is empty or
// no picture has it, the sprite the chest already has stays in place, so a chest should have its
// pictures before its fields are read.
struct ChestFields {
  template <class F>
  static void Fields(Overworld_Chest& chest, F& fields) {
    SpriteByName("openSprite", chest.openSprite, fields);
    SpriteByName("closedSprite", chest.closedSprite, fields);
    fields("storedItems", chest.storedItems);
  }
};

// The actions are written through the `interactable_Action` record above, so a loaded list has the
// right keys in the right places but relies on the start-up wiring for what they do.
struct InteractableFields {
  template <class F>
  static void Fields(Overworld_Interactable& interactable, F& fields) {
    fields("key", interactable.key);
    fields("interactable_Actions", interactable.interactable_Actions);
    fields("interactionRadius", interactable.interactionRadius);
  }
};

// `itemSprite` goes to `fields` directly and not through `SpriteByName` as the chest's pictures
// do, so its own type decides how it is stored.
struct PodiumFields {
  template <class F>
  static void Fields(Overworld_Podium& podium, F& fields) {
    fields("itemSprite", podium.itemSprite);
    fields("interactionRadius", podium.interactionRadius);
  }
};

// The wares are saved with the keeper, including cost and unlock marker, so a loaded keeper gets
// its list from the save through the `ShopItem` record above.
struct ShopKeeperFields {
  template <class F>
  static void Fields(Overworld_ShopKeeper& keeper, F& fields) {
    fields("shopAtlasPrefab", keeper.shopAtlasPrefab);
    fields("shopItems", keeper.shopItems);
  }
};

// Holds the two settings listed here; other state of the spawner is not written by this list.
struct SpawnerFields {
  template <class F>
  static void Fields(Overworld_NPC_Spawner& spawner, F& fields) {
    fields("spawnGenericNPCs", spawner.spawnGenericNPCs);
    fields("timeToSpawn", spawner.timeToSpawn);
  }
};

// The type's name has a capital V in `OVerworld`. The registration below repeats that spelling in
// its string.
struct DestinationFields {
  template <class F>
  static void Fields(OVerworld_NPCDestination& destination, F& fields) {
    fields("actionHere", destination.actionHere);
    fields("radius", destination.radius);
  }
};

// The one stored value is the base that belongs to the object.
struct ZPositionerFields {
  template <class F>
  static void Fields(Overworld_Z_Positioner& positioner, F& fields) {
    fields("baseOfObject", positioner.baseOfObject);
  }
};

/// The area's water kind is a town tile, kept by its name.
struct CircleRendererFields {
  // `fields.Property` is used for the tile because the stored value, a string, differs from the
  // member, a pointer to a tile. The first function makes the string for saving and the second
  // turns it back into a tile on loading.
  template <class F>
  static void Fields(CircleRenderer& circle, F& fields) {
    fields("squarePrefab", circle.squarePrefab);
    fields("col", circle.col);
    // No tile is written as an empty string.
    fields.Property(
        "waterTile", [&] { return circle.waterTile ? circle.waterTile->name : std::string(); },
        [&](const std::string& name) {
          // The pointer is replaced only when the lookup finds a tile. For a name it does not
          // know, the circle keeps the tile it had before.
          if (auto tile = TownTiles::Get(name)) circle.waterTile = std::move(tile);
        });
  }
};

// Stores the collider of the bridge and nothing else.
struct DisableWaterTileFields {
  template <class F>
  static void Fields(DisableWaterTile& bridge, F& fields) {
    fields("bridgeCollider", bridge.bridgeCollider);
  }
};

}  // namespace

// Ties each component type to its field list and to the name it is registered under. A new town
// component needs a field list above and a line here.
void RegisterTownSerializers() {
  using engine::SaveComponents::RegisterWith;
  // The strings are independent of the C++ names although they match them now, so renaming a class
  // does not call for a new string.
  RegisterWith<Overworld_Structure, StructureFields>("Overworld_Structure");
  RegisterWith<Overworld_BuildingInterfaceLauncher, LauncherFields>("Overworld_BuildingInterfaceLauncher");
  RegisterWith<Overworld_Chest, ChestFields>("Overworld_Chest");
  RegisterWith<Overworld_Interactable, InteractableFields>("Overworld_Interactable");
  RegisterWith<Overworld_Podium, PodiumFields>("Overworld_Podium");
  RegisterWith<Overworld_ShopKeeper, ShopKeeperFields>("Overworld_ShopKeeper");
  RegisterWith<Overworld_NPC_Spawner, SpawnerFields>("Overworld_NPC_Spawner");
  RegisterWith<OVerworld_NPCDestination, DestinationFields>("OVerworld_NPCDestination");
  RegisterWith<Overworld_Z_Positioner, ZPositionerFields>("Overworld_Z_Positioner");
  RegisterWith<CircleRenderer, CircleRendererFields>("CircleRenderer");
  RegisterWith<DisableWaterTile, DisableWaterTileFields>("DisableWaterTile");
  // `NoFields` has an empty `Fields`, so the component is known to the registry without any
  // property being written or read.
  RegisterWith<FlowerWobble, NoFields>("FlowerWobble");
}

}  // namespace serializers
