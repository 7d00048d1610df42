// Enemy: the list of live enemies and its queries, start, the per-frame step, the place in the
// line, and the information card.
#include "combat/enemy.h"

#include <algorithm>
#include <cmath>

#include "cards/card.h"
#include "cards/status_effect_show_mobile.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "core/single_ui.h"
#include "heroes/combat_pet.h"
#include "heroes/ui_carving_spacer.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

namespace {

using Property = RunType::RunProperty::Type;

/// `amount` scaled by a run property's percentage, when the run has it.
int ScaledByRunProperty(int amount, Property type) {
  // The value is a percentage added to the full amount: with a value of 50, an amount of 30
  // becomes 150 / 100 * 30 = 45. A negative value reduces it.
  const RunType::RunProperty* property = RunTypeManager::CheckForRunProperty(type);
  if (!property) return amount;
  return engine::Numbers::RoundToInt((property->value + 100) / 100.0f * amount);
}

// Without an object carrying the tag, the transform stays where it is. The place among the
// siblings matters because the spacers' order is the order of the line.
void MoveUnderTag(engine::Transform& transform, const char* tag, bool first) {
  engine::GameObject* parent = engine::GameObject::FindWithTag(tag);
  if (!parent) return;
  transform.SetParent(&parent->transform());
  if (first) transform.SetAsFirstSibling();
  else transform.SetAsLastSibling();
}

}  // namespace

// ---- the list and its queries ----

void Enemy::OnEnable() {
  // Start calls this again, so an enemy already listed must not be added twice.
  if (std::find(allEnemies.begin(), allEnemies.end(), this) == allEnemies.end()) allEnemies.push_back(this);
}

void Enemy::OnDisable() { std::erase(allEnemies, this); }

void Enemy::OnDestroy() {
  // The spacer sits under the strip and not under the enemy, so it has to be destroyed separately
  // or an empty slot would stay in the line.
  if (mySpacerLocation) engine::Destroy(&mySpacerLocation->gameObject());
  std::erase(allEnemies, this);
}

bool Enemy::EnemiesAlive() { return EnemiesAliveCount() > 0; }

int Enemy::EnemiesAliveCount() { return static_cast<int>(GetEnemiesAlive().size()); }

std::vector<Enemy*> Enemy::GetEnemiesAlive() {
  std::vector<Enemy*> alive;
  for (Enemy* enemy : allEnemies) {
    if (enemy->gameObject().activeInHierarchy() && !enemy->dead) alive.push_back(enemy);
  }
  return alive;
}

// Unlike GetEnemiesAlive, this does not ask whether the enemy's object is active, so the two lists
// may differ in length.
std::vector<Status*> Enemy::GetAllEnemyStats() {
  std::vector<Status*> statuses;
  for (Enemy* enemy : allEnemies) {
    if (!enemy->dead && enemy->stats) statuses.push_back(enemy->stats);
  }
  return statuses;
}

// A target that has died counts as no selection, even while the game manager still refers to it.
Enemy* Enemy::GetSelectedEnemy() {
  if (!GameManager::main) return nullptr;
  Enemy* target = GameManager::main->targetedEnemy;
  return target && !target->dead ? target : nullptr;
}

Status* Enemy::GetSelectedEnemyStatus() {
  Enemy* selected = GetSelectedEnemy();
  return selected ? selected->stats.get() : nullptr;
}

// The front is the smallest x, the side nearest the hero. Null when the list is empty; at equal x
// the enemy listed earlier wins.
Enemy* Enemy::GetFrontMostEnemy() {
  Enemy* front = nullptr;
  for (Enemy* enemy : allEnemies) {
    if (!front || enemy->transform().position().x < front->transform().position().x) front = enemy;
  }
  return front;
}

Enemy* Enemy::GetBackmostEnemy() {
  Enemy* back = nullptr;
  for (Enemy* enemy : allEnemies) {
    if (!back || enemy->transform().position().x > back->transform().position().x) back = enemy;
  }
  return back;
}

