// Small calls into other subsystems, each tolerant of the service being absent.
#include "combat/combat_calls.h"

#include "core/langauge_manager.h"
#include "frontend/player_stat_tracking.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"
#include "saves/achievement_abstractor.h"

namespace combat {

void PlaySound(const std::string& name) {
  if (SoundManager::main) SoundManager::main->PlaySFX(name);
}

void PlaySoundPitched(const std::string& name, float low, float high) {
  // Keep the draw outside the null check; inside it, later cosmetic draws would depend on whether
  // sound exists.
  const float pitch = engine::Random::Cosmetic().Range(low, high);
  if (SoundManager::main) SoundManager::main->PlaySFXPitched(name, pitch, false);
}

void AddRunStat(const std::string& name, int value) {
  if (PlayerStatTracking::main) PlayerStatTracking::main->AddStat(name, value);
}

std::string GetTextByKey(const std::string& key) {
  const LangaugeManager* language = LangaugeManager::main;
  // Callers can hand the result straight to an announcement or pop-up.
  return language ? language->GetTextByKey(key) : key;
}

bool AnyItemHas(Item2::ItemStatusEffect::Type type, bool allowOutside) {
  // Each call that finds an item advances the generator, so keep the answer when it is needed
  // twice.
  return Item2::GetItemWithStatusEffect(type, nullptr, allowOutside) != nullptr;
}

void ConsiderAchievement(const std::string& id) {
  // Instance() is used without a null check, unlike the `main` pointers above.
  AchievementAbstractor::Instance().ConsiderAchievement(id);
}

}  // namespace combat
