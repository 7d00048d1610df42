#pragma once
// Lore: the lore table on the lore card, the entries the encyclopedia and lore cards show by
// name key.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

class Lore : public engine::Cloneable<Lore> {
 public:
  struct LoreType {
    engine::SpritePtr sprite;
    std::string nameKey;
    /// The keys of the entry's lines, as the last lookup found them.
    std::vector<std::string> descriptionKeys;
  };

  std::vector<LoreType> loreTypes;

  /// The entry whose name key matches `name` (trimmed, ignoring case), its lines rebuilt from
  /// the keys `name` + 0 to `name` + 9 that exist, the highest number first; none without one.
  LoreType* GetLoreType(std::string_view name);
};