// Sorts by the spacer's x and not the enemy's own, because Update lets the body glide after its
// spacer and it can lag behind the true order. Null entries and enemies without a spacer are left
// out, so the result may be shorter than the input.
std::vector<Enemy*> Enemy::SortEnemiesLeftToRight(const std::vector<Enemy*>& objects) {
  std::vector<Enemy*> sorted;
  std::copy_if(objects.begin(), objects.end(), std::back_inserter(sorted),
               [](Enemy* enemy) { return enemy && enemy->mySpacerLocation; });
  std::stable_sort(sorted.begin(), sorted.end(), [](Enemy* a, Enemy* b) {
    return a->mySpacerLocation->position().x < b->mySpacerLocation->position().x;
  });
  return sorted;
}

void Enemy::AllEnemiesNextTurnStarts() {
  // Goes through a copy, so that statuses gained on the way may add or remove enemies without
  // upsetting the loop.
  for (Enemy* enemy : std::vector<Enemy*>(allEnemies)) {
    if (enemy->gameObject().activeInHierarchy() && enemy->stats && !enemy->dead) enemy->NextTurnStarts();
  }
}

// Cuts the name at the first bracket and then at the word variant in either spelling: "Slime
// Variant(Clone)" becomes "Slime Variant" and then "Slime ", with the space kept. If both
// spellings occur, the cut is made at the later one.
std::string Enemy::GetRealName(const std::string& name) {
  std::string real = name.substr(0, name.find('('));
  const size_t lower = real.find("variant");
  const size_t upper = real.find("Variant");
  const size_t cut = lower == std::string::npos ? upper : upper == std::string::npos ? lower : std::max(lower, upper);
  return cut == std::string::npos ? real : real.substr(0, cut);
}

// Returns -1 both without an animator and for a clip with no length, so callers must test for it
// before using the result as a duration.
float Enemy::GetClipLength(const engine::Animator* animator, const std::string& name) {
  const float length = animator ? animator->GetClipLength(name) : 0;
  return length > 0 ? length : -1;
}

bool Enemy::IsMatching(const engine::GameObject& a, const engine::GameObject& b) {
  return Item2::GetDisplayName(a.name) == Item2::GetDisplayName(b.name);
}

bool Enemy::IsMatchingAny(const std::vector<engine::Ref<engine::GameObject>>& enemies, const engine::GameObject& enemy) {
  return std::any_of(enemies.begin(), enemies.end(),
                     [&](const engine::Ref<engine::GameObject>& e) { return e && IsMatching(*e, enemy); });
}

// Walks left from the spawn point until the enemy's box, grown a fifth, touches no other figure.
void Enemy::SetEnemyPosition(Enemy& newEnemy) {
  // The collider field is filled in by Start, which may not have run yet for a new enemy, so the
  // component is looked up directly. Without one, a box of 1 by 1 is assumed.
  const engine::Vector2 size = newEnemy.boxCollider2D ? newEnemy.boxCollider2D->size()
                               : newEnemy.GetComponent<engine::BoxCollider2D>()
                                   ? newEnemy.GetComponent<engine::BoxCollider2D>()->size()
                                   : engine::Vector2{1, 1};
  const float spawnX =
      GameManager::main && GameManager::main->spawnPosition ? GameManager::main->spawnPosition->position().x : 0;
  // Sets the centre so that the box's lower edge lies at -3.4 whatever its height: an enemy 2 high
  // is centred at -2.4, one 4 high at -1.4.
  const float height = size.y / 2 - 3.4f;
  engine::Transform& placed = newEnemy.transform();
  placed.SetPosition({spawnX - size.x / 2, height, 1});
  // Bounded so that a crowded line cannot hold the frame.
  for (int step = 0; step < 1000; ++step) {
    // Moves before testing, so the first place tried is already half a unit left of the start.
    // After 1000 steps, 500 units, the enemy stays where it has got to.
    placed.Translate({-0.5f, 0, 0});
    const engine::Vector3 at = placed.position();
    const auto hits = engine::Physics2D::OverlapBoxAll({at.x, at.y}, {1.2f * size.x, 1.2f * size.y}, 0);
    // The enemy's own collider is among the hits and must be ignored, or no place would ever be
    // free. Colliders without the InteractiveVisual tag do not block.
    const bool blocked = std::any_of(hits.begin(), hits.end(), [&](engine::Collider2D* hit) {
      return &hit->gameObject() != &newEnemy.gameObject() && hit->gameObject().CompareTag("InteractiveVisual");
    });
    if (!blocked) break;
  }
  const engine::Vector3 at = placed.position();
  placed.SetPosition({at.x, height, at.z});
}

