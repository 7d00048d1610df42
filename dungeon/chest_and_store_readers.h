#pragma once
// The chest's and the merchant's keys in authored templates (content/templates/): each names the
// objects of its tree by path below the template's root and other templates by name.
//   "chest"   {"type": standard | carving | components | pets | victory | cursed,
//              "exitPrefab", "chestParticles", "mimicPrefab": templates, "openSprite": sprite,
//              "startingItems", "ve8StartingItems", "vuziStartingItems": lists of templates,
//              "padlock", "tipOnClick": paths, "numOfItems", "uncommonLuckBonus",
//              "rareLuckBonus", "legelndaryLuckBonus": numbers}
//   "chestForLimitedItemGet" {"chest", "chestTop": paths, "speedOfOpening": number}
//   "store"   {"carvingStore": bool, "fakeGoldPrefab": template, "conversationText" (a text),
//              "text", "sellHereText": paths, "willAllowForThisManySales": number}
#include "platform/ui/ui_template_reader.h"

namespace ChestAndStoreReaders {
/// Adds the chest's and the merchant's keys to a template reader's.
void AddTo(engine::UiTemplateReader::Readers& readers);
}  // namespace ChestAndStoreReaders
