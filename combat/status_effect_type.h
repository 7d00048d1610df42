#pragma once
// StatusEffectType: the kinds of status effect, known as StatusEffect::Type. It stands alone so
// that records which only name a kind (an item's use condition) need not see the combatants.

/// Stored by number in saves and enemy templates: never reorder. 16 to 30 are the powers.
enum class StatusEffectType : int {
  poison, regen, spikes, rage, weak, haste, slow, freeze, fire, dodge, toughHide, charm, sleep, zombie,
  curse, exhaust, reactive, copiesPlayerX, Shift, Lonely, Dependent, Angry, Windfall, Wealthy, Stack,
  Cowardly, Defender, RemoveAllSpikes, Wary, AutoShield, Sturdy
};

