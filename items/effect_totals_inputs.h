#pragma once
// What the last build of each item's effect totals read, kept beside the items so that a build
// is skipped while none of it changes (item2_effect_totals.cpp).
class Item2;

namespace effect_totals_inputs {
/// Drops a destroyed item's record, so that an item made later at its address starts afresh.
void Forget(const Item2& item);
}  // namespace effect_totals_inputs
