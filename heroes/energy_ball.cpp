/*
 * Runs a charge through the bag as a coroutine: work out the next cell, glide there, settle, raise
 * the energy-move triggers, then use what lies on the cell. MoveEnergyBall owns the loop and hands
 * the cell to VisitCell, which checks item costs against the ball's energy and lets emitters there
 * turn, split or end it. Balls join a shared static list when enabled and leave it when disabled;
 * that list decides which ball is current and when emitter heat starts afresh. Ending has two
 * stages: DestroyEnergy raises isDestroying, which the loop checks after its waits, and Dissipate
 * removes the object later.
 */
#include "heroes/energy_ball.h"

#include <algorithm>
#include <string>

#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/combat_calls.h"
#include "combat/enemy.h"
#include "combat/floating_text.h"
#include "combat/game_flow_manager.h"
#include "core/singleton.h"
#include "heroes/energy_emitter.h"
#include "heroes/ve8_manager.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Phase = GameFlowManager::BattlePhase;

std::string Text(Vector2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

Vector3 Rounded(Vector3 v) {
  return {engine::Numbers::RoundHalfEven(v.x), engine::Numbers::RoundHalfEven(v.y), engine::Numbers::RoundHalfEven(v.z)};
}

bool TargetAlive() {
  const GameManager* run = GameManager::main;
  return run && run->targetedEnemy && !run->targetedEnemy->dead;
}

/// Effects of value 0 on an item whose strength grows with distance take `spacesTraveled` ×
/// its status number for one use; gives back the effects so changed.
std::vector<std::shared_ptr<Item2::Effect>> StrengthenByDistance(Item2& item, int spacesTraveled) {
  std::vector<std::shared_ptr<Item2::Effect>> changed;
  const auto status = Item2::ItemStatusEffect::Type::strengthBasedOnDistance;
  if (!item.CheckForStatusEffect(status)) return changed;
  const int perCell = item.GetStatusEffectValue(status);
  for (const auto& combatEffect : item.combatEffects) {
    // Zero marks an effect as waiting for its strength, so effects with a value of their own are
    // left alone. With a status number of 2 and 3 cells travelled the effect is worth 6 for this
    // use.
    if (!combatEffect || !combatEffect->effect || combatEffect->effect->value != 0) continue;
    combatEffect->effect->value = float(spacesTraveled * perCell);
    changed.push_back(combatEffect->effect);
  }
  return changed;
}

}  // namespace

std::vector<EnergyBall*> EnergyBall::energyBalls;
bool EnergyBall::startedByEnergyBall = false;

// energyEmittersUsed is left out, so a copy starts with fresh use limits, and madeAssociations is
// left out, so it runs its own set-up. spacesTraveled is carried over, which keeps distance-based
// strength and requiredDistance counting from the original launch.
EnergyBall::EnergyBall(const EnergyBall& other)
    : engine::Cloneable<EnergyBall>(other),
      speed(other.speed),
      particleEffect(other.particleEffect),
      particleEffect2(other.particleEffect2),
      particleEffectParent(other.particleEffectParent),
      particleEffectPuffPrefab(other.particleEffectPuffPrefab),
      text(other.text),
      textPrefab(other.textPrefab),
      energyValue(other.energyValue),
      spacesTraveled(other.spacesTraveled) {}

// ---- the list and the numbers ----

void EnergyBall::SortNewestFirst() {
  // Ascending order, then reversed: numbers 0, 2, 1 become 2, 1, 0. GetCurrentEnergyBall relies on
  // the oldest ball being at the back.
  std::stable_sort(energyBalls.begin(), energyBalls.end(),
                   [](const EnergyBall* a, const EnergyBall* b) { return a->energyBallNum < b->energyBallNum; });
  std::reverse(energyBalls.begin(), energyBalls.end());
}

void EnergyBall::OnEnable() {
  // The first ball of a firing starts from cold emitters.
  if (energyBalls.empty()) ResetAllHeat();
  if (std::find(energyBalls.begin(), energyBalls.end(), this) == energyBalls.end()) energyBalls.push_back(this);
  // The counter rises with each enabled ball and returns to 0 in OnDisable once the list is empty,
  // so numbers compare only within one firing.
  if (VE8Manager::instance) energyBallNum = VE8Manager::instance->energyBallNum++;
  SortNewestFirst();
}

void EnergyBall::OnDisable() {
  std::erase(energyBalls, this);
  SortNewestFirst();
  if (energyBalls.empty() && VE8Manager::instance) VE8Manager::instance->energyBallNum = 0;
}

