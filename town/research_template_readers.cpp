// The building windows' template keys.
#include "town/research_template_readers.h"

#include "core/pixel_art_sprites.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "heroes/debug_item_manager.h"
#include "heroes/item2_enum_names.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "run/missions.h"
#include "run/run_type_assets.h"
#include "saves/meta_progress_condition_reader.h"
#include "saves/meta_progress_marker_names.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_inventory_item_button.h"
#include "town/overworld_resource_display_panel.h"
#include "town/research_unlock_bar.h"
#include "town/research_unlock_bar_cost.h"
#include "town/town_enum_names.h"
#include "town/town_hall_button.h"
#include "town/town_template_readers.h"

// An explicit specialization has to be declared before the first use that would instantiate it, so
// both name tables stand above the readers that read a "type".
template <>
struct EnumNames<Overworld_BuildingInterface::Type> {
  // The names carry no values of their own, so their order has to follow the enum's. A new
  // enumerator needs its name at the same position.
  static constexpr std::array<std::string_view, 4> names{"Grinder", "Researcher", "NewResearcher", "TownHall"};
};
template <>
struct EnumNames<Overworld_BuildingInterface::Research::Type> {
  // Spelling and case are part of the template format: "lore" is lower case, unlike its
  // neighbours.
  static constexpr std::array<std::string_view, 4> names{"Item", "Mission", "lore", "MetaProgressMarker"};
};

