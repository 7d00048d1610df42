// Confirm: the box's texts, its card and its two answers.
#include "frontend/confirm.h"

#include <utility>

#include "cards/card.h"
#include "core/langauge_manager.h"
#include "core/single_ui.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"

namespace {
// Shows or hides the label's parent, so that whatever shares the row goes with it. Hiding the row
// is enough to hide the label, but showing it also switches on the label, which may be off itself.
// A label without a parent is switched directly.
void ShowRow(const engine::Ref<engine::TextLabel>& label, bool shown) {
  if (!label) return;
  engine::Transform* row = label->transform().parent();
  (row ? row->gameObject() : label->gameObject()).SetActive(shown);
  if (!row || !shown) label->gameObject().SetActive(shown);
}
}  // namespace

void Confirm::Awake() {
  // The listeners hold a plain pointer to this box, so the buttons must not outlive it.
  if (yesButton) yesButton->onClick.AddListener([this] { ReceiveYes(); });
  if (noButton) noButton->onClick.AddListener([this] { ReceiveNo(); });
}

void Confirm::UpdateText(const std::string& x, const std::string& description) {
  if (LangaugeManager::main) LangaugeManager::main->SetFont(transform());
  if (text) text->SetText(x);
  ShowRow(descriptionText, true);
  if (descriptionText) descriptionText->SetText(description);
}

void Confirm::UpdateText(const std::string& x) {
  ShowRow(descriptionText, false);
  if (LangaugeManager::main) LangaugeManager::main->SetFont(transform());
  if (text) text->SetText(x);
}

void Confirm::AddCardToPanel(engine::GameObject& card) {
  if (!cardArea) return;
  cardArea->SetActive(true);
  // The card keeps its local placement under the new parent instead of its place in the world, and
  // its scale is then set to 1.
  card.transform().SetParent(&cardArea->transform(), false);
  card.transform().SetLocalScale({1, 1, 1});
}

void Confirm::ReceiveYes() {
  // The action may leave the scene: the box is closed first and the action runs once.
  std::function<void()> action = std::move(DelegateFunction);
  Close();
  // The local copy keeps the action alive even if closing has already taken the box away. An empty
  // action just closes the box.
  if (action) action();
}

void Confirm::Close() {
  // A box managed as a SingleUI window must close through it; only a box without one is destroyed
  // directly.
  if (auto* window = GetComponent<SingleUI>()) {
    window->CloseAndDestroy();
  } else {
    engine::Destroy(&gameObject());
  }
}