EnergyBall* EnergyBall::GetCurrentEnergyBall() {
  // Walks from the back, where the lowest number sits. A dissipating ball may still be listed, so
  // isDestroying is tested as well.
  for (auto ball = energyBalls.rbegin(); ball != energyBalls.rend(); ++ball) {
    if (*ball && (*ball)->gameObject().activeInHierarchy() && !(*ball)->isDestroying) return *ball;
  }
  return nullptr;
}

// ---- start-up and looks ----

void EnergyBall::MakeAssociations() {
  // Both Start and MoveEnergyBall come through here, whichever is first. A second pass would wipe
  // a filter the ball has picked up on its way.
  if (madeAssociations) return;
  madeAssociations = true;
  DisplayEnergy();
  filteredItemTypes.clear();
  isDestroying = false;
  isSpinning = true;
  if (particleEffectParent) particleEffectParent->transform().SetRotationZ(float(engine::Random::Cosmetic().Range(0, 360)));
  if (!gameManager) gameManager = GameManager::main;
  if (!gameFlowManager) gameFlowManager = GameFlowManager::main;
  if (!vE8Manager) vE8Manager = VE8Manager::instance;
}

void EnergyBall::Update() {
  if (!particleEffect) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform& effect = particleEffect->transform();
  if (!isSpinning) {
    spinningTime = 0;
    // On the move the visual is drawn back to the ball's centre, at speed 4 by one unit a second.
    // Zeroing spinningTime makes the delay below count from the next arrival.
    effect.SetLocalPosition(Vector3::MoveTowards(effect.localPosition(), Vector3::zero(), dt * speed * 0.25f));
    return;
  }
  spinningTime += dt;
  // After 0.2 seconds of rest the visual moves out to a radius of 0.35 and circles; at speed 4
  // that is one full turn a second.
  if (spinningTime <= 0.2f) return;
  effect.SetLocalPosition(Vector3::MoveTowards(effect.localPosition(), {0.35f, 0, 0}, dt * speed * 0.5f));
  if (particleEffectParent) particleEffectParent->transform().Rotate(dt * 90 * speed);
}

// The value is not clamped and the ball is not ended here; MoveEnergyBall ends it before its next
// step if nothing is left.
void EnergyBall::ChangeEnergy(int num) {
  energyValue += num;
  DisplayEnergy();
}

void EnergyBall::DisplayEnergy() {
  if (energyValue <= 0 || !textPrefab) return;
  Vector3 at = transform().position();
  at.z -= 1;
  FloatingText::Spawn(textPrefab.get(), at, std::to_string(energyValue), {0, 0});
}

// ---- ending ----

void EnergyBall::DestroyEnergy() {
  if (isDestroying) return;
  isDestroying = true;
  StartCoroutine(Dissipate());
}

engine::Coroutine EnergyBall::Dissipate() {
  if (text) text->SetActive(false);
  if (SoundManager::main) SoundManager::main->PlaySFX("elecDissipate");
  isSpinning = false;
  if (particleEffectPuffPrefab) {
    engine::Instantiate(*particleEffectPuffPrefab, transform().position(), 0, transform().parent());
  }
  // The ball stays in the scene at least this long after its end was asked for, so code that finds
  // it must look at isDestroying.
  co_await engine::WaitForSeconds(0.5f);
  // Effects the ball set off still read it until they have resolved.
  while (GameFlowManager::main && GameFlowManager::main->isCheckingEffects) co_await engine::NextFrame();
  engine::Destroy(&gameObject());
}

void EnergyBall::EndAllEnergyBalls() {
  while (!energyBalls.empty()) {
    EnergyBall* first = energyBalls.front();
    // Taken off the list before it is ended, so the loop shrinks whatever DestroyEnergy does. The
    // list is empty at once although the objects linger, and the next ball to be enabled therefore
    // resets the heat.
    energyBalls.erase(energyBalls.begin());
    if (first) first->DestroyEnergy();
  }
}

void EnergyBall::ResetAllHeat() {
  for (Item2* item : Item2::GetAllItemsInGrid()) {
    if (EnergyEmitter* emitter = item->GetComponent<EnergyEmitter>()) emitter->ResetHeat();
  }
}

// ---- steering ----

