// The town's template keys.
#include "town/town_template_readers.h"

#include <string>

#include "core/pixel_art_sprites.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "frontend/frontend_templates.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text_label.h"
#include "presentation/presentation_templates.h"
#include "presentation/tiler.h"
#include "run/item_storage.h"
#include "town/overworld_building_interface_launcher.h"
#include "town/overworld_button.h"
#include "town/overworld_resource_display.h"
#include "town/overworld_resource_display_panel.h"
#include "town/overworld_structure.h"
#include "town/overworld_z_positioner.h"
#include "town/selling_tile.h"
#include "town/research_template_readers.h"
#include "town/resource_gained_install.h"
#include "town/storage_template_readers.h"
#include "town/store_template_readers.h"
#include "town/town_enum_names.h"
#include "town/town_tiles.h"
#include "town_people/town_people_template_readers.h"

namespace TownTemplates {
namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;
using Fields = authored::Fields;
using Resources = Overworld_ResourceManager::Resources;

// Resolves a path from the template's root, not from the object that carries the key, so a record
// can point at a component on any object of its template. The readers below pass it their root for
// this reason.
template <class T>
T* At(GameObject& root, const OrderedJson& path) {
  return Ui::ComponentAt<T>(root, path);
}

}  // namespace

// Appends one resource for each entry, in the authored order, and merges nothing: two entries of
// one type with amounts 2 and 3 stay two entries, not one of 5. An empty list gives an empty
// result. ReadStructure uses it for both the costs and the resources added each run.
Resources ReadResources(const OrderedJson& value) {
  Resources list;
  Fields::Each(value, [&](const OrderedJson& entry, size_t) {
    Fields fields(entry);
    Overworld_ResourceManager::Resource resource;
    fields.Read("type", resource.type);
    fields.Read("amount", resource.amount);
    fields.Done();
    list.push_back(resource);
  });
  return list;
}

