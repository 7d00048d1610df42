// GameManager: the scripted steps of the first tutorial chest and the first tutorial battle.
#include "combat/combat_calls.h"
#include "core/digital_cursor.h"
#include "platform/animation/animator.h"
#include "platform/text/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

// Drives the tutorial's prompts, which all use the one label under tutorialText. StartTutorialInit
// writes the chest's text, with pad icons where needed, and StartTutorial lifts the backpack and
// shows the prompt; StartTutorial2 later puts the battle's text in the same label and shows it
// again.
engine::Coroutine GameManager::StartTutorial() {
  // The chest's items are made over the next frames; they must stand before they are lifted.
  for (int step = 0; step < 3; ++step) {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForFixedUpdate{};
  }
  SetInventorySortingOrder(2);
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForFixedUpdate{};
  MoveInventoryToPlacing(2);
  // While this is set, NextTurnButton ignores presses.
  inSpecialReorg = true;
  FadeIn(true);
  StartCoroutine(ShowPromptText(tutorialText, 230, false));
}

engine::Coroutine GameManager::StartTutorialInit() {
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForFixedUpdate{};
  engine::TextLabel* label = tutorialText ? tutorialText->gameObject().GetComponentInChildren<engine::TextLabel>(true) : nullptr;
  if (!label) co_return;
  std::string icons;
  DigitalCursor* cursor = DigitalCursor::main;
  if (cursor && cursor->controlStyle == DigitalCursor::ControlStyle::controller) {
    for (const char* button : {"rotateLeft", "rotateRight"}) {
      icons += " <sprite name=\"" + cursor->GetCurrentImageNameForButtonName(button) + "\">";
    }
  }
  // Without a pad, icons is empty and the "/x" mark simply vanishes from the text; with one, both
  // rotate buttons' sprites take its place.
  label->SetText(engine::Text::ReplaceAll(combat::GetTextByKey("tut2"), "/x", icons));
}

void GameManager::StartTutorial2() {
  if (!tutorialText) return;
  if (tutorialText->childCount() > 0) {
    // Resizes the first child of the prompt for the battle's text; a prompt without children keeps
    // its size.
    if (auto* rect = tutorialText->GetChild(0)->gameObject().GetComponent<engine::RectTransform>()) rect->SetSizeDelta({940, 180});
  }
  if (auto* label = tutorialText->gameObject().GetComponentInChildren<engine::TextLabel>(true)) {
    label->SetText(combat::GetTextByKey("tut1"));
  }
  StartCoroutine(ShowPromptText(tutorialText, 335, false));
}
