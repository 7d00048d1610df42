// Card: the texts of an enemy's card and of an intention icon's card.
#include "cards/card.h"

#include "combat/enemy.h"
#include "combat/enemy_action_preview.h"
#include "combat/combat_calls.h"
#include "combat/status.h"

void Card::GetDescriptions(Enemy& enemy, engine::GameObject& p) {
  const std::string& nameKey =
      enemy.isPerformingAlternateAttacks && !enemy.alternateName.empty() ? enemy.alternateName : enemy.displayName;
  GetDescriptionsSimple({combat::GetTextByKey(nameKey)}, &p);
}

void Card::GetDescriptions(EnemyActionPreview& preview, engine::GameObject& p) {
  std::string text;
  if (preview.myAttackReference) {
    text = EnemyActionPreview::GetAttackDescription(*preview.myAttackReference,
                                                    preview.enemy ? preview.enemy->stats.get() : nullptr);
    const std::string power = std::to_string(preview.myAttackReference->currentPower);
    for (size_t at = text.find("/x"); at != std::string::npos; at = text.find("/x", at + power.size()))
      text.replace(at, 2, power);
  }
  GetDescriptionsSimple({text}, &p);
}
