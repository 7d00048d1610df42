// ConfirmationManager: the yes/no window and its two answers.
#include "frontend/confirmation_manager.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"

ConfirmationManager* ConfirmationManager::CreateConfirmation(std::string_view messageText,
                                                             std::string_view descriptionText,
                                                             std::function<void()> action) {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  engine::GameObject* authored = canvas ? engine::Templates::Get(kTemplate) : nullptr;
  if (!authored) {
    engine::Debug::LogError("No confirmation window can be shown for: " + std::string(messageText));
    return nullptr;
  }
  engine::GameObject* window = engine::Instantiate(*authored, &canvas->transform());
  auto* confirmation = window->GetComponentInChildren<ConfirmationManager>(true);
  if (!confirmation) {
    engine::Debug::LogError(std::string(kTemplate) + " has no confirmation component");
    engine::Destroy(window);
    return nullptr;
  }
  if (confirmation->message) confirmation->message->SetText(std::string(messageText));
  if (confirmation->description) confirmation->description->SetText(std::string(descriptionText));
  confirmation->action_ = std::move(action);
  return confirmation;
}

void ConfirmationManager::Awake() {
  if (yesButton) yesButton->onClick.AddListener([this] { Confirm(); });
  if (noButton) noButton->onClick.AddListener([this] { Cancel(); });
}

void ConfirmationManager::Confirm() {
  std::function<void()> chosen = std::move(action_);  // the action may destroy this window's scene
  engine::Destroy(&gameObject());
  if (chosen) chosen();
}

void ConfirmationManager::Cancel() { engine::Destroy(&gameObject()); }