namespace {

// Reads one entry of a structure's "modifiers". connectionType is a single value, while
// structureTypes and tagTypes are lists, which is why those two go through ReadEnums.
Overworld_Structure::Modifier ReadModifier(const OrderedJson& value) {
  Fields fields(value);
  Overworld_Structure::Modifier modifier;
  fields.Read("originName", modifier.originName);
  fields.Read("applyToSelf", modifier.applyToSelf);
  fields.Read("connectionType", modifier.connectionType);
  fields.ReadEnums("structureTypes", modifier.structureTypes);
  fields.ReadEnums("tagTypes", modifier.tagTypes);
  fields.Read("efficiencyBonus", modifier.efficiencyBonus);
  fields.Done();
  return modifier;
}

/// An authored callback list: markers to add, or the first-build hint.
Overworld_Structure::Event ReadEvent(const OrderedJson& value) {
  // Callbacks keep the authored order. For example, the list ["IfFirstShowTut", {"marker": "A"}]
  // gives two: the first calls IfFirstShowTut, the second sets the marker A. Nothing is called
  // while the template is read.
  Overworld_Structure::Event event;
  Fields::Each(value, [&](const OrderedJson& entry, size_t) {
    // is_string must come first, because asking a JSON object for a string throws. Any other
    // string falls through and is read as a record.
    if (entry.is_string() && entry.get<std::string>() == "IfFirstShowTut") {
      event.emplace_back([](Overworld_Structure&) { Overworld_Structure::IfFirstShowTut(); });
      return;
    }
    Fields fields(entry);
    std::string marker;
    fields.Read("marker", marker);
    fields.Done();
    // The marker is captured by value: the local string ends with this entry, but the callback is
    // kept in the event and called later.
    event.emplace_back([marker](Overworld_Structure&) { Overworld_Structure::SetMetaProgressMarkerBoolean(marker); });
  });
  return event;
}

// Adds the component, then fills it member by member. Plain values and enum lists go straight into
// their members. Fields that refer to something else go through With, whose callback turns the
// JSON into a component, a template or a nested list.
void ReadStructure(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* s = object.AddComponent<Overworld_Structure>();
  fields.Read("searchingPriority", s->searchingPriority);
  fields.ReadEnums("placementConditions", s->placementConditions);
  fields.Read("isConnectable", s->isConnectable);
  fields.Read("increasesCost", s->increasesCost);
  fields.Read("spacesForExpansion", s->spacesForExpansion);
  fields.Read("spacesNearby", s->spacesNearby);
  fields.ReadEnums("tagsForExpansion", s->tagsForExpansion);
  fields.With("gridCollider", [&](const OrderedJson& v) { s->gridCollider = At<engine::BoxCollider2D>(root, v); });
  fields.With("entranceCollider", [&](const OrderedJson& v) { s->entranceCollider = At<engine::BoxCollider2D>(root, v); });
  fields.With("doorGridObject", [&](const OrderedJson& v) { s->doorGridObject = At<GridObject>(root, v); });
  // Prefabs are looked up among the named templates, unlike the colliders and the door above,
  // which are parts of this template and are found by path from its root.
  fields.With("overworldBlankSquarePrefab",
              [&](const OrderedJson& v) { s->overworldBlankSquarePrefab = authored::TemplateNamed(v.get<std::string>()); });
  fields.With("itemDestroyParticlePrefab",
              [&](const OrderedJson& v) { s->itemDestroyParticlePrefab = authored::TemplateNamed(v.get<std::string>()); });
  fields.Read("necessaryPopulationToDestroy", s->necessaryPopulationToDestroy);
  fields.Read("canBeRotated", s->canBeRotated);
  fields.Read("sfxNameOnPlacement", s->sfxNameOnPlacement);
  fields.With("resourcesToAddEachRun", [&](const OrderedJson& v) { s->resourcesToAddEachRun = ReadResources(v); });
  fields.With("shadowSprite", [&](const OrderedJson& v) { s->shadowSprite = At<engine::SpriteRenderer>(root, v); });
  fields.Read("isDraggable", s->isDraggable);
  fields.Read("startingEfficiency", s->startingEfficiency);
  fields.Read("oneOfAKind", s->oneOfAKind);
  fields.With("costs", [&](const OrderedJson& v) { s->costs = ReadResources(v); });
  fields.Read("category", s->category);
  fields.ReadEnums("structureTypes", s->structureTypes);
  fields.With("modifiers", [&](const OrderedJson& v) {
    // Modifiers are appended one by one in the authored order, whereas costs and
    // resourcesToAddEachRun are assigned as whole lists.
    Fields::Each(v, [&](const OrderedJson& entry, size_t) { s->modifiers.push_back(ReadModifier(entry)); });
  });
  fields.Read("structureLayer", s->structureLayer);
  fields.Read("gridSize", s->gridSize);
  fields.Read("populationAdd", s->populationAdd);
  fields.Read("pathRadius", s->pathRadius);
  // Both events use the same reader, so a marker or the first-build hint can be authored for
  // creation and for destruction alike.
  fields.With("onCreateEvent", [&](const OrderedJson& v) { s->onCreateEvent = ReadEvent(v); });
  fields.With("onDestroyEvent", [&](const OrderedJson& v) { s->onDestroyEvent = ReadEvent(v); });
  fields.Done();
}

// The cell entry goes on the object that carries the key, while the paths in "colliders" start at
// the template's root, so its boxes may sit on other objects.
void ReadGridObject(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* entry = object.AddComponent<GridObject>();
  fields.Read("type", entry->type);
  fields.Read("tagType", entry->tagType);
  // The boxes whose cells it takes, when not every box of its object and children (a door strip
  // of its own, say).
  fields.With("colliders", [&](const OrderedJson& v) {
    // The list is gathered in full and handed over in one SetColliders call, instead of one call
    // for each box.
    std::vector<engine::Ref<engine::BoxCollider2D>> boxes;
    for (const auto& path : Fields::List(v)) boxes.emplace_back(At<engine::BoxCollider2D>(root, path));
    entry->SetColliders(boxes);
  });
  fields.Done();
}

void ReadZPositioner(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* positioner = object.AddComponent<Overworld_Z_Positioner>();
  // Find returns a reference to the object, and the address of its transform is what the
  // positioner keeps. The value is a plain path string, since a transform is wanted here and not a
  // component looked up by type.
  fields.With("baseOfObject", [&](const OrderedJson& v) { positioner->baseOfObject = &Ui::Find(root, v.get<std::string>()).transform(); });
  fields.Done();
}

// Serves components that have nothing to author, such as "itemStorage": {}. The component type is
// the template argument, so another such key needs only a line in Readers.
template <class T>
void ReadMarker(GameObject& object, const OrderedJson& value, GameObject&) {
  // The record is closed with no field read, and this happens before the component is added, so a
  // record that is refused here adds nothing.
  Fields(value).Done();
  object.AddComponent<T>();
}

void ReadLauncher(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* launcher = object.AddComponent<Overworld_BuildingInterfaceLauncher>();
  // Keeps the whole object found at the path, not one of its components, so Find is used here
  // instead of At.
  fields.With("exclamation", [&](const OrderedJson& v) { launcher->exclamation = &Ui::Find(root, v.get<std::string>()); });
  fields.With("buildingInterfacePrefab",
              [&](const OrderedJson& v) { launcher->buildingInterfacePrefab = authored::TemplateNamed(v.get<std::string>()); });
  fields.Done();
}

void ReadSellingTile(GameObject& object, const OrderedJson& value, GameObject&) {
  Fields fields(value);
  auto* selling = object.AddComponent<SellingTile>();
  fields.With("tile", [&](const OrderedJson& v) {
    // The tile is looked up when the template is read, from the current engine's set. If
    // tiles.json did not read, that set is empty, so every "tile" name ends in the exception
    // below.
    selling->tileToSpawn = TownTiles::Get(v.get<std::string>());
    // Get answers an unknown name with null. Throwing here keeps a selling tile from being made
    // with nothing to spawn, and dump puts the authored value into the message.
    if (!selling->tileToSpawn) throw std::invalid_argument("no town tile " + v.dump());
  });
  fields.Done();
}

void ReadResourceDisplay(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* display = object.AddComponent<Overworld_ResourceDisplay>();
  fields.With("text", [&](const OrderedJson& v) { display->text = At<engine::TextLabel>(root, v); });
  fields.With("image", [&](const OrderedJson& v) { display->image = At<engine::Image>(root, v); });
  fields.With("animator", [&](const OrderedJson& v) { display->animator = At<engine::Animator>(root, v); });
  // Pairs a key with the member it fills, so the five sprites share one lookup by name. The member
  // is passed by reference because the callback assigns to it.
  auto sprite = [&](const char* key, engine::SpritePtr& field) {
    fields.With(key, [&](const OrderedJson& v) { field = PixelArtSprites::Get(v.get<std::string>()); });
  };
  sprite("foodSprite", display->foodSprite);
  sprite("buildingMaterialSprite", display->buildingMaterialSprite);
  sprite("treasureSprite", display->treasureSprite);
  sprite("giftsSprite", display->giftsSprite);
  sprite("populationSprite", display->populationSprite);
  fields.Read("prefix", display->prefix);
  fields.Done();
}

// The text and the background are parts of this template, found from its root. resourcePrefab is a
// separate template, found by name.
void ReadResourceDisplayPanel(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* panel = object.AddComponent<Overworld_ResourceDisplayPanel>();
  fields.With("popRequirementText", [&](const OrderedJson& v) { panel->popRequirementText = At<engine::TextLabel>(root, v); });
  fields.With("backgroundImage", [&](const OrderedJson& v) { panel->backgroundImage = At<engine::Image>(root, v); });
  fields.Read("showPlus", panel->showPlus);
  fields.With("resourcePrefab",
              [&](const OrderedJson& v) { panel->resourcePrefab = authored::TemplateNamed(v.get<std::string>()); });
  fields.Done();
}

// The three references may lie on different objects, as each has its own path from the root. At
// checks for the type of the member it fills.
void ReadButton(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* button = object.AddComponent<Overworld_Button>();
  fields.With("image", [&](const OrderedJson& v) { button->image = At<engine::Image>(root, v); });
  fields.With("text", [&](const OrderedJson& v) { button->text = At<engine::TextLabel>(root, v); });
  fields.With("layoutElement", [&](const OrderedJson& v) { button->layoutElement = At<engine::LayoutElement>(root, v); });
  fields.Done();
}

void ReadTiler(GameObject& object, const OrderedJson& value, GameObject&) {
  Fields fields(value);
  auto* tiler = object.AddComponent<Tiler>();
  fields.With("sprites", [&](const OrderedJson& v) {
    // Adds one entry for each name in the authored order, so a sprite's index in the tiler is its
    // position in the list.
    for (const auto& name : Fields::List(v)) tiler->sprites.push_back(PixelArtSprites::Get(name.get<std::string>()));
  });
  fields.Done();
}

// The record is flat while the component groups its settings: the rate belongs to emission, the
// sorting order to the component itself, and the rest to main.
void ReadParticles(GameObject& object, const OrderedJson& value, GameObject&) {
  Fields fields(value);
  auto* particles = object.AddComponent<engine::ParticleSystem>();
  fields.Read("rate", particles->emission.rateOverTime);
  fields.Read("lifetime", particles->main.startLifetime);
  fields.Read("duration", particles->main.duration);
  fields.Read("speed", particles->main.startSpeed);
  fields.Read("size", particles->main.startSize);
  fields.Read("loop", particles->main.loop);
  fields.Read("playOnAwake", particles->main.playOnAwake);
  fields.Read("sortingOrder", particles->sortingOrder);
  fields.Done();
}

}  // namespace

