#include "cards/card_manager.h"

#include <algorithm>

bool CardManager::HasCardDetailsAttribute(std::string_view text) const {
  return std::any_of(cardDetailsAttribute.begin(), cardDetailsAttribute.end(),
                     [&](const auto& entry) { return entry.first == text; });
}

void CardManager::Awake() { _instance = this; }

void CardManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}
