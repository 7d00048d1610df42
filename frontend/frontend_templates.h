#pragma once
// FrontendTemplates: the front end's authored windows and markers, read from their folders of
// content (content/tutorial/: the tutorial's opening message, hints and the story's opening
// scene; content/statistics/: the tally list). Besides the keys of the item-part templates (sprites, world texts, ...) a node may hold
//   "singleUI"          {"destroyOnClose": bool, "closeState": "Instant" | "Fade"}: a modal window
//                       that opens at once and, covered by another, goes at once or fades
//   "closeWindowButton" {"padButton": name}: a button that closes its window, also by the pad
//   "replacementText"   {"key": key}: the label shows the key's text in the chosen language
//   "runTallyer"        {"textParent": path, "textPrefab": template}
#include "platform/ui/ui_template_reader.h"

namespace FrontendTemplates {
/// Registers every template of the front end's folders by its file name, read when first used.
void RegisterAll();
const engine::UiTemplateReader::Readers& Readers();
}  // namespace FrontendTemplates
