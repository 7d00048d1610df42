#pragma once
// CardManager: the card viewer. So far only the list of keywords that the open card's texts
// registered for explanation cards.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"

class CardManager : public engine::Cloneable<CardManager> {
 public:
  /// The live card viewer, set when it wakes and cleared when it is destroyed.
  static inline CardManager* _instance = nullptr;

  /// Localised keyword text to an empty value, in the order the texts registered them; the
  /// scroll card turns each entry into an explanation card.
  std::vector<std::pair<std::string, std::string>> cardDetailsAttribute;

  [[nodiscard]] bool HasCardDetailsAttribute(std::string_view text) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
