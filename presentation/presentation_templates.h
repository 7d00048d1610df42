#pragma once
// The presentation's authored UI templates (content/presentation/templates): the front end's
// keys and the presentation's own.
#include "platform/ui/ui_template_reader.h"

namespace PresentationTemplates {

/// The keys:
///   "starLevel"      {"score"}: a star of the rating prompt, shown by the object's image
///   "starLevelPanel" {"starDark", "starLight": sprite names, "starLevels": the stars' paths in
///                    display order}; each listed star answers to this panel
[[nodiscard]] const engine::UiTemplateReader::Readers& Readers();

/// The decorations' keys, for readers of world templates:
///   "light2D"      {"color": [r, g, b, a], "intensity", "innerRadius", "outerRadius"}: a point light
///   "lightFlicker" {"flickAmountX", "flickAmountY": [from, to] degrees, "time"}: sways the
///                  object (and the light on it)
///   "flowerWobble" {}: the object's animator plays "wobble" when a town walker brushes its
///                  trigger
void AddDecorationReaders(engine::UiTemplateReader::Readers& readers);

/// Registers the templates of content/presentation/templates by file name.
void RegisterAll();

}  // namespace PresentationTemplates
