/*
 * Fills a tutorial window's parts, skipping those that are unset, and holds GameManager's
 * isTutorial flag up from OnEnable to OnDisable.
 */
#include "core/tutorial.h"

#include "core/langauge_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "run/game_manager.h"
#include "platform/ui/text_label.h"

void Tutorial::SetTutorial(std::string_view title, std::string_view description, std::shared_ptr<engine::Sprite> image) {
  if (titleText) titleText->SetText(std::string(title));
  if (descriptiveText) descriptiveText->SetText(std::string(description));
  if (tutorialImage) {
    // A tutorial without a picture shows none, not an empty box.
    tutorialImage->gameObject().SetActive(image != nullptr);
    // The move empties image, so the null test above has to come first.
    tutorialImage->sprite = std::move(image);
  }
  // Runs over the window's whole transform, once its texts are in place.
  if (LangaugeManager::main) LangaugeManager::main->SetFont(transform());
}

void Tutorial::OnEnable() {
  if (GameManager::main) GameManager::main->isTutorial = true;
}

void Tutorial::OnDisable() {
  if (GameManager::main) GameManager::main->isTutorial = false;
}
