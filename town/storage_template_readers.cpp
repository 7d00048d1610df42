// The storage screen's template keys.
#include "town/storage_template_readers.h"

#include "cards/card_template_reader.h"
#include "core/pixel_art_sprites.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "heroes/item2_enum_names.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text_label.h"
#include "town/overworld_chest.h"
#include "town/overworld_inventory.h"
#include "town/overworld_npc_ui_button.h"
#include "town/overworld_podium.h"
#include "town/swap_button.h"

namespace TownTemplates {
namespace {

namespace Ui = engine::UiTemplateReader;
using engine::GameObject;
using engine::OrderedJson;
using Fields = authored::Fields;

// Find returns a reference, so the pointer made from it is not a null test for a missing path.
GameObject* ObjectAt(GameObject& root, const OrderedJson& path) { return &Ui::Find(root, path.get<std::string>()); }

// Attaches the storage panel and wires it to its own child objects. Paths start at the template's
// root, not at the object carrying the key, so the key can sit on a nested object.
void ReadInventory(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* panel = object.AddComponent<OverworldInventory>();
  fields.With("previousPageButton", [&](const OrderedJson& v) { panel->previousPageButton = ObjectAt(root, v); });
  fields.With("nextPageButton", [&](const OrderedJson& v) { panel->nextPageButton = ObjectAt(root, v); });
  fields.With("closeButton", [&](const OrderedJson& v) { panel->closeButton = ObjectAt(root, v); });
  fields.With("topSprite", [&](const OrderedJson& v) { panel->topSprite = Ui::ComponentAt<engine::Image>(root, v); });
  // The panel keeps the transform rather than the object, since this is the parent for its item
  // entries.
  fields.With("itemsParent", [&](const OrderedJson& v) { panel->itemsParent = &ObjectAt(root, v)->transform(); });
  fields.With("sortDropdown", [&](const OrderedJson& v) { panel->sortDropdown = Ui::ComponentAt<engine::Dropdown>(root, v); });
  // Named as a template because entries are cloned from it; it is not a child of this panel.
  fields.With("inventoryItemPrefab", [&](const OrderedJson& v) { panel->inventoryItemPrefab = authored::TemplateNamed(v.get<std::string>()); });
  fields.ReadEnums("itemTypesAllowed", panel->itemTypesAllowed);
  fields.Read("canAcceptOneOfAKindItems", panel->canAcceptOneOfAKindItems);
  fields.Read("totalMax", panel->totalMax);
  fields.Done();
}

// Takes plain values only, so the root goes unused: the component refers to no other object in the
// template.
void ReadSwapButton(GameObject& object, const OrderedJson& value, GameObject&) {
  Fields fields(value);
  auto* swap = object.AddComponent<SwapButton>();
  fields.ReadVector("direction", swap->direction);
  fields.Read("movingToPlayer", swap->movingToPlayer);
  fields.Done();
}

// This key takes no settings, so its fields are closed without reading one.
void ReadUiButton(GameObject& object, const OrderedJson& value, GameObject&) {
  Fields(value).Done();
  auto* button = object.AddComponent<engine::Button>();
  // Takes the image on this same object, so the image has to be added before this reader runs;
  // otherwise the button has no target graphic.
  button->targetGraphic = object.GetComponent<engine::Image>();
}

void ReadGridLayout(GameObject& object, const OrderedJson& value, GameObject&) {
  Fields fields(value);
  auto* grid = object.AddComponent<engine::GridLayoutGroup>();
  fields.ReadVector("cellSize", grid->cellSize);
  fields.ReadVector("spacing", grid->spacing);
  fields.With("columns", [&](const OrderedJson& v) {
    // A count has no effect under a flexible constraint, so the mode is set together with it. With
    // 5 columns, 12 entries fill rows of 5, 5 and 2.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = ReadAuthored<int>(v);
  });
  fields.Done();
}

// Both references are components found by path, so picture and name may sit on different children
// of the entry.
void ReadNpcButton(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* entry = object.AddComponent<Overworld_NPC_UI_Button>();
  fields.With("npcImage", [&](const OrderedJson& v) { entry->npcImage = Ui::ComponentAt<engine::Image>(root, v); });
  fields.With("npcName", [&](const OrderedJson& v) { entry->npcName = Ui::ComponentAt<engine::TextLabel>(root, v); });
  fields.Done();
}

// The two pictures are looked up by sprite name, not by path, as they are assets the chest holds
// rather than objects in its template.
void ReadChest(GameObject& object, const OrderedJson& value, GameObject&) {
  Fields fields(value);
  auto* chest = object.AddComponent<Overworld_Chest>();
  fields.With("openSprite", [&](const OrderedJson& v) { chest->openSprite = PixelArtSprites::Get(v.get<std::string>()); });
  fields.With("closedSprite", [&](const OrderedJson& v) { chest->closedSprite = PixelArtSprites::Get(v.get<std::string>()); });
  fields.Done();
}

void ReadPodium(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* podium = object.AddComponent<Overworld_Podium>();
  // A sprite renderer, unlike the UI images above: the podium shows its item in the world, not on
  // a canvas.
  fields.With("itemSprite", [&](const OrderedJson& v) { podium->itemSprite = Ui::ComponentAt<engine::SpriteRenderer>(root, v); });
  fields.Done();
}

}  // namespace

// Makes the storage keys known to a reader set. It has to run before templates that use these keys
// are read with that set.
void AddStorageReaders(Ui::Readers& readers) {
  // The list is a temporary that lives until the loop ends, and its elements are const, so each
  // reader is copied into the map. To support a new key, write its reader above and add a pair
  // here; the last pair borrows its reader from the card templates.
  for (auto& [key, reader] : std::initializer_list<std::pair<const char*, Ui::ExtraKey>>{
           {"overworldInventory", ReadInventory},
           {"swapButton", ReadSwapButton},
           {"uiButton", ReadUiButton},
           {"gridLayout", ReadGridLayout},
           {"overworldChest", ReadChest},
           {"overworldPodium", ReadPodium},
           {"npcUIButton", ReadNpcButton},
           {"inventoryItemButton", CardTemplateReader::ReadInventoryItemButton}}) {
    // Replaces a reader already held under the key, so when two registrations share a key the
    // later one wins.
    readers.extraKeys.insert_or_assign(key, reader);
  }
}

}  // namespace TownTemplates
