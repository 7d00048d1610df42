#pragma once
// The building windows' template keys (content/town/templates/):
//   "buildingInterface" {"type", "titleText", "descriptorText", "efficiencyText",
//       "selectedBuildingText", "researchedAlreadyText", "unlockBarParent", "button", "slider",
//       "resourceDisplayPanelBeforeBonus", "resourceDisplayPanel" (paths),
//       "unlockBarPrefab", "townHallWarning" (template names), "metaProgressMarker",
//       "launcherSpriteDefault" (sprite), "resourceMultipliers" ([{"resourceType",
//       "multiplier"}]), "researches" ([research]), "closeButton", "actionButton" (paths)}
//     a research: {"type", "item" (a catalogue item or a town template), "mission", "name",
//       "hoverText", "sprite", "launcherSprite", "launcherName", "conditions",
//       "resourcesRequired", "itemTypesRequired", "itemRaritiesRequired", "itemsRequired"}
//   "researchUnlockBar" {"favoriteImage", "launcherImage", "unlockImage", "costParent",
//       "newText" (paths), "costPrefab" (template name)}
//   "researchUnlockBarCost" {"text", "spriteImage", "colorFill", "inventoryItemButton" (paths),
//       "resourceSprites" (four sprite names in resource order)}
//   "townHallButton" {"selector" (path), "myBuildingInterface" (template name)}
#include "platform/ui/ui_template_reader.h"

namespace TownTemplates {

void AddResearchReaders(engine::UiTemplateReader::Readers& readers);

/// A catalogue item by its name, else a town template (a structure or a ground tile); throws for
/// a name neither knows.
[[nodiscard]] engine::Ref<engine::GameObject> UnlockableNamed(const std::string& name);

}  // namespace TownTemplates
