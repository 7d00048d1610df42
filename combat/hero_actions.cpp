// The hero's own battle actions: the scratch, putting a pet on the line, and the whistle.
//
// Each holds the phase at playerAction while the hero's animation runs and waits for its events.
// An event that never comes is given up after a few seconds with both flags set, so a lost
// event cannot lock the turn.
#include <algorithm>
#include <functional>
#include <string>

#include "backpack/item_pouch.h"
#include "combat/combat_calls.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/pop_up_manager.h"
#include "core/singleton.h"
#include "heroes/pet_item2.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

namespace {

using Phase = GameFlowManager::BattlePhase;
using ItemStatus = Item2::ItemStatusEffect::Type;

// In seconds, and for each wait on its own: the elapsed time starts again at 0 in every call of
// WaitForAnimationEvent.
constexpr float kAnimationTimeOut = 3;

Enemy* TargetedEnemy() { return GameManager::main ? GameManager::main->targetedEnemy.get() : nullptr; }

bool PlayerAnimations() { return Singleton::Instance && Singleton::Instance->playerAnimations; }

void PlayHeroAnimation(const std::string& state) {
  if (Player::main && Player::main->animator) Player::main->animator->Play(state, 0, 0);
}

void ShowHeldSprite(engine::SpritePtr sprite) {
  if (Player::main && Player::main->itemToInteractWith) Player::main->itemToInteractWith->sprite = std::move(sprite);
}

// Waits while the flag is clear and `keepWaiting` holds; after the time-out sets both flags.
engine::Coroutine WaitForAnimationEvent(GameFlowManager& flow, bool GameFlowManager::*flag,
                                        std::function<bool()> keepWaiting) {
  // A flag that is already set ends the wait without a frame passing. When keepWaiting fails, the
  // loop ends with both flags untouched, so the caller has to settle them itself.
  for (float waited = 0; !(flow.*flag) && keepWaiting(); waited += engine::Time::deltaTime()) {
    if (waited > kAnimationTimeOut) {
      engine::Debug::Log("Frozen in animation");
      // Both flags are set although only one was awaited, so a later FinishHit for the same hit
      // does not wait for a second time-out.
      flow.actionPerformed = flow.actionFinished = true;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

// After a killing blow the enemy's death gets one more frame.
engine::Coroutine FinishHit(GameFlowManager& flow) {
  co_await WaitForAnimationEvent(flow, &GameFlowManager::actionFinished, [] { return true; });
  if (const Enemy* target = TargetedEnemy(); target && target->dead) co_await engine::NextFrame();
}

}  // namespace

// Sums the base power, the item bonuses and rage, then subtracts weak. Without a player or stats
// only the item bonuses count.
int GameFlowManager::GetScratchPower(int power) {
  power += Item2::GetEffectValues(Item2::Effect::Type::AddDamageToScratch);
  if (const Status* hero = Player::main ? Player::main->stats.get() : nullptr) {
    if (const StatusEffect* rage = hero->GetStatusEffectOfType(StatusEffect::Type::rage)) power += rage->value;
    if (const StatusEffect* weak = hero->GetStatusEffectOfType(StatusEffect::Type::weak)) power -= weak->value;
  }
  // Power 3 with no bonus, rage 1 and weak 6 gives -2, which is raised to 1.
  return std::max(1, power);
}

engine::Coroutine GameFlowManager::Scratch(int power, int APCostOverride, bool projectile) {
  Item2::UseAllItemsIndirectWithStatusEffect(ItemStatus::doubleScratch, nullptr);
  while (!IsComplete()) co_await engine::NextFrame();
  // Counted after the wait and fixed for the whole scratch: two doubling items give 3 hits.
  const int repetitions = 1 + static_cast<int>(Item2::GetItemsWithStatusEffect(ItemStatus::doubleScratch, nullptr, false).size());

  Player* hero = Player::main;
  // Tested after the wait, so points spent meanwhile are taken into account; exactly the cost is
  // enough. A refusal leaves the phase and flags as they were.
  if (!hero || hero->AP < APCostOverride) {
    if (PopUpManager::main) PopUpManager::main->CreatePopUp(combat::GetTextByKey("gm15"));
    co_return;
  }
  hero->ChangeAP(-APCostOverride);

  // The single payment above covers all hits. The power is worked out again for each one, so a
  // change in rage or weak between hits counts from the next hit on.
  for (int hit = 0; hit < repetitions; ++hit) {
    actionPerformed = actionFinished = false;
    battlePhase = Phase::playerAction;
    if (PlayerAnimations()) {
      PlayHeroAnimation(hero->characterName == Character::CharacterName::Zodo ? "Player_FireArrow" : "Player_Attack");
      // Waits only for the effect moment, so the damage lands in mid-animation; FinishHit below
      // waits for the animation's end.
      co_await WaitForAnimationEvent(*this, &GameFlowManager::actionPerformed, [] { return TargetedEnemy() != nullptr; });
    } else {
      actionPerformed = actionFinished = true;
    }
    // Looked up again after the wait, because the target may have changed or vanished during the
    // animation.
    Enemy* target = TargetedEnemy();
    if (!target || !target->stats) {
      // Losing the target ends the wait with the flags still clear, so they are set here. The
      // remaining hits are dropped and the points stay spent.
      actionPerformed = actionFinished = true;
      battlePhase = Phase::playerTurn;
      co_return;
    }
    // Rage and weak are already in the power.
    target->stats->Attack(hero->stats.get(), -GetScratchPower(power), nullptr, projectile, true, true);
    // Raised once per hit that finds a target, not once per scratch.
    ConsiderAllEffectsPublic(Item2::Trigger::ActionTrigger::onScratch, nullptr, {}, true, false);
    ConsiderAllEffectsPublic(Item2::Trigger::ActionTrigger::clearActivatedItems, nullptr, {}, true, false);
    co_await FinishHit(*this);
    battlePhase = Phase::playerTurn;
  }
}

void GameFlowManager::ConsiderSummon(PetItem2* petItem2) {
  // The phase alone does not show that an action is over: Summon returns to playerTurn without
  // waiting for actionFinished, so the flags are tested as well.
  if (battlePhase != Phase::playerTurn || isCheckingEffects || !actionFinished || !actionPerformed) return;
  if (!petItem2 || !petItem2->myItem || petItem2->combatPet) return;
  if (!petItem2->myItem->CanBeUsedActive(true, petItem2->summoningCosts, true, false, nullptr, false, true)) return;
  StartCoroutine(Summon(petItem2));
}

// The pet item is held by a handle and tested again after waits, since it may disappear while
// frames pass.
engine::Coroutine GameFlowManager::Summon(engine::Ref<PetItem2> petItem) {
  while (!IsComplete()) co_await engine::NextFrame();
  if (!petItem || !petItem->myItem) co_return;
  battlePhase = Phase::playerAction;
  actionPerformed = actionFinished = false;
  ItemPouch::CloseAllPouches();
  Item2::GetAllEffectTotals();
  // The costs are paid before the animation, and the wait that follows lets the effect queue empty
  // before the pet appears.
  Item2::DetractCosts(*petItem->myItem, petItem->summoningCosts);
  while (isCheckingEffects) co_await engine::NextFrame();

  if (!PlayerAnimations()) {
    actionPerformed = actionFinished = true;
  } else {
    const Item2& item = *petItem->myItem;
    ShowHeldSprite(item.spriteRenderer ? item.spriteRenderer->sprite : nullptr);
    PlayHeroAnimation("Player_UseItem");
    co_await WaitForAnimationEvent(*this, &GameFlowManager::actionPerformed, [] { return true; });
  }
  // If the pet item is gone by now nothing is summoned, but the phase below still returns to the
  // player.
  if (petItem) petItem->SummonPet();
  while (isCheckingEffects) co_await engine::NextFrame();
  battlePhase = Phase::playerTurn;
}

// Starts at once, without the IsComplete wait of Scratch and Summon, and does not test the action
// points itself.
engine::Coroutine GameFlowManager::Whistle() {
  actionPerformed = actionFinished = false;
  battlePhase = Phase::playerAction;
  combat::PlaySound("instr_flute_" + std::to_string(engine::Random::Cosmetic().Range(1, 5)));
  if (PlayerAnimations()) {
    ShowHeldSprite(nullptr);
    PlayHeroAnimation("Player_UseItem");
    co_await WaitForAnimationEvent(*this, &GameFlowManager::actionPerformed, [] { return TargetedEnemy() != nullptr; });
  } else {
    actionPerformed = actionFinished = true;
  }
  // A target gone during the animation ends the whistle as a vanished scratch target does.
  Enemy* target = TargetedEnemy();
  if (!target || !target->stats) {
    actionPerformed = actionFinished = true;
    battlePhase = Phase::playerTurn;
    co_return;
  }
  // Paid only once the target is confirmed, so a whistle that loses its target costs nothing,
  // unlike a scratch, which pays up front.
  if (Player::main) Player::main->ChangeAP(-1);
  target->stats->AddStatusEffect(StatusEffect::Type::charm, 3, Item2::Effect::MathematicalType::summative);
  // With animations off both flags are already set, so this passes at once unless the target is
  // dead.
  co_await FinishHit(*this);
  battlePhase = Phase::playerTurn;
}
