// GameManager: the rarity roll every random item begins with, the luck it uses and spends, and
// the marker of a lucky find.
#include <algorithm>

#include "combat/player.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/util/random.h"
#include "presentation/enable_animator_after_delay.h"
#include "publisher/follow.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

namespace {

using Rarity = Item2::Rarity;
using Rarities = std::vector<Rarity>;

bool Allowed(const Rarities& allowed, Rarity rarity) {
  return std::find(allowed.begin(), allowed.end(), rarity) != allowed.end();
}

/// The pity luck and the items' luck of one rarity.
struct Luck {
  // Both pointers lead into the Player, so writing through them changes the luck the player
  // carries on to later rolls.
  float* pity;
  float* fromItems;
};

// Common has no luck and yields null pointers. Callers dereference the result unchecked, so they
// must keep Common out.
Luck LuckOf(Player& player, Rarity rarity) {
  switch (rarity) {
    case Rarity::Uncommon: return {&player.uncommonLuck, &player.uncommonLuckFromItems};
    case Rarity::Rare: return {&player.rareLuck, &player.rareLuckFromItems};
    case Rarity::Legendary: return {&player.legendaryLuck, &player.legendaryLuckFromItems};
    case Rarity::Common: break;
  }
  return {nullptr, nullptr};
}

/// How fast the pity luck grows: faster in the later zones.
float ZoneFactor(int zoneNumber, int floor) {
  // The floor test comes first and overrides the zone: zone 0 on floor 10 already gets 2.2.
  if (zoneNumber == 2 || floor > 9) return 2.2f;
  if (zoneNumber == 1) return 1.5f;
  if (zoneNumber == 0) return 0.9f;
  return 1.0f;
}

/// The Uncommon, Rare and Legendary thresholds' share of the zone factor and of the rarity bonus.
struct Lowering {
  Rarity rarity;
  float zoneShare;
  float bonusShare;
};
// In zone 1 (factor 1.5) a roll adds 1.5 to the Uncommon pity, 0.75 to Rare and 0.225 to
// Legendary. A rarity bonus of 2 lowers the thresholds by a further 5.5, 2.4 and 0.5.
constexpr Lowering kLowerings[] = {{Rarity::Uncommon, 1.0f, 2.75f}, {Rarity::Rare, 0.5f, 1.2f}, {Rarity::Legendary, 0.15f, 0.25f}};

engine::Transform* UiCanvas() {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  return canvas ? &canvas->transform() : nullptr;
}

}  // namespace

Item2::Rarity GameManager::ChooseRarity(bool& gotLucky, float rarityBonus, bool effectedByLuck) {
  Rarities all{Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Legendary};
  return ChooseRarityWithList(all, gotLucky, rarityBonus, effectedByLuck);
}