void EnergyBall::AddSpecialMovement(Vector2 movement, Item2& item) {
  const Vector2 at = transform().position();
  // Distances matter only while a request is pending. With the holder 2 cells away, an item 1 cell
  // away takes over, while another at 2 is refused because a tie keeps the holder.
  if (itemEffectingMovements && !specialMovementsToPerform.empty()) {
    const float current = (Vector2(itemEffectingMovements->transform().position()) - at).magnitude();
    const float asking = (Vector2(item.transform().position()) - at).magnitude();
    if (asking >= current) return;
  }
  itemEffectingMovements = &item;
  specialMovementsToPerform.assign(1, movement);
  engine::Debug::Log("方向 " + Text(movement));
}

void EnergyBall::ClearSpecialMovement() {
  specialMovementsToPerform.clear();
  itemEffectingMovements = {};
}

int EnergyBall::CheckForEnergyEmitter(const EnergyEmitter& energyEmitter) const {
  for (const EnergyEmitterUsed& used : energyEmittersUsed) {
    if (used.energyEmitter.get() == &energyEmitter) return used.timesUsed;
  }
  // Listed emitters start at 1, so -1 cannot be mistaken for a real count.
  return -1;
}

void EnergyBall::AddEnergyEmitter(const EnergyEmitter& energyEmitter) {
  for (EnergyEmitterUsed& used : energyEmittersUsed) {
    if (used.energyEmitter.get() == &energyEmitter) {
      ++used.timesUsed;
      return;
    }
  }
  energyEmittersUsed.push_back({const_cast<EnergyEmitter*>(&energyEmitter), 1});
}

// ---- travel ----

engine::Coroutine EnergyBall::MoveEnergyBall(bool test) {
  // Covers a ball that is moved before its Start has run.
  MakeAssociations();
  while (true) {
    // The next step.
    if (isDestroying) co_return;
    // A test run goes on without enemies, but running out of energy ends the ball in either mode.
    if (energyValue <= 0 || (!test && !VE8Manager::AnyLivingNonPetEnemies())) {
      DestroyEnergy();
      co_return;
    }
    if (SoundManager::main) SoundManager::main->PlaySFXPitched("elecHum", engine::Random::Cosmetic().Range(0.95f, 1.05f), false);
    // The up axis has length one, which is one cell. A ball rotated by 90 degrees has its up axis
    // at (-1, 0) and steps to the left.
    const Vector3 up = transform().up();
    Vector3 destination = transform().localPosition() + Vector3{up.x, up.y, 0};
    currentDirection = {up.x, up.y};
    if (!specialMovementsToPerform.empty()) {
      // A forced step leaves the ball's own heading alone: the step after it follows the up axis.
      const Vector2 offset = specialMovementsToPerform.front();
      specialMovementsToPerform.erase(specialMovementsToPerform.begin());
      destination = transform().localPosition() + Vector3{offset.x, offset.y, 0};
      currentDirection = offset;
    }

    while ((destination - transform().localPosition()).magnitude() > 0.1f) {
      isSpinning = false;
      // Even with item animations off the ball is seen to travel.
      const float animationSpeed = Singleton::Instance ? Singleton::Instance->itemAnimationSpeed : 1;
      // The floor of 0.1 also keeps this loop finite: at animation speed 0 the step would be 0 and
      // the ball would never arrive. At speed 4 the floor gives 0.4 cells a second.
      const float step = engine::Time::deltaTime() * speed * std::max(animationSpeed, 0.1f);
      transform().SetLocalPosition(Vector3::MoveTowards(transform().localPosition(), destination, step));
      co_await engine::NextFrame();
      if (isDestroying) co_return;
      if (particleEffect && !particleEffect->activeSelf()) particleEffect->SetActive(true);
    }

    // Arrived.
    ++spacesTraveled;
    isSpinning = true;
    // The glide stops up to 0.1 short, so the ball is set on whole coordinates; otherwise the
    // error would add up from cell to cell.
    transform().SetLocalPosition(Rounded(destination));
    // Drops requests made during the glide. Those made from here on, by the triggers or by items
    // on the cell, stay pending for the next step.
    ClearSpecialMovement();
    co_await engine::WaitForFixedUpdate();
    if (isDestroying) co_return;
    while (Singleton::Instance && Singleton::Instance->showingOptions) {
      co_await engine::NextFrame();
      if (isDestroying) co_return;
    }
    if (!(vE8Manager && vE8Manager->isTesting) && !Enemy::allEnemies.empty()) {
      // With the target dead but other enemies alive, the ball waits on its cell for a new living
      // target instead of using items without one.
      while (!TargetAlive()) {
        if (!VE8Manager::AnyLivingNonPetEnemies()) {
          DestroyEnergy();
          co_return;
        }
        co_await engine::NextFrame();
        if (isDestroying) co_return;
      }
    }

    // The step is announced; triggers on energy moving over a square read it.
    std::vector<Item2*> items;
    std::vector<GridSquare*> grids;
    const Vector2 at = transform().position();
    Item2::TestAtVectorPublic(items, grids, at);
    currentGrid = grids.empty() ? nullptr : grids.front();
    publicCurrentDirection = currentDirection;
    startedByEnergyBall = true;
    engine::Debug::Log("currentDirection " + Text(currentDirection));
    if (GameFlowManager* flow = GameFlowManager::main) {
      flow->ConsiderAllEffectsPublic(Item2::Trigger::ActionTrigger::onEnergyMove, nullptr, {}, true, false);
      while (flow->isCheckingEffects) {
        co_await engine::NextFrame();
        if (isDestroying) co_return;
      }
    }

    // What lies on the cell now.
    items.clear();
    grids.clear();
    // Looked up again because the triggers have resolved in between and may have changed the cell.
    // The off-bag check below uses this second result.
    Item2::TestAtVectorPublic(items, grids, transform().position());
    co_await VisitCell(test, items);
    if (isDestroying) co_return;
    if (vE8Manager && vE8Manager->exit) {
      DestroyEnergy();
      co_return;
    }
    while (gameManager && gameManager->inSpecialReorg) co_await engine::NextFrame();

    if (grids.empty()) {
      // Off the bag: an item that sends balls back takes it in, facing its way.
      Item2* back = Item2::GetItemWithStatusEffect(Item2::ItemStatusEffect::Type::VE8ChargesReverseWhenOffGrid, nullptr, false);
      if (!back) {
        DestroyEnergy();
        co_return;
      }
      // The jump adds nothing to spacesTraveled and does not use the item landed on; the loop goes
      // straight on to the next step from there.
      transform().SetPosition(back->transform().position());
      transform().SetRotationZ(back->transform().rotationZ());
    }
  }
}