// Builds the set on the first call and returns the same one afterwards. Initialisation of a local
// static runs once, even when threads race for it, and the reference stays valid until the
// program's statics are destroyed.
const Ui::Readers& Readers() {
  static const Ui::Readers readers = [] {
    // Starts from a copy of the front end's readers, so the keys added here do not change that
    // set.
    Ui::Readers made = FrontendTemplates::Readers();
    // insert_or_assign replaces a key that is already there, so the town's reader wins over one
    // copied from the front end under the same name. This holds only because the copy is made
    // first.
    made.extraKeys.insert_or_assign("overworldStructure", ReadStructure);
    made.extraKeys.insert_or_assign("gridObject", ReadGridObject);
    made.extraKeys.insert_or_assign("zPositioner", ReadZPositioner);
    made.extraKeys.insert_or_assign("itemStorage", ReadMarker<ItemStorage>);
    made.extraKeys.insert_or_assign("buildingInterfaceLauncher", ReadLauncher);
    made.extraKeys.insert_or_assign("sellingTile", ReadSellingTile);
    made.extraKeys.insert_or_assign("resourceDisplay", ReadResourceDisplay);
    made.extraKeys.insert_or_assign("resourceDisplayPanel", ReadResourceDisplayPanel);
    made.extraKeys.insert_or_assign("overworldButton", ReadButton);
    made.extraKeys.insert_or_assign("particleSystem", ReadParticles);
    made.extraKeys.insert_or_assign("tiler", ReadTiler);
    // These helpers add to the same set by reference. They run after the town's own keys, so they
    // are handed a set that already contains them.
    AddStorageReaders(made);
    AddResearchReaders(made);
    AddStoreReaders(made);
    town::AddResourceGainReaders(made);
    TownPeopleTemplates::AddTownReaders(made);
    PresentationTemplates::AddDecorationReaders(made);
    return made;
  }();
  return readers;
}

// Passes the Readers function itself, not its result, so this line does not build the set.
void RegisterAll() { Ui::RegisterFolder("town/templates", Readers); }

}  // namespace TownTemplates