// The list is changed in place: an empty one is filled, and a pauper run strips Rare and Legendary
// from it. ChooseRarity therefore builds a new list for each call.
Item2::Rarity GameManager::ChooseRarityWithList(std::vector<Item2::Rarity>& allowedRarities, bool& gotLucky,
                                                float rarityBonus, bool effectedByLuck) {
  gotLucky = false;
  if (allowedRarities.empty()) allowedRarities = {Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Legendary};
  // A single allowed rarity needs no draw, so the pity luck neither grows nor resets.
  if (allowedRarities.size() == 1) return allowedRarities.front();

  RarityThresholds thresholds = kRarityThresholds;
  float zoneFactor = ZoneFactor(zoneNumber, floor);
  if (Item2::GetItemWithStatusEffect(Item2::ItemStatusEffect::Type::pauperRun, nullptr, false)) {
    std::erase_if(allowedRarities, [](Rarity r) { return r == Rarity::Legendary || r == Rarity::Rare; });
  }
  float draw = float(engine::Random::Range(0, 100));

  // No rarity ranks above Legendary, so a roll without luck can never be reported as lucky.
  Rarity baseline = Rarity::Legendary;
  Player* hero = player.get();
  if (effectedByLuck && hero) {
    if (const auto* luck = RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::increaseLuck)) {
      zoneFactor += float(luck->value / 100);
    }
    for (const Lowering& lowering : kLowerings) {
      if (!Allowed(allowedRarities, lowering.rarity)) continue;
      float& pity = *LuckOf(*hero, lowering.rarity).pity;
      // The pity grows with every roll that counts luck, whatever comes out, and stays on the
      // player until that rarity is won. With pity 3, zone 0 and bonus 1, the Uncommon threshold
      // drops by 3.9 + 2.75 = 6.65.
      pity += lowering.zoneShare * zoneFactor;
      thresholds[size_t(lowering.rarity)] -= pity + lowering.bonusShare * rarityBonus;
    }
    // This trial result must pass false for luck. Otherwise it would spend the luck before the
    // real result below is known.
    baseline = GetRarity(thresholds, draw, false, allowedRarities);
    // The items' luck lowers the thresholds past what the pity alone reaches: a lucky find.
    for (const Lowering& lowering : kLowerings) {
      if (Allowed(allowedRarities, lowering.rarity)) {
        thresholds[size_t(lowering.rarity)] -= *LuckOf(*hero, lowering.rarity).fromItems;
      }
    }
  }
  // With 3 floors per level this holds on floors 3, 6 and 9. Floor 0 is ruled out because its
  // remainder is also 0, and the second test prevents a division by zero.
  const bool lastFloorOfZone = floor > 0 && floorsPerLevel > 0 && floor % floorsPerLevel == 0;
  if (lastFloorOfZone) draw += 2.5f;
  draw = std::clamp(draw, 0.0f, 100.0f);

  const Rarity rarity = GetRarity(thresholds, draw, effectedByLuck, allowedRarities);
  // Relies on the rarities being declared in rising order, as does indexing the thresholds by
  // rarity.
  gotLucky = rarity > baseline;
  return rarity;
}

Item2::Rarity GameManager::GetRarity(const RarityThresholds& randomRange, float randomNum, bool effectedByLuck,
                                     const std::vector<Item2::Rarity>& allowedRarities) {
  const auto reaches = [&](Rarity r) { return randomNum >= randomRange[size_t(r)]; };
  Rarity rarity = Rarity::Common;
  // Tested from the top down, so a forbidden rarity falls to the next allowed one. With thresholds
  // at 60, 85 and 97, a draw of 90 gives Rare, or Uncommon if Rare is not allowed.
  if (reaches(Rarity::Legendary) && Allowed(allowedRarities, Rarity::Legendary)) rarity = Rarity::Legendary;
  else if (reaches(Rarity::Rare) && Allowed(allowedRarities, Rarity::Rare)) rarity = Rarity::Rare;
  else if (reaches(Rarity::Uncommon) && Allowed(allowedRarities, Rarity::Uncommon)) rarity = Rarity::Uncommon;
  // Winning a rarity spends its own luck and no other's: its pity returns to 0 and its item luck
  // loses 50, so 70 becomes 20 and 30 becomes 0.
  if (effectedByLuck && rarity != Rarity::Common && player) {
    const Luck luck = LuckOf(*player, rarity);
    *luck.pity = 0;
    *luck.fromItems = std::clamp(*luck.fromItems - 50, 0.0f, 100.0f);
  }
  return rarity;
}

void GameManager::ShowGotLucky(engine::Transform* item, bool gotLucky) {
  if (!gotLucky || !item || !luckyMessagePrefab) return;
  engine::GameObject* marker = engine::Instantiate(*luckyMessagePrefab, item->position(), 0, UiCanvas());
  if (auto* reveal = marker->GetComponent<EnableAnimatorAfterDelay>()) reveal->EnableAnimatorAfterDelayFunc();
  Follow* follow = marker->GetComponent<Follow>();
  // The prefab's own Follow is reused if it has one, so that two do not steer the same marker.
  if (!follow) follow = marker->AddComponent<Follow>();
  follow->follow = item;
}

// Without an item to follow, this marker stays at the given point.
void GameManager::ShowGotLucky(engine::Vector2 position, bool gotLucky) {
  if (!gotLucky || !luckyMessagePrefab) return;
  engine::GameObject* marker = engine::Instantiate(*luckyMessagePrefab, {position.x, position.y, 0}, 0, UiCanvas());
  if (auto* reveal = marker->GetComponent<EnableAnimatorAfterDelay>()) reveal->EnableAnimatorAfterDelayFunc();
}
