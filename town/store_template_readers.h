#pragma once
// The town shop's template keys (content/town/templates/):
//   "storeAtlas" {"missionSymbol" (sprite), "itemButton", "cardPrefab", "cardCarvingPrefab",
//       "petCardPrefab", "additionalInfoPrefab" (template names), "itemButtonParent",
//       "resourceDisplayPanel", "cardButtonParent", "buyButton", "closeButton" (paths)}
//   "shopEntry" {"itemImage", "alreadyOwnedCheckMark" (paths), "cardPrefabSimple" (template name)}
//   "shopKeeper" {"shopAtlasPrefab" (template name), "shopItems": [{"item" (a catalogue item or
//       a town template), "mission", "cost": [{"type", "amount"}], "unlockMarker"}]}
#include <vector>

#include "platform/core/game_object.h"
#include "platform/json/json.h"
#include "platform/ui/ui_template_reader.h"
#include "town_people/overworld_shop_keeper.h"

namespace TownTemplates {

/// What "shopKeeper" authors, read whole before a keeper is made (a townsperson's file holds one).
struct ShopKeeperRecord {
  engine::Ref<engine::GameObject> shopAtlasPrefab;
  std::vector<Overworld_ShopKeeper::ShopItem> shopItems;

  void AddTo(engine::GameObject& object) const;
};
[[nodiscard]] ShopKeeperRecord ReadShopKeeperRecord(const engine::OrderedJson& value);

void AddStoreReaders(engine::UiTemplateReader::Readers& readers);

}  // namespace TownTemplates
