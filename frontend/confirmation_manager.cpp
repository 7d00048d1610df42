// ConfirmationManager: making the yes/no box.
#include "frontend/confirmation_manager.h"

#include <string>
#include <utility>

#include "backpack/item_movement.h"
#include "cards/card.h"
#include "frontend/confirm.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/text_label.h"

void ConfirmationManager::Awake() {
  // The first manager stays. A later one removes only its own component, not the object it sits
  // on.
  if (instance && instance != this) {
    engine::Destroy(this);
    return;
  }
  instance = this;
}

void ConfirmationManager::OnDestroy() {
  // Only the registered manager clears the pointer, so the end of a duplicate leaves the first one
  // in place.
  if (instance == this) instance = nullptr;
}

// Works without a manager in the scene too: the null prefab makes CreateConfirmationInternal fall
// back to its template.
Confirm* ConfirmationManager::CreateConfirmation(std::string_view message, std::string_view description,
                                                 std::function<void()> delegateFunction) {
  if (instance) return instance->CreateConfirmationInstance(message, description, std::move(delegateFunction), nullptr);
  return CreateConfirmationInternal(nullptr, message, std::move(delegateFunction), nullptr, description);
}

// This form has no explanation text but can pin the card of the given item in the box.
Confirm* ConfirmationManager::CreateConfirmation(std::string_view message, std::function<void()> delegateFunction,
                                                 ItemMovement* im) {
  if (instance) return instance->CreateConfirmationInstance(message, "", std::move(delegateFunction), im);
  return CreateConfirmationInternal(nullptr, message, std::move(delegateFunction), im, "");
}

Confirm* ConfirmationManager::CreateConfirmationInstance(std::string_view message, std::string_view description,
                                                         std::function<void()> delegateFunction, ItemMovement* im) {
  return CreateConfirmationInternal(confirmationPrefab.get(), message, std::move(delegateFunction), im, description);
}

// Returns null when the canvas, the prefab or the Confirm component cannot be found. The action is
// then dropped without being run, so callers must be ready for no box at all.
Confirm* ConfirmationManager::CreateConfirmationInternal(const engine::GameObject* prefab, std::string_view message,
                                                         std::function<void()> delegateFunction, ItemMovement* im,
                                                         std::string_view description) {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  if (!prefab) prefab = engine::Templates::Get(kTemplate);
  if (!canvas || !prefab) {
    engine::Debug::LogError("No confirmation box can be shown for: " + std::string(message));
    return nullptr;
  }
  engine::GameObject* box = engine::Instantiate(*prefab, &canvas->transform());
  auto* confirm = box->GetComponentInChildren<Confirm>(true);
  if (!confirm) {
    engine::Debug::LogError(prefab->name + " has no confirmation box");
    // The box is already on the canvas at this point, so it has to be taken away again.
    engine::Destroy(box);
    return nullptr;
  }
  confirm->DelegateFunction = std::move(delegateFunction);
  // The first label found gets the message even when it is empty. The calls below are skipped for
  // an empty message, so a description given without a message is not shown.
  if (auto* first = box->GetComponentInChildren<engine::TextLabel>(true)) first->SetText(std::string(message));
  if (!message.empty()) {
    if (!description.empty()) {
      confirm->UpdateText(std::string(message), std::string(description));
    } else {
      confirm->UpdateText(std::string(message));
    }
  }
  // The card is optional: no item, or an item without a card prefab, gives a plain box. It is
  // filled from the item before it is moved into the panel.
  if (im && im->cardPrefab) {
    engine::GameObject* card = engine::Instantiate(*im->cardPrefab, engine::Vector3::zero(), 0);
    im->ApplyCardToItem(*card, nullptr, nullptr, false);
    if (Card* window = card->GetComponentInChildren<Card>(true)) {
      window->MakeStuck();
      window->deleteOnDeactivate = false;
    }
    confirm->AddCardToPanel(*card);
  }
  return confirm;
}
