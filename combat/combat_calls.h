#pragma once
// Small calls that combat makes into other subsystems again and again: sounds, statistics,
// texts and the item-status lookup. Each is safe when the service is absent (tests, menus).
#include <string>

#include "items/item2.h"

namespace combat {

/// The sound once, by name.
void PlaySound(const std::string& name);
/// The sound at a pitch drawn from [low, high]; the draw happens even without a sound manager,
/// so the shared generator advances the same way in every scene.
void PlaySoundPitched(const std::string& name, float low, float high);
/// Run statistic `name` += value.
void AddRunStat(const std::string& name, int value);
/// The localised text of a key (the key itself without a language manager).
[[nodiscard]] std::string GetTextByKey(const std::string& key);
/// Whether an item in the backpack (or anywhere, with `allowOutside`) carries the item status
/// effect; the look-up draws from the shared generator when one does.
[[nodiscard]] bool AnyItemHas(Item2::ItemStatusEffect::Type type, bool allowOutside = false);
void ConsiderAchievement(const std::string& id);

}  // namespace combat
