/*
 * Creates pop-ups from a template under a canvas that is looked up on first need. The overload
 * without a position takes the cursor's and passes it on to the other, which does the work.
 */
#include "core/pop_up_manager.h"

#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "frontend/replacement_text.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"

void PopUpManager::Awake() {
  if (main && main != this) {
    engine::Destroy(this);  // only the component: the object may carry other things
    return;
  }
  main = this;
}

void PopUpManager::OnDestroy() {
  // A destroyed duplicate leaves the working manager's reference in place.
  if (main == this) main = nullptr;
}

void PopUpManager::MakeReference() {
  // An authored or already found canvas is kept; once that reference is empty, the next pop-up
  // searches again.
  if (canvas) return;
  // Above every window on the front canvas; the interface's canvas in a scene without one.
  engine::GameObject* tagged = engine::GameObject::FindWithTag("FrontCanvas");
  if (!tagged) tagged = engine::GameObject::FindWithTag("UI Canvas");
  if (tagged) canvas = tagged->GetComponent<engine::Canvas>();
}

engine::GameObject* PopUpManager::CreatePopUp(std::string_view text) {
  // Without a cursor the pop-up lands at the origin.
  engine::Vector2 at = DigitalCursor::main ? DigitalCursor::main->currentPosition : engine::Vector2{};
  return CreatePopUp(text, at);
}

engine::GameObject* PopUpManager::CreatePopUp(std::string_view text, engine::Vector2 worldPosition) {
  MakeReference();
  // Callers must expect null here: the text is only logged.
  if (!popUpPrefab || !canvas) {
    engine::Debug::LogWarning("No pop-up template or canvas for the pop-up: " + std::string(text));
    return nullptr;
  }
  engine::GameObject* popUp =
      engine::Instantiate(*popUpPrefab, engine::Vector3(worldPosition.x, worldPosition.y, 0), 0, &canvas->transform());
  // A template without a label still gives a pop-up, just without the text.
  if (auto* label = popUp->GetComponentInChildren<engine::TextLabel>()) ReplacementText::ShowLookedUp(*label, text);
  if (LangaugeManager::main) LangaugeManager::main->SetFont(popUp->transform());
  return popUp;
}