// ---- the enemy itself ----

void Enemy::NextTurnStarts() {
  if (!stats || dead) return;
  for (const auto& prefab : statusEffectsToGainEachTurnPrefabs) {
    if (prefab) stats->AddStatusEffectFromPrefab(*prefab, false, 0);
  }
}

// A property is held through its status (Defender, Cowardly) or authored in the list.
bool Enemy::CheckForProperty(EnemyProperty::Type type) const {
  using Kind = StatusEffect::Type;
  const Kind status = type == EnemyProperty::Type::blocking ? Kind::Defender : Kind::Cowardly;
  // -999 is the reading for a status that is not held, so a status held at 0 still counts.
  if (stats && stats->GetStatusEffectValue(status) != -999) return true;
  return std::any_of(enemyProperties.begin(), enemyProperties.end(),
                     [&](const EnemyProperty& p) { return p.type == type; });
}

void Enemy::AddProperty(EnemyProperty::Type type) {
  if (!std::any_of(enemyProperties.begin(), enemyProperties.end(), [&](const EnemyProperty& p) { return p.type == type; }))
    enemyProperties.push_back({type, 0});
}

// Looks among inactive children as well. ApplyToCard calls this again, so the card's name and
// sprite do not depend on Start having run.
void Enemy::MakeReferences() {
  displayName = GetRealName(gameObject().name);
  spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>(true);
}

void Enemy::ChangeAnimator(const std::string& controller) {
  // The name is stored even when there is no animator to receive it yet.
  spriteAnimatorController = controller;
  if (spriteAnimator) spriteAnimator->SetController(engine::AnimationLibrary::current().Controller(controller));
}

void Enemy::PlayAnimation(const std::string& state) const {
  if (positionAnimator) positionAnimator->Play(state);
}

void Enemy::SetStatsHealth() {
  if (!stats) return;
  // The maximum first: health is clamped to the maximum it is set under.
  stats->SetMaxHP(health);
  stats->SetHealth(health);
}

bool Enemy::IsCharmed() const { return stats && stats->IsCharmed(); }

// Gives -999 without stats, the same reading as for a status not held, so callers need one test
// for both.
int Enemy::OwnStatusValue(int type) const {
  return stats ? stats->GetStatusEffectValue(static_cast<StatusEffect::Type>(type)) : -999;
}

void Enemy::FindManagers() {
  if (!gameManager) gameManager = GameManager::main;
  if (!gameFlowManager) gameFlowManager = GameFlowManager::main;
}

// Gathers the effects from the starting statuses, the statuses gained each turn and the prefabs of
// every attack step, in that order. Prefabs without a StatusEffect are skipped, and one used in
// several places appears several times.
std::vector<StatusEffect*> Enemy::GetAllPowers() const {
  std::vector<StatusEffect*> powers;
  const auto addFrom = [&](const engine::Ref<engine::GameObject>& prefab) {
    if (StatusEffect* effect = prefab ? prefab->GetComponent<StatusEffect>() : nullptr) powers.push_back(effect);
  };
  for (const auto& prefab : statusEffectsToStartWithPrefabs) addFrom(prefab);
  for (const auto& prefab : statusEffectsToGainEachTurnPrefabs) addFrom(prefab);
  for (const auto& candidate : possibleAttacks) {
    for (const auto& step : candidate->attacks) {
      for (const auto& prefab : step->prefabs) addFrom(prefab);
    }
  }
  return powers;
}

