// Card: an enemy's card (its name, effects, experience, powers, health, summon mark and flavour)
// and the card of the attack an enemy is about to make.
#include "cards/card.h"
#include "cards/card_text.h"
#include "combat/enemy.h"
#include "combat/enemy_action_preview.h"
#include "combat/status.h"
#include "combat/status_effect.h"

namespace {

using card_text::Text;

Card::DescriptorTotal Plain(std::string line, bool flavor = false) {
  Card::DescriptorTotal row;
  row.texts.push_back(std::move(line));
  row.flavor = flavor;
  return row;
}

}  // namespace

// Rows are pushed in display order and handed to Render in one go at the end, so a new row must be
// added before that call. An enemy performing alternate attacks but without an alternate name
// keeps its usual one.
void Card::GetDescriptions(Enemy& enemy, engine::GameObject& p) {
  parent = &p;
  const std::string& nameKey =
      enemy.isPerformingAlternateAttacks && !enemy.alternateName.empty() ? enemy.alternateName : enemy.displayName;
  FitName(Text(nameKey));
  Rows rows;
  // The flag drops the words "to enemy" from each effect line.
  AddCombatEffectRows(rows, enemy.combattEffects, true);
  rows.push_back(Plain(card_text::FillX(Text("enemyXP"), std::to_string(enemy.xp))));
  for (const StatusEffect* power : enemy.GetAllPowers()) {
    if (!power || power->type == StatusEffect::Type::reactive || power->type == StatusEffect::Type::Wary) continue;
    rows.push_back(Plain(power->GetStatusEffectDescription()));
  }
  const Status* stats = enemy.stats.get();
  // An enemy without stats still gets its health row, with 0 for both numbers.
  rows.push_back(Plain(card_text::Replace(card_text::FillX(Text("enemyHP"), std::to_string(stats ? stats->health : 0)), "/y",
                                          std::to_string(stats ? stats->maxHealth : 0))));
  if (enemy.isSummon) rows.push_back(Plain(Text("enemyS")));
  // The flavour key is the display name with "1" appended; the key is tested first, so an enemy
  // without such a text gets no row.
  if (const std::string flavour = Item2::GetDisplayName(enemy.gameObject().name) + "1"; card_text::KeyExists(flavour)) {
    rows.push_back(Plain("/" + Text(flavour), true));
  }
  Render(rows);
}

void Card::GetDescriptions(EnemyActionPreview& preview, engine::GameObject& p) {
  parent = &p;
  std::string text;
  if (preview.myAttackReference) {
    // Without an attack reference the text stays empty and one empty flavour row is rendered. A
    // preview without an enemy passes null stats.
    text = EnemyActionPreview::GetAttackDescription(*preview.myAttackReference,
                                                    preview.enemy ? preview.enemy->stats.get() : nullptr);
    text = card_text::FillX(std::move(text), std::to_string(preview.myAttackReference->currentPower));
  }
  Render({Plain(std::move(text), true)});
}
