#pragma once
// StatusEffectIcon: the look of one status effect in a combatant's row: its picture, taken by kind
// from the 29-picture set authored in content/combat/Status effect.json, its number at the lower
// right, and the golden border that powers wear.
#include <vector>

#include "platform/render/sprite.h"

class StatusEffect;

namespace StatusEffectIcon {

/// The picture set by position (see StatusEffect::GetSpriteFromType); empty, with a log line
/// naming the file and key at fault, when it cannot be read.
[[nodiscard]] std::vector<engine::SpritePtr> ReadSprites();
/// Gives the effect's object its picture, number and border, and the effect its picture set.
void Dress(StatusEffect& effect, const std::vector<engine::SpritePtr>& sprites);

}  // namespace StatusEffectIcon