// ---- start ----

void Enemy::Start() {
  using Marker = MetaProgressSaveManager::MetaProgressMarker;
  if (objectToCreateOnEncounter && MetaProgressSaveManager::ConditionsMet(conditionsForCreateEncounter))
    engine::Instantiate(*objectToCreateOnEncounter, transform().position(), 0);
  if (MetaProgressSaveManager::main && metaProgressMarkerOnMeeting != Marker::none)
    MetaProgressSaveManager::main->AddMetaProgressMarker(metaProgressMarkerOnMeeting);
  // Handed over when the enemy starts, not when it falls.
  if (GameFlowManager::main && metaProgressMarkerOnDefeating != Marker::none)
    GameFlowManager::main->AddMarker(metaProgressMarkerOnDefeating);
  possibleAttacksStart = possibleAttacks;
  combatPet = GetComponent<CombatPet>();
  OnEnable();
  // Each randomChance outfit rolls for itself, with its value as a percentage: 25 succeeds about
  // one time in four. Several may succeed, and they are then applied in list order.
  for (const auto& outfit : alternateOutfitAnimators) {
    if (outfit.type == AlternateOutfitAnimator::Type::randomChance && engine::Random::Range(0.0f, 100.0f) <= outfit.value)
      ApplyAlternateOutfit(outfit);
  }
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
  actionNum = 0;
  if (!isPet) LineUpAtStart();
  player = Player::main;
  MakeReferences();
  startFlipped = spriteRenderer && spriteRenderer->flipX;

  // Past three levels' worth of floors, health grows with each floor. With 3 floors per level,
  // floor 10 gives 2 * (10 - 9 + 1) = 4 times the health and floor 11 gives 6 times; floor 9 is
  // still unscaled. The Chaos zone is exempt.
  if (gameManager && gameManager->floor > 3 * gameManager->floorsPerLevel &&
      !(gameManager->dungeonLevel && gameManager->dungeonLevel->zone == DungeonLevel::Zone::Chaos)) {
    health = engine::Numbers::RoundToInt(2.0f * (gameManager->floor - 3 * gameManager->floorsPerLevel + 1) * health);
  }
  // Applied after the floor scaling, so the percentage works on the already raised health.
  health = ScaledByRunProperty(health, Property::increaseEnemyHealth);
  xp = ScaledByRunProperty(xp, Property::increaseXP);
  if (setHealthToStats && stats) {
    // Both fields are set to the final figure, so the enemy starts at full health; this has to
    // come after all the scaling above.
    stats->health = health;
    stats->maxHealth = health;
  }
  boxCollider2D = GetComponent<engine::BoxCollider2D>();
  // The intent display leaves the enemy for a shared parent and no longer moves along with it,
  // which is why SetPos places it anew every frame. Its scale is reset after the change of parent.
  if (enemyIntentParent) {
    enemyIntentParent->gameObject().SetActive(true);
    MoveUnderTag(*enemyIntentParent, "EnemyIntentParent", false);
    enemyIntentParent->SetLocalScale(engine::Vector3::one());
  }
  for (const auto& effect : combattEffects) {
    if (!effect->trigger) continue;
    // A trigger authored without types or areas gets defaults, any item type and the area self, so
    // that later matching does not meet an empty list.
    if (effect->trigger->types.empty()) effect->trigger->types = {Item2::ItemType::Any};
    if (effect->trigger->areas.empty()) effect->trigger->areas = {Item2::Area::self};
  }
  if (stats) {
    for (const auto& prefab : statusEffectsToStartWithPrefabs) {
      if (prefab) stats->AddStatusEffectFromPrefab(*prefab, false, 0);
    }
  }
  StartCoroutine(EnableSpriteAnimatorLater());
}

