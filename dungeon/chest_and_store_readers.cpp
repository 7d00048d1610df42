// The authored fields of the chest, the chest of a reward pick and the merchant in templates.
#include "dungeon/chest_and_store_readers.h"

#include <stdexcept>
#include <string>

#include "core/pixel_art_sprites.h"
#include "dungeon/chest.h"
#include "dungeon/chest_for_limited_item_get.h"
#include "dungeon/event_authored_names.h"
#include "dungeon/store.h"
#include "heroes/authored_enum.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "platform/core/game_object.h"
#include "platform/ui/text_label.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

// For fields that name another template, which the game creates copies of later; objects already
// in this tree go through Object.
engine::Ref<GameObject> Template(const OrderedJson& name) { return authored::TemplateNamed(name.get<std::string>()); }

// Keeps the authored order, which matters to the chest: the first of startingItems is created
// turned, and the place in vuziStartingItems decides where a carving is aligned.
std::vector<engine::Ref<GameObject>> Templates(const OrderedJson& names) {
  std::vector<engine::Ref<GameObject>> templates;
  authored::Fields::Each(names, [&](const OrderedJson& name, size_t) { templates.push_back(Template(name)); });
  return templates;
}

// The path starts at the template's root, not at the object that carries the key. Find returns a
// reference, so the pointer made from it is not null.
GameObject* Object(GameObject& root, const OrderedJson& path) { return &Ui::Find(root, path.get<std::string>()); }

// Adds the Chest to the object that carries the key and fills its authored fields. The links of a
// running game are not read here: gameManager is set in Chest::Start, and dungeonEvent by the
// event that places the chest.
void ReadChest(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* chest = object.AddComponent<Chest>();
  fields.Read("type", chest->type);
  // Prefabs are stored as templates, and opening the chest creates objects from them.
  fields.With("exitPrefab", [&](const OrderedJson& name) { chest->exitPrefab = Template(name); });
  fields.With("chestParticles", [&](const OrderedJson& name) { chest->chestParticles = Template(name); });
  fields.With("openSprite", [&](const OrderedJson& name) { chest->openSprite = PixelArtSprites::Get(name.get<std::string>()); });
  fields.With("startingItems", [&](const OrderedJson& names) { chest->startingItems = Templates(names); });
  fields.With("ve8StartingItems", [&](const OrderedJson& names) { chest->ve8StartingItems = Templates(names); });
  fields.With("vuziStartingItems", [&](const OrderedJson& names) { chest->vuziStartingItems = Templates(names); });
  fields.With("mimicPrefab", [&](const OrderedJson& name) { chest->mimicPrefab = Template(name); });
  // The padlock and the hint are objects of this very tree, not templates: the chest later
  // destroys the one and hides the other, so a path is needed here and not a template's name.
  fields.With("padlock", [&](const OrderedJson& path) { chest->padlock = Object(root, path); });
  fields.With("tipOnClick", [&](const OrderedJson& path) { chest->tipOnClick = Object(root, path); });
  fields.Read("numOfItems", chest->numOfItems);
  fields.Read("uncommonLuckBonus", chest->uncommonLuckBonus);
  fields.Read("rareLuckBonus", chest->rareLuckBonus);
  fields.Read("legelndaryLuckBonus", chest->legelndaryLuckBonus);
  fields.Done();
}

// Here "chest" and "chestTop" are paths whose transforms are stored, because the component moves
// the lid by its local position. offsetY is not authored: Start works it out from the lid's
// sprite.
void ReadChestForLimitedItemGet(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* chest = object.AddComponent<ChestForLimitedItemGet>();
  fields.With("chest", [&](const OrderedJson& path) { chest->chest = &Object(root, path)->transform(); });
  fields.With("chestTop", [&](const OrderedJson& path) { chest->chestTop = &Object(root, path)->transform(); });
  fields.Read("speedOfOpening", chest->speedOfOpening);
  fields.Done();
}

// Fills the merchant's fields. Only conversationText is stored as a label; text and sellHereText
// are kept as whole objects, so no label is looked for on them.
void ReadStore(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* store = object.AddComponent<Store>();
  fields.Read("carvingStore", store->carvingStore);
  fields.With("fakeGoldPrefab", [&](const OrderedJson& name) { store->fakeGoldPrefab = Template(name); });
  fields.With("conversationText", [&](const OrderedJson& path) {
    store->conversationText = Object(root, path)->GetComponent<engine::TextLabel>();
    // A path to an object without a TextLabel stops the reading here, with the path in the
    // message, rather than leaving a null label to be met during play.
    if (!store->conversationText) throw std::invalid_argument(path.dump() + " holds no text");
  });
  fields.With("text", [&](const OrderedJson& path) { store->text = Object(root, path); });
  fields.With("sellHereText", [&](const OrderedJson& path) { store->sellHereText = Object(root, path); });
  fields.Read("willAllowForThisManySales", store->willAllowForThisManySales);
  fields.Done();
}

}  // namespace

// Each reader takes the same three arguments: the object that carries the key, the key's value and
// the template's root. A new key needs a function of that shape and a line here, and these keys
// must be added before a template that uses them is read.
void ChestAndStoreReaders::AddTo(Ui::Readers& readers) {
  readers.extraKeys.emplace("chest", ReadChest);
  readers.extraKeys.emplace("chestForLimitedItemGet", ReadChestForLimitedItemGet);
  readers.extraKeys.emplace("store", ReadStore);
}
