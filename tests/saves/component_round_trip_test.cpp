// Components of the bag's runes and of the town written to a file and read back: each case sets
// a component's stored properties, saves its object, spoils them and loads the object again.
#include <functional>
#include <ostream>

#include "core/pixel_art_sprites.h"
#include "frontend/sliding_rune.h"
#include "frontend/sliding_rune_button.h"
#include "platform/core/engine.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/savestore/save_object_tree.h"
#include "platform/savestore/save_store.h"
#include "presentation/ambient_decorations.h"
#include "saves/component_serializers.h"
#include "tests/saves/saves_fixture.h"
#include "town/overworld_building_interface_launcher.h"
#include "town/overworld_chest.h"
#include "town/overworld_podium.h"
#include "town/overworld_structure.h"
#include "town/overworld_z_positioner.h"
#include "town/town_tiles.h"
#include "town_people/circle_renderer.h"
#include "town_people/disable_water_tile.h"
#include "town_people/overworld_interactable.h"
#include "town_people/overworld_npc.h"
#include "town_people/overworld_npc_destination.h"
#include "town_people/overworld_npc_spawner.h"
#include "town_people/overworld_shop_keeper.h"

namespace saves_test {
namespace {

namespace SaveStore = engine::SaveStore;
// No encryption, because the test searches the written text for the component's name. The save,
// the raw read and the load all use these settings, so they reach the same file.
const engine::SaveSettings kPlain("componentRoundTrip.sav", engine::SaveLocation::File, engine::SaveEncryption::None);
using Resource = Overworld_ResourceManager::Resource;
using ResourceType = Overworld_ResourceManager::ResourceType;

/// One component's case: what it holds before the save, the same properties spoilt, and what
/// the load must give back; all three handed the saved object.
struct RoundTrip {
  // Serves three times: as the name of the saved object, as the quoted text looked for in the
  // file, and as the last part of the test's name. GoogleTest takes only letters, digits and
  // underscores there, and no two cases may share a name.
  const char* component;
  // Runs first, on a new object. It adds the component through Of and creates the children and
  // templates the properties point to, so that they exist before the save.
  std::function<void(engine::GameObject&)> fill;
  // Moves the filled properties away from their saved values. A property left as it was would pass
  // its check even if the load did nothing.
  std::function<void(engine::GameObject&)> spoil;
  // Runs after the load. An ASSERT in here leaves only this function, so it guards the lines below
  // it in the same lambda.
  std::function<void(engine::GameObject&)> check;
};

// GoogleTest prints a parameter with this operator when it reports a case; without it the message
// would show the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RoundTrip& c) { return out << c.component; }

// Finds the component or adds it, so fill creates it and spoil and check reach the same one. A
// component lost in the load would be added here afresh, so only the compared values can show the
// loss. That is why the FlowerWobble case, which has no values, checks with GetComponent instead.
template <class T>
T& Of(engine::GameObject& object) {
  T* component = object.GetComponent<T>();
  if (!component) component = object.AddComponent<T>();
  return *component;
}

// Finds the child by name and creates it under the object if there is none. Fill's call with "Up"
// makes the child and check's call with "Up" finds it again, which lets the two be compared by
// address.
engine::GameObject& Child(engine::GameObject& object, const char* name) {
  engine::Transform* found = object.transform().Find(name);
  return found ? found->gameObject() : *engine::GameObject::Create(name, &object.transform());
}

// Asks the registry first, so that repeated calls with one name give one object. A second template
// made by check would have another address, and the comparison would fail.
engine::GameObject* Template(const char* name) {
  engine::GameObject* made = engine::Engine::current().templates().Find(name);
  return made ? made : engine::Templates::Create(name);
}

// The table is built during static initialisation, but the calls for templates, tiles and pictures
// sit inside the lambdas and run only within a test's body, after the fixture is constructed.
// Moving such a call out of its lambda would run it before main.
const RoundTrip kCases[] = {
    {"SlidingRune",
     [](engine::GameObject& o) { Of<SlidingRune>(o).slidingButtons = {&Child(o, "Up"), &Child(o, "Down")}; },
     [](engine::GameObject& o) { Of<SlidingRune>(o).slidingButtons.clear(); },
     [](engine::GameObject& o) {
       const auto& arrows = Of<SlidingRune>(o).slidingButtons;
       // Ends the check if the list came back with another length, as the indexing below would
       // otherwise read past its end. The two lines after it also fix the order: "Up" first, then
       // "Down".
       ASSERT_EQ(arrows.size(), 2u);
       EXPECT_EQ(arrows[0].get(), &Child(o, "Up"));
       EXPECT_EQ(arrows[1].get(), &Child(o, "Down"));
     }},
    {"SlidingRuneButton", [](engine::GameObject& o) { Of<SlidingRuneButton>(o).direction = {0, -1}; },
     [](engine::GameObject& o) { Of<SlidingRuneButton>(o).direction = {}; },
     [](engine::GameObject& o) { EXPECT_EQ(Of<SlidingRuneButton>(o).direction, (engine::Vector2{0, -1})); }},
    {"CircleRenderer",
     [](engine::GameObject& o) {
       auto& circle = Of<CircleRenderer>(o);
       circle.squarePrefab = Template("Area Square");
       // The collider sits on a child, so the reference leads from the saved object to a component
       // further down its tree.
       circle.col = Child(o, "Reach").AddComponent<engine::CircleCollider2D>();
       circle.waterTile = TownTiles::Get("Water");
       // A missing tile must stop the case: null saved, null loaded and null looked up again would
       // all agree, and the tile's check would pass without testing anything. The ASSERT leaves
       // only this lambda; the test body then looks for the failure itself.
       ASSERT_TRUE(circle.waterTile) << "the town's water";
     },
     [](engine::GameObject& o) {
       auto& circle = Of<CircleRenderer>(o);
       // Only the references are cleared. The template, the child "Reach" and its collider stay
       // alive, so the load has something to link back to.
       circle.squarePrefab = nullptr;
       circle.col = nullptr;
       circle.waterTile = nullptr;
     },
     [](engine::GameObject& o) {
       auto& circle = Of<CircleRenderer>(o);
       EXPECT_EQ(circle.squarePrefab.get(), Template("Area Square"));
       // Compares addresses, so a collider with equal settings on some other object would not do.
       EXPECT_EQ(circle.col.get(), Child(o, "Reach").GetComponent<engine::CircleCollider2D>());
       EXPECT_EQ(circle.waterTile, TownTiles::Get("Water")) << "a tile by its name";
     }},
    // Stored without properties: the flower's animator is its object's own.
    {"FlowerWobble", [](engine::GameObject& o) { Of<FlowerWobble>(o); }, [](engine::GameObject&) {},
     [](engine::GameObject& o) { EXPECT_NE(o.GetComponent<FlowerWobble>(), nullptr); }},
    {"DisableWaterTile",
     [](engine::GameObject& o) { Of<DisableWaterTile>(o).bridgeCollider = Child(o, "Deck").AddComponent<engine::BoxCollider2D>(); },
     [](engine::GameObject& o) { Of<DisableWaterTile>(o).bridgeCollider = nullptr; },
     [](engine::GameObject& o) {
       // The child "Deck" and its collider outlive the spoiling, so the link must lead back to
       // that very component.
       EXPECT_EQ(Of<DisableWaterTile>(o).bridgeCollider.get(), Child(o, "Deck").GetComponent<engine::BoxCollider2D>());
     }},
    {"Overworld_Structure",
     [](engine::GameObject& o) {
       auto& structure = Of<Overworld_Structure>(o);
       structure.spacesForExpansion = 2;
       structure.tagsForExpansion = {GridObject::Tag::path};
       structure.sfxNameOnPlacement = "build";
       structure.costs = {Resource{ResourceType::BuildingMaterial, 20}};
       structure.category = Overworld_Structure::BuildingCategory::Decoration;
       structure.structureTypes = {Overworld_Structure::StructureType::Religious};
       // A record nested in the component's list, with an enum, a list of enums and a number of
       // its own, so the case also covers stored data one level down.
       Overworld_Structure::Modifier bonus;
       bonus.connectionType = Overworld_Structure::Modifier::ConnectionType::connectedViaPath;
       bonus.structureTypes = {Overworld_Structure::StructureType::Residential};
       bonus.efficiencyBonus = 10;
       structure.modifiers = {bonus};
       structure.populationAdd = 3;
       structure.populationPrefab = Template("Townsperson");
     },
     [](engine::GameObject& o) {
       auto& structure = Of<Overworld_Structure>(o);
       structure.spacesForExpansion = 0;
       structure.tagsForExpansion.clear();
       structure.sfxNameOnPlacement.clear();
       structure.costs.clear();
       // Set to another enumerator than the saved Decoration, since an enum has no empty state to
       // fall back to.
       structure.category = Overworld_Structure::BuildingCategory::Building;
       structure.structureTypes.clear();
       structure.modifiers.clear();
       structure.populationAdd = 0;
       structure.populationPrefab = nullptr;
     },
     [](engine::GameObject& o) {
       auto& structure = Of<Overworld_Structure>(o);
       EXPECT_EQ(structure.spacesForExpansion, 2);
       EXPECT_EQ(structure.tagsForExpansion, std::vector<GridObject::Tag>{GridObject::Tag::path});
       EXPECT_EQ(structure.sfxNameOnPlacement, "build");
       EXPECT_EQ(structure.costs, (Overworld_ResourceManager::Resources{Resource{ResourceType::BuildingMaterial, 20}}));
       EXPECT_EQ(structure.category, Overworld_Structure::BuildingCategory::Decoration);
       EXPECT_EQ(structure.structureTypes, std::vector{Overworld_Structure::StructureType::Religious});
       // The three lines below index the first modifier, and spoil has emptied the list. If the
       // load brought none back, they would read outside it.
       ASSERT_EQ(structure.modifiers.size(), 1u);
       EXPECT_EQ(structure.modifiers[0].connectionType, Overworld_Structure::Modifier::ConnectionType::connectedViaPath);
       EXPECT_EQ(structure.modifiers[0].structureTypes, std::vector{Overworld_Structure::StructureType::Residential});
       EXPECT_FLOAT_EQ(structure.modifiers[0].efficiencyBonus, 10);
       EXPECT_EQ(structure.populationAdd, 3);
       EXPECT_EQ(structure.populationPrefab.get(), Template("Townsperson"));
     }},
    {"Overworld_BuildingInterfaceLauncher",
     [](engine::GameObject& o) {
       auto& launcher = Of<Overworld_BuildingInterfaceLauncher>(o);
       launcher.buildingInterfacePrefab = Template("Workshop Window");
       launcher.storedItems = {"Healing Moss", "Battle Horn"};
       launcher.exclamation = &Child(o, "Exclamation");
       launcher.interactionRadius = 2;
     },
     [](engine::GameObject& o) {
       auto& launcher = Of<Overworld_BuildingInterfaceLauncher>(o);
       // Both references are cleared in one chained assignment. One leads to a template and the
       // other to a child of the saved object, so the load has to restore two kinds of link.
       launcher.buildingInterfacePrefab = launcher.exclamation = nullptr;
       launcher.storedItems.clear();
       launcher.interactionRadius = 0;
     },
     [](engine::GameObject& o) {
       auto& launcher = Of<Overworld_BuildingInterfaceLauncher>(o);
       EXPECT_EQ(launcher.buildingInterfacePrefab.get(), Template("Workshop Window"));
       EXPECT_EQ(launcher.storedItems, (std::vector<std::string>{"Healing Moss", "Battle Horn"}));
       EXPECT_EQ(launcher.exclamation.get(), &Child(o, "Exclamation"));
       EXPECT_FLOAT_EQ(launcher.interactionRadius, 2);
     }},
    {"Overworld_Chest",
     [](engine::GameObject& o) {
       auto& chest = Of<Overworld_Chest>(o);
       chest.openSprite = PixelArtSprites::Get("run/Map Parchment");
       chest.storedItems = {"Battle Horn"};
     },
     [](engine::GameObject& o) {
       auto& chest = Of<Overworld_Chest>(o);
       chest.openSprite = nullptr;
       chest.storedItems.clear();
     },
     [](engine::GameObject& o) {
       auto& chest = Of<Overworld_Chest>(o);
       EXPECT_EQ(chest.openSprite, PixelArtSprites::Get("run/Map Parchment")) << "a picture by its name";
       // Fill never sets this picture, so an unset reference must come through the save and load
       // still null, beside one that is set.
       EXPECT_EQ(chest.closedSprite, nullptr);
       EXPECT_EQ(chest.storedItems, std::vector<std::string>{"Battle Horn"});
     }},
    {"Overworld_Interactable",
     [](engine::GameObject& o) {
       auto& interactable = Of<Overworld_Interactable>(o);
       interactable.key = InputHandler::Key::Y;
       // Two actions with different keys. The check reads the second one's key, X, so a list that
       // came back reversed, with A in that place, would fail.
       interactable.interactable_Actions = {{InputHandler::Key::A, {}, false}, {InputHandler::Key::X, {}, false}};
       interactable.interactionRadius = 1.5f;
     },
     [](engine::GameObject& o) {
       auto& interactable = Of<Overworld_Interactable>(o);
       interactable.key = InputHandler::Key::A;
       interactable.interactable_Actions.clear();
       interactable.interactionRadius = 0;
     },
     [](engine::GameObject& o) {
       auto& interactable = Of<Overworld_Interactable>(o);
       EXPECT_EQ(interactable.key, InputHandler::Key::Y);
       ASSERT_EQ(interactable.interactable_Actions.size(), 2u);
       EXPECT_EQ(interactable.interactable_Actions[1].key, InputHandler::Key::X);
       EXPECT_FLOAT_EQ(interactable.interactionRadius, 1.5f);
     }},
    {"Overworld_Podium",
     [](engine::GameObject& o) {
       auto& podium = Of<Overworld_Podium>(o);
       // The renderer is added to the child "Shown", not to the podium's own object, so check
       // looks for it there.
       podium.itemSprite = Child(o, "Shown").AddComponent<engine::SpriteRenderer>();
       podium.interactionRadius = 1.25f;
     },
     [](engine::GameObject& o) {
       auto& podium = Of<Overworld_Podium>(o);
       podium.itemSprite = nullptr;
       podium.interactionRadius = 0;
     },
     [](engine::GameObject& o) {
       auto& podium = Of<Overworld_Podium>(o);
       EXPECT_EQ(podium.itemSprite.get(), Child(o, "Shown").GetComponent<engine::SpriteRenderer>());
       EXPECT_FLOAT_EQ(podium.interactionRadius, 1.25f);
     }},
    {"Overworld_ShopKeeper",
     [](engine::GameObject& o) {
       auto& keeper = Of<Overworld_ShopKeeper>(o);
       keeper.shopAtlasPrefab = Template("Store Atlas");
       // Its mission is left unset on purpose of the check below, which expects null there while
       // the item, the cost and the marker come back filled.
       Overworld_ShopKeeper::ShopItem ware;
       ware.item = Template("Flower Bed");
       ware.cost = {Resource{ResourceType::Treasure, 4}};
       ware.unlockMarker = MetaProgressRecords::MetaProgressMarker::firstBuildingBuilt;
       keeper.shopItems = {ware};
     },
     [](engine::GameObject& o) {
       auto& keeper = Of<Overworld_ShopKeeper>(o);
       keeper.shopAtlasPrefab = nullptr;
       keeper.shopItems.clear();
     },
     [](engine::GameObject& o) {
       auto& keeper = Of<Overworld_ShopKeeper>(o);
       EXPECT_EQ(keeper.shopAtlasPrefab.get(), Template("Store Atlas"));
       // Guards the indexing below, because spoil has emptied the list and the ware has to be
       // built again from the file.
       ASSERT_EQ(keeper.shopItems.size(), 1u);
       EXPECT_EQ(keeper.shopItems[0].item.get(), Template("Flower Bed"));
       EXPECT_EQ(keeper.shopItems[0].mission, nullptr);
       EXPECT_EQ(keeper.shopItems[0].cost, (Overworld_ResourceManager::Resources{Resource{ResourceType::Treasure, 4}}));
       EXPECT_EQ(keeper.shopItems[0].unlockMarker, MetaProgressRecords::MetaProgressMarker::firstBuildingBuilt);
     }},
    {"Overworld_NPC_Spawner",
     [](engine::GameObject& o) {
       auto& spawner = Of<Overworld_NPC_Spawner>(o);
       spawner.spawnGenericNPCs = false;
       spawner.timeToSpawn = 7;
     },
     [](engine::GameObject& o) {
       auto& spawner = Of<Overworld_NPC_Spawner>(o);
       // A flag has only two values, so the spoilt one must be the opposite of the saved false.
       spawner.spawnGenericNPCs = true;
       spawner.timeToSpawn = 3;
     },
     [](engine::GameObject& o) {
       auto& spawner = Of<Overworld_NPC_Spawner>(o);
       EXPECT_FALSE(spawner.spawnGenericNPCs);
       EXPECT_FLOAT_EQ(spawner.timeToSpawn, 7);
     }},
    {"OVerworld_NPCDestination",
     [](engine::GameObject& o) {
       auto& destination = Of<OVerworld_NPCDestination>(o);
       // Talking is saved and Idle is the spoilt value; the radius goes from 2 to 0.5 in the same
       // way, so neither check can pass on what spoil left behind.
       destination.actionHere = Overworld_NPC::Phase::Talking;
       destination.radius = 2;
     },
     [](engine::GameObject& o) {
       auto& destination = Of<OVerworld_NPCDestination>(o);
       destination.actionHere = Overworld_NPC::Phase::Idle;
       destination.radius = 0.5f;
     },
     [](engine::GameObject& o) {
       auto& destination = Of<OVerworld_NPCDestination>(o);
       EXPECT_EQ(destination.actionHere, Overworld_NPC::Phase::Talking);
       EXPECT_FLOAT_EQ(destination.radius, 2);
     }},
    {"Overworld_Z_Positioner",
     [](engine::GameObject& o) { Of<Overworld_Z_Positioner>(o).baseOfObject = &Child(o, "Feet").transform(); },
     [](engine::GameObject& o) { Of<Overworld_Z_Positioner>(o).baseOfObject = nullptr; },
     [](engine::GameObject& o) { EXPECT_EQ(Of<Overworld_Z_Positioner>(o).baseOfObject.get(), &Child(o, "Feet").transform()); }},
};

// SavesTest supplies the fixture and WithParamInterface the case through GetParam. GoogleTest
// builds a new instance for each case.
class ComponentRoundTrip : public SavesTest, public ::testing::WithParamInterface<RoundTrip> {
 protected:
  // Registration happens in the constructor, so the serialisers are known before the test body
  // makes its first save.
  ComponentRoundTrip() { RegisterComponentSerializers(); }
};

// Fill, save, spoil, load and check must run in this order on one object. Loading into the same
// object keeps its children at their addresses, which the checks compare.
TEST_P(ComponentRoundTrip, ItsStoredPropertiesComeBack) {
  const RoundTrip& c = GetParam();
  engine::GameObject* object = engine::GameObject::Create(c.component);
  c.fill(*object);
  // An ASSERT inside fill ends only the lambda. Without this line the test would go on to save a
  // half-filled object.
  if (HasFatalFailure()) return;
  SaveStore::Save("object", *object, kPlain);
  // The closing quote matters: a search for "SlidingRune" with its quotes does not match inside
  // "SlidingRuneButton".
  EXPECT_NE(SaveStore::LoadRawString(kPlain).find(std::string("\"") + c.component + "\""), std::string::npos)
      << "the component is written under its type's name";
  c.spoil(*object);
  // The key must be the one given to Save above, as it names the entry within the file.
  SaveStore::LoadInto("object", *object, kPlain);
  c.check(*object);
}

// Names each test after its component instead of its index, so that a failing case can be picked
// out and run alone by name.
INSTANTIATE_TEST_SUITE_P(Components, ComponentRoundTrip, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.component); });

}  // namespace
}  // namespace saves_test