// Takes a slot in the enemy strip and starts its cycle as far on as enemies stand to its left, so
// that a group does not act in unison.
void Enemy::LineUpAtStart() {
  engine::GameObject* strip = engine::GameObject::FindWithTag("EnemySpacerParent");
  if (enemySpacerPrefab) {
    engine::GameObject* slot = engine::Instantiate(*enemySpacerPrefab, transform().position(), 0);
    if (strip) {
      slot->transform().SetParent(&strip->transform());
      // The newcomer takes the first place in the strip, ahead of the enemies already there.
      slot->transform().SetAsFirstSibling();
    }
    mySpacerLocation = &slot->transform();
    if (auto* spacer = slot->GetComponent<UICarvingSpacer>(); spacer && isSummon) spacer->CreateWidth(250);
  }
  if (strip) {
    const engine::Vector3 at = transform().position();
    transform().SetPosition({strip->transform().position().x, at.y, at.z});
  }
  // An empty attack list has to leave here, since the count below is taken modulo its size.
  if (ignoreOrderAndAlwaysDoActionsInOrder || possibleAttacks.empty()) return;
  const float x = transform().position().x;
  for (Enemy* other : allEnemies) {
    // Counts on by one for each enemy to the left and wraps around: with 3 attacks and 4 enemies
    // to the left, actionNum goes 1, 2, 0, 1.
    if (other != this && other->transform().position().x < x) actionNum = (actionNum + 1) % static_cast<int>(possibleAttacks.size());
  }
}

// A shadow borrows the hero's animations, so player must be set before this starts. The short
// random delay keeps enemies that appear together from moving in step.
engine::Coroutine Enemy::EnableSpriteAnimatorLater() {
  if (isShadow && spriteAnimator && player) {
    if (auto* heroAnimator = player->GetComponentInChildren<engine::Animator>(true))
      spriteAnimator->SetController(heroAnimator->runtimeAnimatorController());
  }
  co_await engine::WaitForSeconds(engine::Random::Cosmetic().Range(0.1f, 0.3f));
  if (spriteAnimator) spriteAnimator->SetEnabled(true);
}

// ---- every frame ----

void Enemy::Update() {
  // On a touch screen the card stays only while the enemy's status panel is open.
  if (stats && stats->statusEffectShowMobile && !stats->statusEffectShowMobile->isSelect && previewCard) RemoveCard();
  if (!stats || dead) return;
  if (!isPet) {
    engine::Transform& self = transform();
    const engine::Vector3 local = self.localPosition();
    // Spreads the figures in depth along the line: at x = 5 an enemy gets 1.5, a charmed one 0.5.
    const float depth = IsCharmed() ? 1 - local.x / 10 : 1 + local.x / 10;
    self.SetLocalPosition({local.x, local.y, depth});
    if (mySpacerLocation) {
      const engine::Vector3 at = self.position();
      const engine::Vector3 goal{mySpacerLocation->position().x, at.y, at.z};
      const float gap = (goal - at).magnitude();
      // Covers a share of the remaining gap each frame, so the movement slows towards the goal: at
      // 0.016 s a gap of 2 closes by 0.32. The limit keeps a frame longer than 0.1 s from
      // overshooting, and the test for a gap above 0 avoids dividing by zero.
      const float step = std::min(gap, 10 * static_cast<float>(engine::Time::deltaTime()) * gap);
      if (gap > 0) self.SetPosition(at + (goal - at) * (step / gap));
    }
    FollowCharmSide();
  }
  // Targeting opens up again only when no effect sequence is running.
  if (gameFlowManager && !gameFlowManager->isCheckingEffects) isTargetable = true;
  if (isSummon && OwnStatusValue(static_cast<int>(StatusEffect::Type::Cowardly)) == -999)
    stats->AddStatusEffect(StatusEffect::Type::Cowardly, 1, Item2::Effect::MathematicalType::summative);
  SetPos();
}