namespace TownTemplates {
namespace {

namespace Ui = engine::UiTemplateReader;
using engine::GameObject;
using engine::OrderedJson;
using Fields = authored::Fields;
using Research = Overworld_BuildingInterface::Research;

// Paths are resolved from the template's root, not from the object that carries the key, so a
// component can refer to objects outside its own branch. Find returns a reference, so the pointer
// handed on is not null.
GameObject* ObjectAt(GameObject& root, const OrderedJson& path) { return &Ui::Find(root, path.get<std::string>()); }

engine::SpritePtr Sprite(const OrderedJson& value) { return PixelArtSprites::Get(value.get<std::string>()); }

// Builds one entry of a window's "researches" list. Names are turned into objects here, while the
// template is read, so an unknown item or mission stops the reading with an exception instead of
// showing up later as an empty row.
Research ReadResearch(const OrderedJson& value) {
  Fields fields(value);
  Research research;
  fields.Read("type", research.type);
  // Goes through UnlockableNamed, so the same key can unlock a catalogue item or a town template
  // such as a structure.
  fields.With("item", [&](const OrderedJson& v) { research.item = UnlockableNamed(v.get<std::string>()); });
  fields.With("mission", [&](const OrderedJson& v) {
    research.mission = RunTypeAssets::Get().FindMission(v.get<std::string>());
    // FindMission reports an unknown name with null. Since ResearchUnlockBar::Setup takes a null
    // mission to mean "not a mission", a misspelt name has to be caught here.
    if (!research.mission) throw std::invalid_argument("no mission " + v.dump());
  });
  fields.Read("name", research.name);
  fields.Read("hoverText", research.hoverText);
  fields.With("sprite", [&](const OrderedJson& v) { research.sprite = Sprite(v); });
  fields.With("launcherSprite", [&](const OrderedJson& v) { research.launcherSprite = Sprite(v); });
  fields.Read("launcherName", research.launcherName);
  fields.With("conditions", [&](const OrderedJson& v) {
    Fields::Each(v, [&](const OrderedJson& entry, size_t) { research.conditions.push_back(ReadMetaProgressCondition(entry)); });
  });
  fields.With("resourcesRequired", [&](const OrderedJson& v) { research.resourcesRequired = ReadResources(v); });
  // Types and rarities are parallel lists: entry i of one belongs to entry i of the other. The
  // rarities may be shorter, as ResearchUnlockBar::Setup fills in Common. With two types and one
  // rarity, the second type asks for Common.
  fields.ReadEnums("itemTypesRequired", research.itemTypesRequired);
  fields.ReadEnums("itemRaritiesRequired", research.itemRaritiesRequired);
  fields.With("itemsRequired", [&](const OrderedJson& v) {
    // Resolved by the same lookup as "item", so one unknown name in the list throws as well.
    for (const auto& name : Fields::List(v)) research.itemsRequired.push_back(UnlockableNamed(name.get<std::string>()));
  });
  fields.Done();
  return research;
}

// Adds the window component to `object` and fills it from the template. Three kinds of value
// occur: paths to objects or components below `root`, names of other templates, and plain data.
void ReadBuildingInterface(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* window = object.AddComponent<Overworld_BuildingInterface>();
  // Shared by the text labels: it binds a key to the field that takes the label found at the key's
  // path.
  auto label = [&](const char* key, engine::Ref<engine::TextLabel>& field) {
    fields.With(key, [&](const OrderedJson& v) { field = Ui::ComponentAt<engine::TextLabel>(root, v); });
  };
  fields.Read("type", window->type);
  label("titleText", window->titleText);
  label("descriptorText", window->descriptorText);
  label("efficiencyText", window->efficiencyText);
  label("selectedBuildingText", window->selectedBuildingText);
  label("researchedAlreadyText", window->researchedAlreadyText);
  fields.With("unlockBarParent", [&](const OrderedJson& v) { window->unlockBarParent = ObjectAt(root, v); });
  fields.With("button", [&](const OrderedJson& v) { window->button = ObjectAt(root, v); });
  fields.With("slider", [&](const OrderedJson& v) { window->slider = Ui::ComponentAt<engine::Slider>(root, v); });
  fields.With("resourceDisplayPanelBeforeBonus", [&](const OrderedJson& v) {
    window->resourceDisplayPanelBeforeBonus = Ui::ComponentAt<Overworld_ResourceDisplayPanel>(root, v);
  });
  fields.With("resourceDisplayPanel",
              [&](const OrderedJson& v) { window->resourceDisplayPanel = Ui::ComponentAt<Overworld_ResourceDisplayPanel>(root, v); });
  fields.With("closeButton", [&](const OrderedJson& v) { window->closeButton = ObjectAt(root, v); });
  // A prefab is given by template name and not by path, because it lives outside this window and
  // is copied from there.
  fields.With("unlockBarPrefab", [&](const OrderedJson& v) { window->unlockBarPrefab = authored::TemplateNamed(v.get<std::string>()); });
  fields.With("townHallWarning", [&](const OrderedJson& v) { window->townHallWarning = authored::TemplateNamed(v.get<std::string>()); });
  fields.Read("metaProgressMarker", window->metaProgressMarker);
  fields.With("launcherSpriteDefault", [&](const OrderedJson& v) { window->launcherSpriteDefault = Sprite(v); });
  fields.With("resourceMultipliers", [&](const OrderedJson& v) {
    Fields::Each(v, [&](const OrderedJson& entry, size_t) {
      // Each rate is an object with keys of its own, so it gets its own Fields and its own Done,
      // separate from those of the window.
      Fields rate(entry);
      Overworld_BuildingInterface::ResourceMultiplier made;
      rate.Read("resourceType", made.resourceType);
      rate.Read("multiplier", made.multiplier);
      rate.Done();
      window->resourceMultipliers.push_back(made);
    });
  });
  fields.With("researches", [&](const OrderedJson& v) {
    // Entries keep their order in the file. Rows hold pointers to entries of this list, so it has
    // to be filled before any row is set up.
    Fields::Each(v, [&](const OrderedJson& entry, size_t) { window->researches.push_back(ReadResearch(entry)); });
  });
  fields.Done();
}

// Fills the row component. Only the references come from the template; the research itself arrives
// later through ResearchUnlockBar::Setup.
void ReadUnlockBar(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* bar = object.AddComponent<ResearchUnlockBar>();
  auto image = [&](const char* key, engine::Ref<engine::Image>& field) {
    fields.With(key, [&](const OrderedJson& v) { field = Ui::ComponentAt<engine::Image>(root, v); });
  };
  image("favoriteImage", bar->favoriteImage);
  image("launcherImage", bar->launcherImage);
  image("unlockImage", bar->unlockImage);
  // Kept as a transform because Setup passes it as the parent for the cost slots it creates.
  fields.With("costParent", [&](const OrderedJson& v) { bar->costParent = &ObjectAt(root, v)->transform(); });
  fields.With("newText", [&](const OrderedJson& v) { bar->newText = Ui::ComponentAt<engine::TextLabel>(root, v); });
  // The named template must carry a ResearchUnlockBarCost on its top object: Setup fetches that
  // component from each copy and uses it at once.
  fields.With("costPrefab", [&](const OrderedJson& v) { bar->costPrefab = authored::TemplateNamed(v.get<std::string>()); });
  fields.Done();
}

// Fills one cost slot. The parts for all three kinds of cost are bound here, and the slot's Setup
// overloads later switch off those that their kind does not need.
void ReadUnlockBarCost(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* cost = object.AddComponent<ResearchUnlockBarCost>();
  fields.With("text", [&](const OrderedJson& v) { cost->text = Ui::ComponentAt<engine::TextLabel>(root, v); });
  fields.With("spriteImage", [&](const OrderedJson& v) { cost->spriteImage = Ui::ComponentAt<engine::Image>(root, v); });
  fields.With("colorFill", [&](const OrderedJson& v) { cost->colorFill = Ui::ComponentAt<engine::Image>(root, v); });
  fields.With("inventoryItemButton",
              [&](const OrderedJson& v) { cost->inventoryItemButton = Ui::ComponentAt<Overworld_InventoryItemButton>(root, v); });
  fields.With("resourceSprites", [&](const OrderedJson& v) {
    const auto names = Fields::List(v);
    // The slot uses the resource type as an index into this array, so a list that is too short or
    // too long is refused before any sprite is assigned.
    if (names.size() != cost->resourceSprites.size()) throw std::invalid_argument("expected four sprites, in resource order");
    // Position decides the meaning: the first name becomes the sprite of the resource type with
    // value 0, the second that of value 1, and so on.
    for (size_t i = 0; i < names.size(); ++i) cost->resourceSprites[i] = Sprite(names[i]);
  });
  fields.Done();
}

void ReadTownHallButton(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* button = object.AddComponent<TownHallButton>();
  fields.With("selector", [&](const OrderedJson& v) { button->selector = ObjectAt(root, v); });
  // A template name, unlike "selector" above, which is a path inside this template.
  fields.With("myBuildingInterface", [&](const OrderedJson& v) { button->myBuildingInterface = authored::TemplateNamed(v.get<std::string>()); });
  fields.Done();
}

}  // namespace

// Tries the item catalogue first and the templates second, so an item wins when both know the
// name. It does not return null for an unknown name but throws, which lets the readers store the
// result unchecked.
engine::Ref<engine::GameObject> UnlockableNamed(const std::string& name) {
  // Both sides go through GetDisplayName, so names that differ only in what it evens out still
  // match. The first match in catalogue order is returned.
  const std::string wanted = Item2::GetDisplayName(name);
  for (engine::GameObject* item : DebugItemManager::LoadTo("Items")) {
    if (Item2::GetDisplayName(item->name) == wanted) return item;
  }
  // The template lookup uses the name exactly as written, not its display form.
  if (engine::Templates::Has(name)) return engine::Templates::Get(name);
  throw std::invalid_argument("no item or town template named " + name);
}

void AddResearchReaders(Ui::Readers& readers) {
  // The list type is spelled out because nested braces have no type of their own to deduce. The
  // loop keeps the temporary list alive until it ends.
  for (auto& [key, reader] : std::initializer_list<std::pair<const char*, Ui::ExtraKey>>{
           {"buildingInterface", ReadBuildingInterface},
           {"researchUnlockBar", ReadUnlockBar},
           {"researchUnlockBarCost", ReadUnlockBarCost},
           {"townHallButton", ReadTownHallButton}}) {
    // Replaces a reader already registered under the key, so calling this twice leaves the same
    // four entries.
    readers.extraKeys.insert_or_assign(key, reader);
  }
}

}  // namespace TownTemplates
