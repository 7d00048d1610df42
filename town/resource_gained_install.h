#pragma once
// The floor gains in the scene "Game": the manager on the run's managers, the row under the
// interface canvas where a floor's panels stand side by side, and the panels' template keys:
//   "resourceGainedPanel" {"levels": [{"level", "floorBonus"}], "speed", "titleText",
//       "resourceImage", "totalHeldNumberText", "totalHeldNumberTextAnimation",
//       "explanationParent" (paths), "explanationPrefab" (template name),
//       "foodSprite", "buildingMaterialSprite", "treasureSprite" (sprite names)}
//   "explanationGroup" {"explanationText", "currentNumberText", "currentNumberTextAnimation": paths}
#include "platform/ui/ui_template_reader.h"

namespace town {

void InstallResourceGains(engine::GameObject& managers, engine::Transform& ui);

/// Adds the panels' keys to the town's template readers.
void AddResourceGainReaders(engine::UiTemplateReader::Readers& readers);

}  // namespace town
