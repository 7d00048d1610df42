#pragma once
// The town shop's template keys (content/town/templates/):
//   "storeAtlas" {"missionSymbol" (sprite), "itemButton", "cardPrefab", "cardCarvingPrefab",
//       "petCardPrefab", "additionalInfoPrefab" (template names), "itemButtonParent",
//       "resourceDisplayPanel", "cardButtonParent", "buyButton", "closeButton" (paths)}
//   "shopEntry" {"itemImage", "alreadyOwnedCheckMark" (paths), "cardPrefabSimple" (template name)}
//   "shopKeeper" {"shopAtlasPrefab" (template name), "shopItems": [{"item" (a catalogue item or
//       a town template), "mission", "cost": [{"type", "amount"}], "unlockMarker"}]}
#include "platform/ui/ui_template_reader.h"

namespace TownTemplates {

void AddStoreReaders(engine::UiTemplateReader::Readers& readers);

}  // namespace TownTemplates
