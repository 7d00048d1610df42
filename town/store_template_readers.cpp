/*
 * Turns the town shop's JSON keys into components on template objects: the shop window, its
 * entries and the shop keeper. AddStoreReaders registers one reader per key, and each reader takes
 * its values through a Fields object and ends with Done. Template names are resolved through
 * authored::TemplateNamed, while paths are searched from the template's root. The keeper is read
 * in two steps, first into a ShopKeeperRecord and then onto an object, so the record can also be
 * read without an object at hand.
 */
#include "town/store_template_readers.h"

#include "core/pixel_art_sprites.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "platform/ui/image.h"
#include "presentation/item_atlas_button.h"
#include "run/run_type_assets.h"
#include "saves/meta_progress_marker_names.h"
#include "town/overworld_resource_display_panel.h"
#include "town/research_template_readers.h"
#include "town/store_atlas.h"
#include "town/town_template_readers.h"
#include "town_people/overworld_shop_keeper.h"

namespace TownTemplates {
namespace {

namespace Ui = engine::UiTemplateReader;
using engine::GameObject;
using engine::OrderedJson;
using Fields = authored::Fields;

engine::Ref<GameObject> Template(const OrderedJson& v) { return authored::TemplateNamed(v.get<std::string>()); }

void ReadStoreAtlas(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* shop = object.AddComponent<StoreAtlas>();
  fields.With("missionSymbol", [&](const OrderedJson& v) { shop->missionSymbol = PixelArtSprites::Get(v.get<std::string>()); });
  fields.With("itemButton", [&](const OrderedJson& v) { shop->itemButton = Template(v); });
  fields.With("cardPrefab", [&](const OrderedJson& v) { shop->cardPrefab = Template(v); });
  fields.With("cardCarvingPrefab", [&](const OrderedJson& v) { shop->cardCarvingPrefab = Template(v); });
  fields.With("petCardPrefab", [&](const OrderedJson& v) { shop->petCardPrefab = Template(v); });
  fields.With("additionalInfoPrefab", [&](const OrderedJson& v) { shop->additionalInfoPrefab = Template(v); });
  // The two parents are kept as transforms because StoreAtlas instantiates entries and cards under
  // them. The two buttons below are kept as objects; StoreAtlas::Awake looks for a Button on each,
  // so both must be set by the time it runs.
  fields.With("itemButtonParent", [&](const OrderedJson& v) { shop->itemButtonParent = &Ui::Find(root, v.get<std::string>()).transform(); });
  fields.With("cardButtonParent", [&](const OrderedJson& v) { shop->cardButtonParent = &Ui::Find(root, v.get<std::string>()).transform(); });
  fields.With("resourceDisplayPanel",
              [&](const OrderedJson& v) { shop->resourceDisplayPanel = Ui::ComponentAt<Overworld_ResourceDisplayPanel>(root, v); });
  fields.With("buyButton", [&](const OrderedJson& v) { shop->buyButton = &Ui::Find(root, v.get<std::string>()); });
  fields.With("closeButton", [&](const OrderedJson& v) { shop->closeButton = &Ui::Find(root, v.get<std::string>()); });
  fields.Done();
}

// Reads only what all entries of the shop share. The price, the kind and the mission or key are
// filled in by StoreAtlas::CreateButton on each copy.
void ReadShopEntry(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* entry = object.AddComponent<ItemAtlasButton>();
  fields.With("itemImage", [&](const OrderedJson& v) { entry->itemImage = Ui::ComponentAt<engine::Image>(root, v); });
  fields.With("alreadyOwnedCheckMark", [&](const OrderedJson& v) { entry->alreadyOwnedCheckMark = &Ui::Find(root, v.get<std::string>()); });
  fields.With("cardPrefabSimple", [&](const OrderedJson& v) { entry->cardPrefabSimple = Template(v); });
  fields.Done();
}

Overworld_ShopKeeper::ShopItem ReadShopItem(const OrderedJson& value) {
  Fields fields(value);
  Overworld_ShopKeeper::ShopItem offer;
  fields.With("item", [&](const OrderedJson& v) { offer.item = UnlockableNamed(v.get<std::string>()); });
  fields.With("mission", [&](const OrderedJson& v) {
    offer.mission = RunTypeAssets::Get().FindMission(v.get<std::string>());
    // An unknown mission name stops the reading with an error that quotes the value. Without this
    // the offer would have a null mission, and CreateButton drops an offer with neither mission
    // nor item without a word.
    if (!offer.mission) throw std::invalid_argument("no mission " + v.dump());
  });
  fields.With("cost", [&](const OrderedJson& v) { offer.cost = ReadResources(v); });
  fields.Read("unlockMarker", offer.unlockMarker);
  fields.Done();
  return offer;
}

// The root is not needed, since a keeper's record holds template names and no paths.
void ReadShopKeeper(GameObject& object, const OrderedJson& value, GameObject&) { ReadShopKeeperRecord(value).AddTo(object); }

}  // namespace

ShopKeeperRecord ReadShopKeeperRecord(const OrderedJson& value) {
  Fields fields(value);
  ShopKeeperRecord keeper;
  fields.With("shopAtlasPrefab", [&](const OrderedJson& v) { keeper.shopAtlasPrefab = Template(v); });
  fields.With("shopItems", [&](const OrderedJson& v) {
    // Offers are appended in the order of the array, which is also the order in which the shop
    // lists them.
    Fields::Each(v, [&](const OrderedJson& entry, size_t) { keeper.shopItems.push_back(ReadShopItem(entry)); });
  });
  fields.Done();
  return keeper;
}

// Copies the record's values and leaves the record unchanged, so one record can be added to
// several objects.
void ShopKeeperRecord::AddTo(GameObject& object) const {
  auto* keeper = object.AddComponent<Overworld_ShopKeeper>();
  keeper->shopAtlasPrefab = shopAtlasPrefab;
  keeper->shopItems = shopItems;
}

// insert_or_assign replaces a reader already registered under the same key, so the last
// registration counts and a repeated call changes nothing.
void AddStoreReaders(Ui::Readers& readers) {
  readers.extraKeys.insert_or_assign("storeAtlas", ReadStoreAtlas);
  readers.extraKeys.insert_or_assign("shopEntry", ReadShopEntry);
  readers.extraKeys.insert_or_assign("shopKeeper", ReadShopKeeper);
}

}  // namespace TownTemplates
