#pragma once
// The decision list of trigger phrases: for a trigger's exact area set (as turned by the item's
// rotation) and item-type set, the first row whose kind and condition hold names the key.
#include "cards/card_decision_rows.h"

namespace card_rows {

struct TriggerRow {
  enum class Condition : uint8_t { none, plural, notPlural, rotational };

  Pair<Item2::Area> areas{};
  Pair<Item2::ItemType> types{};
  Mask<Item2::Trigger::ActionTrigger> kinds{};
  Condition condition = Condition::none;
  const char* key = "";
};

[[nodiscard]] std::span<const TriggerRow> TriggerRows();
/// The rows indexed by their pair, built on first use.
[[nodiscard]] const Index<TriggerRow>& TriggerIndex();

}  // namespace card_rows
