#pragma once
// Lore: the lore table, the entries the encyclopedia and lore cards show by name key.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

class Lore : public engine::Cloneable<Lore> {
 public:
  struct LoreType {
    std::string name;
    engine::SpritePtr sprite;
    /// The existing keys of the entry's texts, in order.
    std::vector<std::string> descriptionKeys;
  };

  std::vector<LoreType> loreTypes;

  /// The entry of that name key, or none.
  [[nodiscard]] const LoreType* GetLoreType(std::string_view name) const {
    for (const LoreType& type : loreTypes) {
      if (type.name == name) return &type;
    }
    return nullptr;
  }
};
