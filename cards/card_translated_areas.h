#pragma once
// The areas of a card line as they stand at the item's rotation, and the markup that depends on
// them: "[rotation]" names the turned direction, "[" "]" enclose the words that turn with it.
#include <string>
#include <vector>

#include "items/item2.h"

namespace engine {
class GameObject;
}

namespace card_text {

struct TranslatedAreas {
  std::vector<Item2::Area> areas;
  /// At least one area changed: the line depends on the item's rotation.
  bool rotational = false;
};

/// Each rotation-relative area turned by the rotation of `item` (the card's described object);
/// without one the areas stay as authored.
[[nodiscard]] TranslatedAreas Translate(const std::vector<Item2::Area>& areas, const engine::GameObject* item);

/// Every "[rotation]" replaced by the trimmed phrase of the first turned direction.
[[nodiscard]] std::string FillRotation(std::string text, const std::vector<Item2::Area>& areas);

/// Every "[" and "]" made the highlight colour's tags.
[[nodiscard]] std::string Highlighted(std::string text);

/// The brackets taken out, their words kept.
[[nodiscard]] std::string WithoutBrackets(std::string text);

}  // namespace card_text
