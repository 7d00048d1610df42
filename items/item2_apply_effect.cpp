// Applying an effect: the effect sequence, the statuses an effect's target reaches, and what
// each effect type does to them.
#include <algorithm>
#include <cmath>

#include "backpack/connection_manager.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "heroes/combat_pet.h"
#include "heroes/mana_stone.h"
#include "heroes/pet_item2.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/core/numbers.h"
#include "run/game_manager.h"

namespace {

using Effect = Item2::Effect;
using EffectType = Effect::Type;
using Target = Effect::Target;
using SE = StatusEffect::Type;

// Compares pointers, not contents, so two distinct objects with equal data count as different
// entries.
template <class T>
bool Has(const std::vector<T*>& list, const T* value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Position along x decides who stands in front of, behind or next to whom.
float X(const Status& status) { return status.transform().position().x; }

// Both flags count: an enemy that is alive but not targetable is passed over like a dead one.
bool Living(const Enemy& enemy) { return !enemy.dead && enemy.isTargetable; }

/// The battle's combatants: the enemies and combat pets under the hero's parent, in child order.
struct Combatants {
  std::vector<Enemy*> enemies;
  std::vector<CombatPet*> pets;
};
// Without a player, or with a hero that has no parent, both lists stay empty and effects on groups
// of enemies or pets find nobody there. Dead enemies and pets are still included here; the callers
// filter them.
Combatants FindCombatants(const Player* player) {
  Combatants found;
  const engine::Transform* root = player ? player->transform().parent() : nullptr;
  if (!root) return found;
  found.enemies = root->gameObject().GetComponentsInChildren<Enemy>();
  found.pets = root->gameObject().GetComponentsInChildren<CombatPet>();
  return found;
}

/// The health a revived pet comes back with: a share of its maximum, or a number.
int RevivedHealth(const Effect& effect, int maxHealth) {
  // A multiplicative 0.5 on a maximum of 30 gives 15, while any other mathematical type takes the
  // value itself as the health. A small share can round to 0.
  return effect.mathematicalType == Effect::MathematicalType::multiplicative
             ? engine::Numbers::RoundToInt(effect.value * float(maxHealth))
             : engine::Numbers::RoundToInt(effect.value);
}

/// Mana, gold and the like act once per status reached; a carving draw likewise, except for
/// the textbook, which draws only for the hero.
void ApplyToOne(const Effect& effect, Status& target, Status* user, Item2* item, Player* player) {
  // Rounding up moves toward zero for negative values: 2.3 becomes 3, but -2.3 becomes -2.
  const int up = engine::Numbers::CeilToInt(effect.value);
  const int rounded = engine::Numbers::RoundToInt(effect.value);
  auto addStatus = [&](SE kind) { target.AddStatusEffect(kind, effect.value, effect.mathematicalType); };
  switch (effect.type) {
    // Damage is stored as a negative value and Attack takes a positive amount, hence the sign
    // change: -4.5 rounds up to -4 and hits for 4. Vampire below uses the same convention.
    case EffectType::Damage: target.Attack(user, -up, item, false, false, false); break;
    case EffectType::Block: target.ChangeArmor(effect.value, effect.mathematicalType); break;
    case EffectType::HP: target.ChangeHealth(up, nullptr, false); break;
    case EffectType::AP: {
      const engine::GameObject* owner = target.parent.get();
      CombatPet* pet = owner ? owner->GetComponent<CombatPet>() : nullptr;
      const bool hero = player && owner == &player->gameObject();
      // The hero is recognised by comparing game objects. A pet with a pet item gets the action
      // points on that item; any other target, even an enemy, passes them to the hero.
      if (!hero && pet && pet->petItem2) {
        pet->petItem2->ChangeAP(up);
      } else if (player) {
        player->ChangeAP(up);
      }
      break;
    }
    case EffectType::MaxHP: target.SetMaxHP(engine::Numbers::CeilToInt(float(target.maxHealth) + effect.value)); break;
    case EffectType::Luck:
      if (Player::main) {
        // Luck goes to the main player whoever the target is, weighted by rarity: a value of 2
        // adds 4 uncommon, 2 rare and 1 legendary. An effect that reaches three statuses adds this
        // three times.
        Player::main->uncommonLuckFromItems += 2 * effect.value;
        Player::main->rareLuckFromItems += effect.value;
        Player::main->legendaryLuckFromItems += 0.5f * effect.value;
      }
      break;
    case EffectType::Poison: addStatus(SE::poison); break;
    case EffectType::Regen: addStatus(SE::regen); break;
    case EffectType::Spikes: addStatus(SE::spikes); break;
    case EffectType::Haste: addStatus(SE::haste); break;
    case EffectType::Slow: addStatus(SE::slow); break;
    case EffectType::Rage: addStatus(SE::rage); break;
    case EffectType::Weak: addStatus(SE::weak); break;
    case EffectType::Vampire: {
      // The item is handed on only when it carries the projectile status; otherwise Vampire
      // receives null.
      Item2* projectile = item && item->CheckForStatusEffect(Item2::ItemStatusEffect::Type::projectile) ? item : nullptr;
      target.Vampire(user, -up, projectile);
      break;
    }
    case EffectType::Mana:
      // The change is made in the mana network around the item, so the target plays no part beyond
      // causing one call per status reached.
      if (ConnectionManager::main && item) ConnectionManager::main->ChangePowerInManaNetwork(*item, up);
      break;
    case EffectType::Dodge: addStatus(SE::dodge); break;
    case EffectType::AllStatusEffects:
      // The loop casts the index to the enum, so the status types must stay numbered without gaps
      // from 0 to kTypeCount - 1. Types that cannot be cleansed are left out.
      for (int kind = 0; kind < StatusEffect::kTypeCount; ++kind) {
        if (StatusEffect::CanBeCleansed(SE(kind))) addStatus(SE(kind));
      }
      break;
    case EffectType::DrawVuziCarvings:
      if (Zodo::main) {
        // Both the textbook and the hero's status are recognised by a piece of their object name,
        // so renaming either object changes who draws. A textbook effect that reaches the hero and
        // two pets draws once, not three times.
        const bool textbook = item && item->gameObject().name.find("Annotated Textbook") != std::string::npos;
        if (!textbook || target.gameObject().name.find("Player Status") != std::string::npos) {
          Zodo::main->DrawCarvingsFromUndrawn(up);
        }
      }
      break;
    case EffectType::Burn: addStatus(SE::fire); break;
    case EffectType::Charm: addStatus(SE::charm); break;
    case EffectType::Sleep: addStatus(SE::sleep); break;
    case EffectType::Freeze: addStatus(SE::freeze); break;
    case EffectType::GetGold:
      if (GameManager::main) GameManager::main->ChangeGold(rounded);
      break;
    case EffectType::SummonPet:
      if (PetItem2* pet = item ? item->GetComponent<PetItem2>() : nullptr) pet->SummonPet();
      break;
    case EffectType::RevivePets:
      // A target that still has health is left as it is, so a revive never lowers or refills the
      // health of the living.
      if (target.health <= 0) target.SetHealth(RevivedHealth(effect, target.maxHealth));
      break;
    case EffectType::ToughHide: addStatus(SE::toughHide); break;
    case EffectType::Zombie: addStatus(SE::zombie); break;
    case EffectType::Exhaust: addStatus(SE::exhaust); break;
    case EffectType::Curse: addStatus(SE::curse); break;
    case EffectType::NextTurnAP:
      if (Player::main) Player::main->APToAddNextTurn += up;
      break;
    case EffectType::ManaToSelfOnly:
      if (ManaStone* stone = item ? item->GetComponent<ManaStone>() : nullptr) stone->ChangeMana(rounded);
      break;
    default: break;  // applied by the modifier sequence, or passive
  }
}

}  // namespace

// Finds the user, collects the targets and applies the effect, then waits for the item's
// animation. The statuses come in by value and live in the coroutine, but enemiesEffected is a
// reference, so the caller's list must outlive the coroutine.
engine::Coroutine Item2::ApplyEffect(std::shared_ptr<EffectTotal> effectTotal, std::vector<Enemy*>& enemiesEffected,
                                     std::vector<Status*> effectedStatuses) {
  // An item with its own pet status acts as that pet; any other item acts as the hero.
  Status* user = PetItem2::GetStatus(gameObject());
  if (!user && Player::main) user = Player::main->stats.get();
  // ApplyMyEffect writes to the effect's value, so it works on a copy. On the shared effect, the
  // subtraction would pile up with each application.
  const auto effect = effectTotal->effect->Clone();
  const std::vector<Status*> targets =
      GetMyStats(*effect, user, &effectedStatuses, gameFlowManager.get(), gameManager.get(), Player::main, enemiesEffected, this);
  ApplyMyEffect(*effect, targets, user, this, Player::main);
  // The effect has already landed when the animation starts. Constant triggers and items that are
  // inactive in the hierarchy do not wait for one.
  if (gameObject().activeInHierarchy() && effectTotal->trigger && effectTotal->trigger->trigger != Trigger::ActionTrigger::constant &&
      itemMovement) {
    co_await itemMovement->PlayAnimation();
  }
  // Cleared last, whether or not an animation was played, so the flag stays as it was until the
  // wait is over.
  if (GameFlowManager::main) GameFlowManager::main->isWaitingForItemRoutine = false;
}

// Turns the effect's target into a list of statuses, which may hold null; ApplyMyEffect skips
// those. It is not a pure query: it records enemies hit in enemiesEffected, and for statusFromItem
// it changes the stored health of pets that are not out. Calling it twice for one effect would
// heal such a pet twice.
std::vector<Status*> Item2::GetMyStats(const Effect& effect, Status* statsOfUser, const std::vector<Status*>* effectedStatuses,
                                       GameFlowManager* /*gameFlowManager*/, GameManager* /*gameManager*/, Player* player,
                                       std::vector<Enemy*>& enemiesEffected, Item2* item) {
  std::vector<Status*> stats;
  const bool recordsHits = effect.type == EffectType::Damage || effect.type == EffectType::Vampire;
  auto addEnemy = [&](Enemy& enemy) {
    // An enemy without stats is neither reached nor recorded as hit.
    if (!enemy.stats) return;
    stats.push_back(enemy.stats.get());
    // The list is the caller's and may already hold enemies from before, so each one is added at
    // most once.
    if (recordsHits && !Has(enemiesEffected, &enemy)) enemiesEffected.push_back(&enemy);
  };
  Status* hero = player ? player->stats.get() : nullptr;
  // The targets named here never read the combatants, so the search through the children is
  // skipped. A target whose case uses one of the helpers below must stay off this list, or it
  // would see no enemies and no pets.
  const Combatants combatants = effect.target == Target::unspecified || effect.target == Target::player ||
                                        effect.target == Target::enemy || effect.target == Target::truePlayer ||
                                        effect.target == Target::statusFromItem
                                    ? Combatants{}
                                    : FindCombatants(player);
  auto livingEnemies = [&] {
    for (Enemy* enemy : combatants.enemies) {
      if (Living(*enemy)) addEnemy(*enemy);
    }
  };
  auto livePets = [&] {
    for (CombatPet* pet : combatants.pets) {
      if (pet->stats && pet->stats->health > 0) stats.push_back(pet->stats.get());
    }
  };
  // The friendlies in order: the hero, then every combat pet.
  auto friendlies = [&] {
    // Unlike livePets, this keeps pets whose health is 0, so the targets chosen by position can
    // reach them.
    std::vector<Status*> all;
    if (hero) all.push_back(hero);
    for (CombatPet* pet : combatants.pets) {
      if (pet->stats) all.push_back(pet->stats.get());
    }
    return all;
  };
  auto friendliesWhere = [&](auto keep) {
    // Positions are relative to the user, so without one nobody is chosen. The user itself is left
    // out.
    if (!statsOfUser) return;
    for (Status* friendly : friendlies()) {
      if (friendly != statsOfUser && keep(X(*friendly), X(*statsOfUser))) stats.push_back(friendly);
    }
  };
  // The comparison is strict, so on a tie the earlier friendly wins, and the hero comes first.
  // With the hero at -4 and two pets at -2, the frontmost is the first pet. Nobody beyond the
  // starting value can be chosen, so positions must lie between -999 and 999.
  auto mostFriendly = [&](float start, auto better) {
    Status* chosen = nullptr;
    float best = start;
    for (Status* friendly : friendlies()) {
      if (better(X(*friendly), best)) {
        best = X(*friendly);
        chosen = friendly;
      }
    }
    if (chosen) stats.push_back(chosen);
  };

  switch (effect.target) {
    case Target::unspecified:
    case Target::player:
      // The user may be a pet here; truePlayer is the target that means the hero whoever acts.
      stats.push_back(statsOfUser);
      break;
    case Target::enemy: {
      Enemy* targeted = GameManager::main ? GameManager::main->targetedEnemy.get() : nullptr;
      // No other enemy steps in when the targeted one is dead or not targetable: the effect then
      // reaches nobody.
      if (targeted && Living(*targeted)) addEnemy(*targeted);
      break;
    }
    case Target::allEnemies: livingEnemies(); break;
    case Target::everyone:
      livingEnemies();
      if (hero) stats.push_back(hero);
      livePets();
      break;
    case Target::reactiveEnemy:
      if (!effectedStatuses) break;
      // The enemies come from the statuses passed in, without the Living test, so one that has
      // just died is still reached. Null entries and statuses of non-enemies are skipped.
      for (Status* status : *effectedStatuses) {
        Enemy* enemy = status && status->parent ? status->parent->GetComponent<Enemy>() : nullptr;
        if (!enemy) continue;
        stats.push_back(status);
        if (recordsHits && !Has(enemiesEffected, enemy)) enemiesEffected.push_back(enemy);
      }
      break;
    case Target::allFriendlies:
      if (hero) stats.push_back(hero);
      livePets();
      break;
    // The limit itself is excluded: a friendly 1.9 away is reached, one exactly 2 away is not.
    case Target::adjacentFriendlies: friendliesWhere([](float x, float userX) { return std::fabs(x - userX) < 2.0f; }); break;
    // A larger x means further forward, which is also how the frontmost friendly is found.
    case Target::friendliesInFront: friendliesWhere([](float x, float userX) { return x > userX; }); break;
    case Target::friendliesBehind: friendliesWhere([](float x, float userX) { return x < userX; }); break;
    case Target::statusFromItem: {
      if (!item) break;
      std::vector<Item2*> found;
      std::vector<GridSquare*> squares;
      item->FindItemsAndGridsinArea(found, squares, {Area::myPlaySpace}, AreaDistance::all, nullptr, nullptr, nullptr, true,
                                    false, true);
      for (Item2* other : found) {
        if (Status* status = PetItem2::GetStatus(other->gameObject())) {
          // Several items can lead to the same status; the check makes the effect reach it once.
          if (!Has(stats, status)) stats.push_back(status);
        } else if (PetItem2* pet = other->GetComponent<PetItem2>(); pet && effect.type == EffectType::HP) {
          // A pet that is not out heals in its stored health.
          pet->health = std::clamp(pet->health + engine::Numbers::CeilToInt(effect.value), 0, pet->maxHealth);
        } else if (pet && effect.type == EffectType::RevivePets && pet->health <= 0) {
          // A defeated pet is never out: it comes back in its stored health.
          pet->health = std::clamp(RevivedHealth(effect, pet->maxHealth), 1, pet->maxHealth);
        }
      }
      break;
    }
    case Target::frontmostFriendly: mostFriendly(-999.0f, [](float x, float best) { return x > best; }); break;
    case Target::backmostFriendly: mostFriendly(999.0f, [](float x, float best) { return x < best; }); break;
    case Target::truePlayer: stats.push_back(hero); break;
    case Target::everyoneButZuvizuvu:
      livingEnemies();
      livePets();
      break;
  }
  return stats;
}

void Item2::ApplyMyEffect(Effect& effect, const std::vector<Status*>& stats, Status* statsOfUser, Item2* applyingItem,
                          Player* player) {
  // The user's status effects were counted into the total; the attack adds them itself.
  if (effect.valueFromStatusEffects != 0) effect.value -= effect.valueFromStatusEffects;
  for (Status* target : stats) {
    if (target) ApplyToOne(effect, *target, statsOfUser, applyingItem, player);
  }
}

// Spreads positions diagonally around the hero, with the same offset on x and y: for a total of 4,
// num 1 gives +1 and num 3 gives -1. Without a hero the origin is the centre.
engine::Vector2 Item2::GetItemPos(int total, int num) const {
  const engine::Transform* hero = player ? &player->transform() : nullptr;
  const engine::Vector3 p = hero ? hero->position() : engine::Vector3{};
  const float offset = float(total) * 0.5f - float(num);
  return {p.x + offset, p.y + offset};
}
