/*
 * Rewrites a selectable's four navigation targets once, on waking, from the authored overrides
 * whose symbols are all listed in SYMBOLS.
 */
#include "core/navigation_overrides.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/selectable.h"

void SymbolSpecificNavigation::Awake() {
  auto* selectable = GetComponent<engine::Selectable>();
  if (!selectable) {
    engine::Debug::LogError("SymbolSpecificNavigation on " + gameObject().name + ": the selectable is missing");
    return;
  }
  for (const NavigationOverride& entry : navigationOverrides) {
    // An override that requires no symbols applies too, because all_of is true for an empty list.
    const bool applies = std::all_of(entry.requiredSymbols.begin(), entry.requiredSymbols.end(), [](const std::string& symbol) {
      return std::find(SYMBOLS.begin(), SYMBOLS.end(), symbol) != SYMBOLS.end();
    });
    if (!applies) continue;
    // The four targets are replaced together, including any the override leaves empty.
    selectable->navigation.selectOnUp = entry.selectOnUp;
    selectable->navigation.selectOnDown = entry.selectOnDown;
    selectable->navigation.selectOnLeft = entry.selectOnLeft;
    selectable->navigation.selectOnRight = entry.selectOnRight;
  }
}