// A charmed enemy turns to face the other enemies and its slot crosses to the hero's side.
void Enemy::FollowCharmSide() {
  if (!spriteRenderer) return;
  const bool charmed = IsCharmed();
  const float facing = charmed ? -1.0f : 1.0f;
  // The facing doubles as the record of which side the enemy is on, so the move below happens once
  // per change and not every frame.
  if (transform().localScale().x == facing) return;
  transform().SetLocalScale({facing, 1, 1});
  if (mySpacerLocation) {
    // A charmed enemy's slot goes to the end of the hero's strip; when the charm ends it returns
    // to the start of the enemy strip.
    MoveUnderTag(*mySpacerLocation, charmed ? "PlayerSpacerParent" : "EnemySpacerParent", !charmed);
    if (auto* spacer = mySpacerLocation->gameObject().GetComponent<UICarvingSpacer>()) spacer->CreateWidth(250);
  }
  // An enemy now on the hero's side may not remain the target, so the next one is chosen.
  if (charmed && gameManager && gameManager->targetedEnemy.get() == this) gameManager->TargetNextEnemy(true);
}

void Enemy::SetPos() {
  if (!enemyIntentParent) return;
  const float halfHeight = boxCollider2D ? boxCollider2D->size().y / 2 : 0;
  engine::Vector3 at = transform().position() + engine::Vector3{0, halfHeight, 0};
  // Keeps the display of tall enemies from rising too high: a box 2 high has its top at -1.4 and
  // is left alone, one 4 high would reach 0.6 and is held at -1.
  if (at.y > -1) at.y = -1;
  enemyIntentParent->SetPosition(at);
}

// ---- the information card ----

void Enemy::RemoveCard() {
  if (previewCard) {
    engine::Debug::Log("移除怪物信息卡片RemoveCardenemy");
    engine::Destroy(previewCard.get());
    previewCard = nullptr;
  }
  timeToDisplayCard = 0;
}

// Does two things: during the player's turn it makes this enemy the target, and on a press, or
// while an event is viewed, it may also open the information card. Pets, and any enemy while the
// inventory is open, do not react.
void Enemy::SelectEnemy() {
  if (isPet || (GameManager::main && GameManager::main->inventoryPhase == GameManager::InventoryPhase::open)) return;
  engine::Debug::Log("选中怪物SelectEnemy");
  GameManager* director = GameManager::main;
  const bool viewingEvent = director && director->viewingEvent;
  if (GameFlowManager::main && GameFlowManager::main->battlePhase == GameFlowManager::BattlePhase::playerTurn &&
      director && !viewingEvent)
    director->SelectEnemy(this);
  if (!engine::Input::GetMouseButton(0) && !viewingEvent) return;
  RemoveCard();
  // While a pop-up is shown, only an enemy that is part of it may open a card.
  if (SingleUI::IsViewingPopUp() && !SingleUI::GetPopUp()) return;
  if (SingleUI::IsViewingPopUp() && !transform().IsChildOf(*SingleUI::GetPopUp())) return;
  if (transform().localPosition().x < 0 || !cardPrefab) return;
  const auto openCard = [&] {
    engine::GameObject* canvas = engine::GameObject::FindWithTag("SecondaryCanvas");
    previewCard = engine::Instantiate(*cardPrefab, canvas ? &canvas->transform() : nullptr);
    previewCard->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    ApplyToCard(*previewCard);
  };
  // Asks for the target afresh, after the selection above: the card opens only if this enemy
  // really became, or already was, the target. While an event is viewed no selection took place,
  // so the other branch sets the target itself.
  if (director && director->targetedEnemy.get() == this) {
    openCard();
    engine::Debug::Log("创建怪物信息卡片InstantiateEnemy");
  } else if (viewingEvent) {
    if (director) director->targetedEnemy = this;
    openCard();
    engine::Debug::LogError("InstantiateEnemy");
  }
}

void Enemy::ApplyToCard(engine::GameObject& card) {
  // Refreshes the display name and sprite before the card reads its descriptions from this enemy.
  MakeReferences();
  if (Card* cardScript = card.GetComponent<Card>()) cardScript->GetDescriptions(*this, gameObject());
}
