/*
 * Draws one key at random and shows its localised text through the pop-up manager, at a fixed
 * offset from the hero.
 */
#include "heroes/visual_effect_on_item_use.h"

#include "combat/combat_calls.h"
#include "combat/player.h"
#include "core/pop_up_manager.h"
#include "platform/util/random.h"

namespace {
// Beside the hero's head rather than over it.
constexpr engine::Vector2 kOffsetFromHero{1.2f, 0.7f};
}  // namespace

void VisualEffectOnItemUse::PlayEffect() {
  if (effectType != EffectType::text || textKeys.empty()) return;
  // The return on an empty list above guarantees at least one key to index here.
  const std::string& key = textKeys[engine::Random::Cosmetic().Range(0, static_cast<int>(textKeys.size()))];
  if (!PopUpManager::main || !Player::main) return;
  const engine::Vector3 hero = Player::main->transform().position();
  PopUpManager::main->CreatePopUp(combat::GetTextByKey(key), {hero.x + kOffsetFromHero.x, hero.y + kOffsetFromHero.y});
}
