#pragma once
// CardDescriptorTotal: one row of a card, the trigger whose lines it collects (or none), an
// optional fixed heading, and its body lines. Every card builder fills a list of them and the
// card renders the list. CardItemStatusEffectCounter groups an item's shown statuses by type
// before their row is written.
#include <memory>
#include <string>
#include <vector>

#include "items/item2_records.h"

struct CardDescriptorTotal {
  /// The trigger whose lines the row collects; none for a row that stands alone.
  std::shared_ptr<Item2Records::Trigger> trigger;
  /// Localisation key of a fixed heading; used when it has 2 or more characters.
  std::string triggerOverrideKey;
  std::string effectOverrideKey;
  /// The value for "/x" in the fixed heading; unset means none.
  float triggerOverrideValue = Item2Records::kUnset;
  /// The heading is written in its plural form.
  bool stackable = false;
  std::vector<std::string> texts;
  /// Drawn in the secondary area, without frame images.
  bool flavor = false;
  /// The row's texts get no keyword icons.
  bool disableEmoji = false;
};

struct CardItemStatusEffectCounter {
  Item2Records::ItemStatusEffect::Type type = Item2Records::ItemStatusEffect::Type::disabled;
  /// The item's statuses of that type, in the order met.
  std::vector<std::shared_ptr<Item2Records::ItemStatusEffect>> effects;
};
