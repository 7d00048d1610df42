// Status: health, armor, the damage path, charm, the end of combat and the display's placement.
#include "combat/status.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "combat/combat_calls.h"
#include "combat/enemy.h"
#include "combat/floating_text.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master.h"
#include "combat/player.h"
#include "core/langauge_manager.h"
#include "heroes/combat_pet.h"
#include "heroes/pet_item2.h"
#include "platform/animation/animator.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;
using ItemStatus = Item2::ItemStatusEffect::Type;
using StatType = GameFlowManager::CombatStat::Type;
using Kind = StatusEffect::Type;

constexpr int kMaxArmor = 9999;
constexpr int kMaxHealthLimit = 999999;
constexpr engine::Color kHealColor{0, 1, 0, 1};
constexpr engine::Color kArmorGainColor{0.39f, 0.66f, 1, 1};

void AddCombatStat(StatType type, int value) {
  if (GameFlowManager::main) GameFlowManager::main->AddCombatStat(type, value, nullptr);
}

// With no game manager the run counts as still going.
bool RunIsOver() { return GameManager::main && GameManager::main->dead; }

/// A number as the armor indicator writes it: "2.5", "3".
std::string Decimal(float value) {
  char buffer[32];
  // The shortest form of any float fits easily in 32 characters, so the error code is not looked
  // at.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

// ---- health ----

void Status::SetHealth(int amount) {
  health = std::clamp(amount, 0, maxHealth);
  RefreshDisplay();
  CopyHealthToPetItem();
}

// Also resets the maximum before items. Health itself is not lowered here, only the number shown:
// with health 30 and a new maximum of 20 the label reads 20/20, and ClampHealth or the next change
// brings the stored value down.
void Status::SetMaxHP(int amount) {
  if (amount == maxHealth) return;
  maxHealth = maxHealthBeforeItems = std::clamp(amount, 0, kMaxHealthLimit);
  RefreshDisplay(std::clamp(health, 0, maxHealth));
  CopyHealthToPetItem();
}

void Status::ClampHealth() {
  health = std::clamp(health, 0, maxHealth);
  RefreshDisplay();
}

// Armor 5 against a hit of -8 leaves armor at 0 and passes -3 on. Against a hit of -5 nothing is
// left, so the core change never runs and no hit reaction, hurt animation or onTakeDamage follows.
void Status::ChangeHealth(int amount, bool blockable, Item2* attackingItem) {
  const bool pierces = attackingItem && attackingItem->CheckForStatusEffect(ItemStatus::piercing);
  if (blockable && !pierces && armor >= 1) {
    // Read before ChangeArmor, which overwrites armor; the remainder must be worked out from what
    // stood before the hit.
    const int armorBefore = armor;
    ChangeArmor(static_cast<float>(amount), MathematicalType::summative);
    amount += armorBefore;
    if (amount >= 0) return;  // the armor took the whole hit
  }
  ChangeHealth(amount, attackingItem, false);
}

// The order of the steps matters: amount is rewritten on the way down, and each step sees it as
// the earlier ones left it. Health is written only near the end, so the steps before that judge a
// death by h + amount.
void Status::ChangeHealth(int amount, Item2* attackingItem, bool overrideZombie) {
  health = std::clamp(health, 0, maxHealth);
  const int h = health;

  // For a zombie a heal of 4 becomes a hit of 4 and takes the whole damage path below.
  // overrideZombie lets the heal through as it is.
  if (amount >= 1 && HasEffect(Kind::zombie) && !overrideZombie) amount = -amount;

  if (amount < 0 && attackingItem) {
    // The hero drains no more than the target still had: a hit of 12 on 5 health heals 5. The heal
    // carries no item, so it cannot set off another drain.
    const int drain = std::min(health, -amount);
    if (drain >= 1 && attackingItem->CheckForStatusEffect(ItemStatus::vampiric) && Player::main && Player::main->stats) {
      Player::main->stats->ChangeHealth(drain, nullptr, false);
    }
  }

  if (amount < 0) {
    // These effects are given the hit at its full size, before the rounding to 1 and the
    // invincible check further down can shrink it.
    for (Kind reaction : {Kind::reactive, Kind::Wary, Kind::Sturdy}) {
      AddStatusEffect(reaction, static_cast<float>(amount), MathematicalType::summative);
    }
    // Only a combatant that survives the hit gets this armor. It comes too late to soften the
    // present hit, whose blocking has already been settled, and serves against the next one.
    if (HasEffect(Kind::AutoShield) && h + amount >= 1) {
      ChangeArmor(static_cast<float>(GetStatusEffectValue(Kind::AutoShield)), MathematicalType::summative);
    }
  }

  // A hit of 5 or less costs the hero 1, while a hit of 6 still costs 6.
  if (IsHero() && amount >= -5 && amount <= -1 && combat::AnyItemHas(ItemStatus::roundDamageTo1)) amount = -1;

  const bool damageStartsTurnEffects = combat::AnyItemHas(ItemStatus::takingDamageDoesStartOfTurnEffects);

  if (amount == 0) {
    combat::PlaySoundPitched("weakHit", 0.9f, 1.1f);
    SpawnHitIndicator("0");
  } else if (amount < 0) {
    combat::PlaySoundPitched("playerHit", 0.9f, 1.1f);
    SpawnHitIndicator(std::to_string(-amount));
    if (enemyScript) {
      enemyScript->HurtAnimation();
      combat::AddRunStat("Damage dealt", amount);
      // The defeat triggers are queued before health is written. The first needs no item; the two
      // kill triggers are credited to the attacking item, so a death without one, such as by
      // spikes, does not queue them.
      if (h + amount < 1) Queue(Trigger::whenAnEnemyIsDefeated, nullptr, {this});
      if (h + amount < 1 && attackingItem) {
        Queue(Trigger::onKillEnemy, attackingItem, {this});
        if (!enemyScript->isSummon) Queue(Trigger::onKillNonSummonEnemy, attackingItem, {this});
      }
    }
    if (combatPet) {
      if (h + amount < 1 && attackingItem) Queue(Trigger::onKillEnemy, attackingItem, {this});
      combatPet->HurtAnimation();
    }
    if (ParentIsLiveHero()) {
      // The hit number has already been spawned with the full damage; zeroing amount here spares
      // the health and the lost-health counts. Hurt still plays, and onTakeDamage can still be
      // queued.
      if (combat::AnyItemHas(ItemStatus::invincible)) {
        AddCombatStat(StatType::invincibleHitsTaken, 1);
        amount = 0;
      }
      if (h + amount < 1) Queue(Trigger::onDie, attackingItem, {this});
      parent->GetComponent<Player>()->Hurt();
      if (amount < 0) {
        combat::AddRunStat("Player health lost", amount);
        AddCombatStat(StatType::damageTaken, -amount);
      }
    }
    // Several hits within one pass of the effect queue raise onTakeDamage once.
    // ResetForNewConsiderationSequence opens the way for the next. The turn-start effects share
    // this limit and also need damage that was not cancelled above.
    if (!hasReactedToOnTakeDamage) {
      Queue(Trigger::onTakeDamage, nullptr, {this});
      if (IsHero() && amount < 0 && damageStartsTurnEffects) Queue(Trigger::onTurnStart, nullptr, {});
      hasReactedToOnTakeDamage = true;
    }
  } else {
    combat::PlaySound("heal");
    engine::Vector3 position = parent ? parent->transform().position() : transform().position();
    if (ParentIsLiveHero()) {
      combat::AddRunStat("Player health healed", amount);
      if (Player::main && Player::main->stats) position = Player::main->stats->transform().position();
    }
    FloatingText::Spawn(damageIndicator, position, "+" + std::to_string(amount),
                        {0, engine::Random::Cosmetic().Range(2.5f, 3.5f)}, kHealColor, 0.0f);
  }

  // An effigy item in the backpack takes the killing blow instead.
  if ((playerScript || combatPet) && h + amount <= 0) {
    engine::Transform* inventory = PetMaster::GetInventoryFromStats(this);
    // Returning here skips the write below, so the killing blow leaves health where it was.
    if (inventory && Item2::UseItemIndirectWithStatusEffect(ItemStatus::effigy, inventory)) return;
  }

  health = std::clamp(health + amount, 0, maxHealth);

  Enemy* enemy = parent ? parent->GetComponent<Enemy>() : nullptr;
  // ConsiderSwap comes last in the condition so that it is asked only when a living enemy has just
  // run out of health; if it answers true, no death follows. The test of dead keeps later hits
  // from starting Die again once the flag is set.
  if (enemy && health < 1 && !enemy->dead && !enemy->ConsiderSwap(Enemy::EnemySwap::Condition::onDeath)) {
    if (!enemy->deathAbruptlyEndsCombat) enemy->dead = true;
    enemy->StartCoroutine(enemy->Die());
    combat::AddRunStat("Enemies defeated", 1);
  }

  RefreshDisplay();
  CopyHealthToPetItem();
}

// ---- armor ----

void Status::ChangeArmor(float amount, MathematicalType mathematicalType) {
  // A multiplicative amount is a share of the present armor that is added to it, not the new
  // total: armor 10 with 0.5 gains 5 and ends at 15. Haste and slow do not touch it.
  if (mathematicalType == MathematicalType::multiplicative) {
    amount = static_cast<float>(armor) * amount;
  } else if (amount > 0) {
    // Only gains are adjusted, never losses: a gain of 5 with haste 2 and slow 4 becomes 3.
    amount += static_cast<float>(ValueOrZero(Kind::haste) - ValueOrZero(Kind::slow));
    if (amount <= 0) amount = 0;  // slowed to nothing: no sound, no number
  }

  // Rounds upward for both signs, so a gain of 2.5 adds 3 and a loss of 2.5 takes 2.
  const int change = engine::Numbers::CeilToInt(amount);
  if (amount < 0) {
    combat::PlaySoundPitched("hitShield", 0.9f, 1.1f);
    // The number shown is capped at the armor there was: 8 damage against 3 armor shows 3.
    const float lost = std::abs(std::min(-amount, static_cast<float>(armor)));
    FloatingText::Spawn(damageIndicator, ArmorIndicatorPosition(), Decimal(lost),
                        {engine::Random::Cosmetic().Range(0.5f, 1.1f), engine::Random::Cosmetic().Range(1.4f, 1.8f)}, std::nullopt, 0.5f);
    if (ParentIsLiveHero()) combat::AddRunStat("Player armor lost", change);
  } else if (amount > 0) {
    combat::PlaySoundPitched("addShield", 0.95f, 1.05f);
    FloatingText::Spawn(damageIndicator, ArmorIndicatorPosition(), "+" + std::to_string(std::abs(change)), {0, 1.6f},
                        kArmorGainColor, 0.3f);
    if (ParentIsLiveHero()) combat::AddRunStat("Player armor gained", change);
  }

  armor = std::clamp(armor + change, 0, kMaxArmor);
  // Without the label the icon's animations are skipped too, since the label's object being active
  // is what records that the shield is up.
  if (!armorText) return;
  armorText->SetText(std::to_string(armor));
  engine::GameObject& counter = armorText->gameObject();
  if (armor > 0) {
    counter.SetActive(true);
    // Plays again on every change that leaves some armor, losses included, whereas endShield plays
    // only on the change that hides the counter.
    if (iconAnimator) iconAnimator->Play("beginShield");
  } else if (counter.activeSelf()) {
    if (iconAnimator) iconAnimator->Play("endShield");
    counter.SetActive(false);
  }
}

// Armor is cleared first, then a change of 0 is run only to update the label and the icon. Zero is
// neither gain nor loss, so there is no sound, floating number or run statistic.
void Status::EndArmor() {
  if (armor <= 0) return;
  armor = 0;
  ChangeArmor(0, MathematicalType::summative);
}

// ---- attacks ----

void Status::Attack(Status* attacker, int amount, Item2* attackingItem, bool isProjectile, bool ignoreRoughHide,
                    bool ignoreRageAndWeak) {
  if (!statusEffects) return;
  const bool byOther = attacker && attacker != this;
  // Amounts are negative, so rage is subtracted to deepen the hit and weak is added to lessen it:
  // -6 with rage 2 and weak 1 becomes -7.
  if (byOther && !ignoreRageAndWeak) amount = amount - attacker->ValueOrZero(Kind::rage) + attacker->ValueOrZero(Kind::weak);
  // Unlike rage and weak, freeze also counts when there is no attacker at all.
  if (attacker != this) amount -= ValueOrZero(Kind::freeze);  // a frozen combatant takes more from others

  // Queued before the dodge check, so a dodged attack still counts as an attack.
  Queue(Trigger::whenAttacked, nullptr, {this, attacker});

  // A dodge costs one point of the effect and cancels the whole attack, so neither spikes nor
  // toughHide is consulted.
  if (HasEffect(Kind::dodge)) {
    combat::PlaySoundPitched("dodge", 0.9f, 1.1f);
    engine::GameObject* word = SpawnHitIndicator(combat::GetTextByKey("se8"), engine::Color::white());
    if (word && LangaugeManager::main) LangaugeManager::main->SetFont(word->transform());
    if (enemyScript) enemyScript->DodgeAnimation();
    AddStatusEffect(Kind::dodge, -1, MathematicalType::summative);
    return;
  }

  const bool ranged = isProjectile || (attackingItem && attackingItem->CheckForStatusEffect(ItemStatus::projectile));
  // Spikes answer only attacks that are not ranged and toughHide only ranged ones, so no attack
  // can meet both and stopping at the first match misses nothing.
  for (StatusEffect* effect : GetStatusEffects()) {
    if (effect->type == Kind::spikes && !ranged) {
      // Spikes go straight to ChangeHealth rather than through Attack, so the attacker's armor can
      // block them but its own spikes cannot answer back.
      if (byOther) attacker->ChangeHealth(-effect->value, true, nullptr);
      break;
    }
    if (effect->type == Kind::toughHide && !ignoreRoughHide && ranged) {
      // Rounding up a negative number favors the defender: -7 halves to -3.5 and becomes -3, and
      // -1 becomes 0.
      amount = static_cast<int>(std::ceil(amount * 0.5));
      break;
    }
  }

  // Counted before armor, so blocked damage is included.
  if (enemyScript) AddCombatStat(StatType::damageDealt, std::max(0, -amount));
  // Weak can push a small hit above zero, as -2 with weak 3 gives 1. The cap turns that into a hit
  // of 0 instead of a heal.
  ChangeHealth(std::min(amount, 0), true, attackingItem);
}

// The heal is worked out before the attack because Attack uses up the armor and dodge it depends
// on. A hit of -10 against armor 4 heals 6; rage, weak and freeze are not part of that figure. An
// absent dodge reads as -999 and so passes the test below 1.
void Status::Vampire(Status* attacker, int amount, Item2* attackingItem) {
  if (!statusEffects) return;
  const int drained = -amount - armor;
  if (drained > 0 && GetStatusEffectValue(Kind::dodge) < 1 && attacker) attacker->ChangeHealth(drained, nullptr, false);
  Attack(attacker, amount, attackingItem, false, false, false);
}

// ---- charm and battle ----

bool Status::IsCharmed() {
  // Charm holds once it reaches the remaining health, for example 5 charm on 5 health, and a
  // combat pet always counts as charmed. Asking also records the answer, so it stays true for
  // later calls even if health rises above charm, until ConsiderEndCharm clears it.
  if (GetStatusEffectValue(Kind::charm) >= health || combatPet) {
    charmedThisTurn = true;
    return true;
  }
  return charmedThisTurn;
}

void Status::ConsiderEndCharm() {
  if (GetStatusEffectValue(Kind::charm) < health) charmedThisTurn = false;
}

void Status::EndCombat() {
  for (StatusEffect* effect : GetStatusEffects()) {
    // Destroyed directly rather than through RemoveStatusEffect, so the end of combat sets off no
    // parting armor or change of intention.
    if (effect->decreasesTimeType != StatusEffect::DecreasesTime::remainsEvenAfterCombat) engine::Destroy(&effect->gameObject());
  }
  EndArmor();
}

// ---- display ----

void Status::Show(bool show) {
  if (canvasGroup) canvasGroup->alpha = show ? 1.0f : 0.0f;
}

void Status::RefreshDisplay() { RefreshDisplay(health); }

void Status::RefreshDisplay(int shownHealth) {
  if (healthText) healthText->SetText(std::to_string(shownHealth) + "/" + std::to_string(maxHealth));
  // A maximum of 0 is allowed by SetMaxHP, hence the guard against dividing by it.
  if (healthSlider) healthSlider->SetValue(maxHealth == 0 ? 0.0f : static_cast<float>(health) / static_cast<float>(maxHealth));
}

// Keeps the pet's item in step with the pet in combat; for other combatants it does nothing.
void Status::CopyHealthToPetItem() {
  if (!combatPet || !combatPet->petItem2) return;
  combatPet->petItem2->maxHealth = maxHealth;
  combatPet->petItem2->health = health;
}

engine::GameObject* Status::SpawnHitIndicator(const std::string& text, std::optional<engine::Color> color) const {
  const engine::Vector3 position{transform().position().x, parent ? parent->transform().position().y : 0.0f, -6.0f};
  return FloatingText::Spawn(damageIndicator, position, text,
                      {engine::Random::Cosmetic().Range(1.0f, 1.4f), engine::Random::Cosmetic().Range(4.5f, 6.0f)}, color);
}

engine::Vector3 Status::ArmorIndicatorPosition() const {
  return armorText ? armorText->transform().position() : transform().position();
}

void Status::PlayParticles(EffectParticleSystem::ParticleType particleType) const {
  if (!parent || !EffectParticleSystem::Instance) return;
  EffectParticleSystem::Instance->CopySprite(parent->GetComponentInChildren<engine::SpriteRenderer>(), particleType);
}

void Status::Queue(Item2::Trigger::ActionTrigger trigger, Item2* item, const std::vector<Status*>& statuses) const {
  if (GameFlowManager::main) GameFlowManager::main->ConsiderAllEffectsPublic(trigger, item, statuses, true, false);
}

// Sums must use this instead of GetStatusEffectValue, whose -999 for an absent effect would swamp
// them.
int Status::ValueOrZero(StatusEffect::Type type) const {
  const StatusEffect* effect = GetStatusEffectOfType(type);
  return effect ? effect->value : 0;
}

bool Status::IsHero() const { return static_cast<bool>(playerScript); }

// Looks the player up afresh, where IsHero relies on what Start stored. It turns false once the
// run is over, so later hits and heals no longer reach the run statistics or the hurt animation.
bool Status::ParentIsLiveHero() const { return parent && parent->GetComponent<Player>() && !RunIsOver(); }

// ---- life cycle ----

void Status::OnEnable() {
  if (std::find(allStatuses.begin(), allStatuses.end(), this) == allStatuses.end()) allStatuses.push_back(this);
}

void Status::OnDisable() { std::erase(allStatuses, this); }

void Status::Start() {
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
  if (parent) {
    // These must be found before the rest of Start: the starting maximum, the copy to the pet's
    // item made by SetHealth and the side for the cards all depend on them.
    playerScript = parent->GetComponent<Player>();
    enemyScript = parent->GetComponent<Enemy>();
    combatPet = parent->GetComponent<CombatPet>();
  }
  // Anyone but an enemy or pet starts at full health, with the maximum taken from health. Enemies
  // and pets keep the maximum they were given, and SetHealth below clamps to it.
  if (!enemyScript && !combatPet) maxHealth = maxHealthBeforeItems = health;
  if (engine::GameObject* canvas = engine::GameObject::FindWithTag("PrimaryCanvas")) {
    transform().SetParent(&canvas->transform(), true);
    transform().SetLocalScale(engine::Vector3::one());
  }
  SetHealth(health);
  if (m_cardsTrans) m_cardsTrans->SetLocalPosition({playerScript ? 550.0f : -550.0f, -100, 0});
}

void Status::Update() {
  if (showCardButton) {
    const bool hide = GameManager::main && GameManager::main->isShowCardButton;
    if (hide) showCardButton->SetActive(false);
    else if (!showCardButton->activeSelf()) showCardButton->SetActive(true);
  }
  // The display is an object of its own, so it has to remove itself once its combatant is gone.
  if (!parent) {
    engine::Destroy(&gameObject());
    return;
  }
  if (canvasGroup) {
    const bool faded = GameManager::main && GameManager::main->isInBattle && GameManager::main->isReorganizing;
    canvasGroup->alpha = faded ? 0.2f : 1.0f;
    canvasGroup->interactable = !faded;
  }
  engine::Transform& anchor = followParent ? *followParent : parent->transform();
  // The frame that looks for the collider does not use it yet; hanging above the combatant starts
  // on the next one. While none is found, a display without followParent stays at the fixed
  // height.
  if (!boxCollider) {
    boxCollider = anchor.gameObject().GetComponent<engine::BoxCollider2D>();
    if (!followParent) {
      const engine::Vector3 at = parent->transform().position();
      transform().SetPosition({at.x, -4.8f, at.z});
    }
    return;
  }
  // Half the collider's height plus a gap of 0.5 along the anchor's up direction: a collider 2
  // high puts the display 1.5 from the anchor. The cap below keeps tall combatants from pushing it
  // above -0.4.
  engine::Vector3 position = anchor.position() + anchor.up() * (boxCollider->size().y * 0.5f + 0.5f);
  position.y = std::min(position.y, -0.4f);
  transform().SetPosition(position);
}