engine::Coroutine EnergyBall::VisitCell(bool test, std::vector<Item2*> found) {
  GameFlowManager* flow = GameFlowManager::main;
  // Held as references and tested again on each turn, since using one item can remove another
  // while this coroutine waits.
  std::vector<engine::Ref<Item2>> items(found.begin(), found.end());
  for (const engine::Ref<Item2>& item : items) {
    if (!item || !item->itemMovement || !item->itemMovement->inGrid) continue;
    if (flow) flow->battlePhase = Phase::playerTurn;
    const bool usable = item->CanBeUsedActive(false, item->costs, true, false, nullptr, false, false) &&
                        (filteredItemTypes.empty() || Item2::ShareItemTypes(item->itemType, filteredItemTypes));
    if (!usable) continue;
    const engine::Ref<EnergyEmitter> emitter = item->GetComponent<EnergyEmitter>();
    if (emitter && !EnergyEmitter::CorrectDirection(currentDirection, item->transform(), emitter->acceptableEntraces)) {
      continue;
    }
    // Too little energy, such as 2 against a cost of 3, forfeits the rest. The break skips the
    // remaining items, and the ball ends when MoveEnergyBall next looks at its energy.
    if (energyValue < Item2::GetCurrentCost(Item2::Cost::Type::energy, item->costs)) {
      if (gameManager) gameManager->CreatePopUpWorld(combat::GetTextByKey("gm15"), transform().position());
      energyValue = 0;
      break;
    }
    if (energyValue >= 0) {
      const auto strengthened = StrengthenByDistance(*item, spacesTraveled);
      // Asking about the limit also counts a use. A refusal stops only the item's use; the emitter
      // still acts on the ball further down.
      const bool uses = !emitter || (emitter->ConsiderChargeUseLimit(*this) && emitter->playable);
      if (uses && flow) {
        co_await flow->StartCoroutine(flow->UseItem(item, false, false, Item2::PlayerAnimation::UseDefault, true, test));
      }
      // Back to 0, or the next visit would take the old strength for a fixed value and no longer
      // scale it.
      for (const auto& effect : strengthened) effect->value = 0;
    }
    if (emitter) {
      if (SoundManager::main) SoundManager::main->PlaySFX("elecActivateComponent");
      // Comes after the item's use, so splitters and chargers work with the energy that is left
      // then.
      emitter->Action(*this, currentDirection);
    }
    if (energyValue <= 0) DestroyEnergy();
    if (isDestroying) co_return;
  }
}
