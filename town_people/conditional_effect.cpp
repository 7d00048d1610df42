/*
 * Fires one of two authored effects depending on the saved story markers. Enabled instances enter
 * themselves in the shared conditions list and leave it when disabled, and
 * AllConditionsConsiderInvoke asks those in the list.
 */
#include "town_people/conditional_effect.h"

#include <algorithm>

#include "core/singleton.h"
#include "saves/meta_progress_save_manager.h"

void ConditionalEffect::OnEnable() {
  // Entered once only, as a second entry would fire the effect twice in one pass.
  if (std::find(conditions.begin(), conditions.end(), this) == conditions.end()) conditions.push_back(this);
}

void ConditionalEffect::OnDisable() { std::erase(conditions, this); }

void ConditionalEffect::ConsiderInvoke() {
  // Outside story mode neither effect fires, not even effectIfNotMet.
  if (storyModeOnly && !(Singleton::Instance && Singleton::Instance->storyMode)) return;
  if (CheckMetaProgressMarkers()) {
    effect.Invoke();
  } else {
    effectIfNotMet.Invoke();
  }
}

void ConditionalEffect::AllConditionsConsiderInvoke() {
  // An effect may enable or disable others: ask the ones enabled when the call began.
  const std::vector<ConditionalEffect*> enabled = conditions;
  for (ConditionalEffect* condition : enabled) condition->ConsiderInvoke();
}

bool ConditionalEffect::CheckMetaProgressMarkers() const {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // An empty marker list counts as met, even without a save manager; with markers listed, a
  // missing manager counts as not met.
  return std::all_of(markers.begin(), markers.end(), [meta](auto marker) { return meta && meta->HasMetaProgressMarker(marker); });
}
