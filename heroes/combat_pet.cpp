/*
 * Runs a summoned pet's body in battle, from joining the line to its removal. Start creates a
 * spacer in the hero's row, and Update glides the pet towards that spacer's x, so reordering the
 * spacers is what moves the pets. Health lives in the separate Status record, from which Update
 * derives the idle or die animation and announces a defeat once. The static combatPets list is
 * shared by the turn loop and the queries, and it holds raw pointers that OnDestroy must remove.
 */
#include "heroes/combat_pet.h"

#include <algorithm>

#include "backpack/item_movement.h"
#include "combat/draggable_combat.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/digital_cursor.h"
#include "frontend/player_stat_tracking.h"
#include "frontend/tutorial_manager.h"
#include "heroes/pet_item2.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;

/// Pets stand on this line.
constexpr float kLineY = -3;
/// The share of the gap to its spacer a pet closes per second.
constexpr float kGlideRate = 10;

// Starting at time 0 restarts a state that is already playing, so a second hit shows its movement
// from the beginning. States asked for every frame go through Keep instead.
void Play(const engine::Ref<engine::Animator>& animator, const char* state) {
  if (animator) animator->Play(state, -1, 0);
}

/// Enters a state unless the animator is in it: asked every frame, a looping idle or a fall
/// must run on rather than start over.
void Keep(const engine::Ref<engine::Animator>& animator, const char* state) {
  if (animator && !animator->GetCurrentAnimatorStateInfo(0).IsName(state)) Play(animator, state);
}

// A pet without a status record counts as health 0, so the queries below treat it as dead.
int HealthOf(const CombatPet* pet) { return pet->stats ? pet->stats->health : 0; }

engine::Transform* TaggedTransform(const char* tag) {
  engine::GameObject* object = engine::GameObject::FindWithTag(tag);
  return object ? &object->transform() : nullptr;
}

}  // namespace

std::vector<CombatPet*> CombatPet::combatPets;

// ---- joining and leaving the line ----

void CombatPet::Awake() {
  if (std::ranges::find(combatPets, this) == combatPets.end()) combatPets.push_back(this);
}

// Registration is checked here as well as in Awake, so a pet is listed once whichever runs first.
// A double entry would be counted twice by GetDeadPets and take two turns.
void CombatPet::Start() {
  if (std::ranges::find(combatPets, this) == combatPets.end()) combatPets.push_back(this);
  draggableCombat = GetComponent<DraggableCombat>();
  gameFlowManager = GameFlowManager::main;
  JoinLine();
  if (APAnimator) {
    if (engine::Transform* canvas = TaggedTransform("PrimaryCanvas")) {
      // The counter is drawn in canvas pixels, whatever the canvas's own scale.
      APAnimator->transform().SetParent(canvas, true);
      APAnimator->transform().SetLocalScale(engine::Vector3::one());
    }
    // ShowAP plays the intro only for an inactive counter, so it is played here for one that is
    // already active.
    Play(APAnimator, "ApIntro");
    ShowAP();
  }
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  StartCoroutine(Reveal());
  const engine::Vector3 at = transform().position();
  transform().SetPosition({at.x, kLineY, at.z});
}

// Without a spacer prefab the pet gets no slot, and Update then leaves its x alone.
void CombatPet::JoinLine() {
  if (!petSpacerPrefab) return;
  engine::GameObject* slot = engine::Instantiate(*petSpacerPrefab, transform().position(), 0);
  mySpacerLocation = &slot->transform();
  if (engine::Transform* row = TaggedTransform("PlayerSpacerParent")) slot->transform().SetParent(row, true);
  // By default the pet stands right after the hero; an item may ask for it to stand before.
  const bool behind = Item2::UseItemIndirectWithStatusEffect(Item2::ItemStatusEffect::Type::petsAreSummonedBehindZuvizuvu, nullptr);
  const Player* hero = Player::main;
  // Sibling indices are comparable only under one parent, hence the check. With the hero at index
  // 2, the new slot goes to 3, or takes 2 and pushes the hero to 3 when pets are summoned behind.
  if (hero && hero->mySpacerLocation && hero->mySpacerLocation->parent() == slot->transform().parent()) {
    const int heroIndex = hero->mySpacerLocation->GetSiblingIndex();
    slot->transform().SetSiblingIndex(behind ? heroIndex : heroIndex + 1);
  }
}

// The picture appears after 0.4 seconds and the animator is enabled 0.1 to 0.3 seconds later, so
// 0.5 to 0.7 seconds after Start. The random part keeps pets summoned together from moving in
// step.
engine::Coroutine CombatPet::Reveal() {
  co_await engine::WaitForSeconds(0.4f);
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
  co_await engine::WaitForSeconds(engine::Random::Cosmetic().Range(0.1f, 0.3f));
  if (spriteAnimator) spriteAnimator->SetEnabled(true);
}

// The spacer, the status and the counter are objects of their own, the counter moved under the
// canvas in Start, so each is destroyed explicitly.
void CombatPet::OnDestroy() {
  std::erase(combatPets, this);
  if (mySpacerLocation) engine::Destroy(&mySpacerLocation->gameObject());
  if (stats) engine::Destroy(&stats->gameObject());
  if (APAnimator) engine::Destroy(&APAnimator->gameObject());
}

// ---- every frame ----

bool CombatPet::BeingDragged() const { return draggableCombat && draggableCombat->isDragging; }

void CombatPet::Update() {
  if (APAnimator && APPosition) APAnimator->transform().SetPosition(APPosition->position());

  if (stats && stats->health > 0) {
    // Clearing the flag lets a revived pet have its next defeat announced again.
    dead = false;
    Keep(spriteAnimator, "idle");
  } else {
    // The flag is still false only in the first frame at health 0 or below, so the tutorial and
    // the onPetDies effects are triggered once per defeat.
    if (!dead) {
      if (TutorialManager::main) TutorialManager::main->ConsiderTutorial("deadPet");
      if (GameFlowManager::main) {
        std::vector<Status*> fallen;
        if (stats) fallen.push_back(stats.get());
        GameFlowManager::main->ConsiderAllEffectsPublic(Trigger::onPetDies, nullptr, fallen, true, false);
      }
    }
    dead = true;
    Keep(spriteAnimator, "die");
  }

  if (mySpacerLocation && !BeingDragged()) {
    const engine::Vector3 at = transform().position();
    const engine::Vector3 goal{mySpacerLocation->position().x, at.y, at.z};
    // Only x changes. At 60 frames a second the pet closes about a sixth of the gap per frame, so
    // 6 units away it moves 1 unit first and less after that. While dragged it stays under the
    // pointer's control.
    transform().SetPosition(engine::Vector3::Lerp(at, goal, engine::Time::deltaTime() * kGlideRate));
  }
}

// ---- turns and effects ----

engine::Coroutine CombatPet::NextTurn() {
  // The record can vanish during the wait, so it is held in a local reference and tested again
  // before its armour is ended.
  engine::Ref<Status> record = stats;
  if (!record) co_return;
  co_await record->NextTurn();
  if (record) record->EndArmor();
}

engine::Coroutine CombatPet::AllPetsNextTurn() {
  // Turns span several frames in which pets may die or join, so the loop walks a copy of the list.
  // Destroyed pets are skipped, and newcomers wait for the next round.
  for (const engine::Ref<CombatPet>& pet : std::vector<engine::Ref<CombatPet>>(combatPets.begin(), combatPets.end())) {
    if (pet) co_await pet->NextTurn();
  }
}

engine::Coroutine CombatPet::ApplyEffect(std::shared_ptr<Item2::CombattEffect> combattEffect) {
  if (!petItem2 || HealthOf(this) <= 0 || !combattEffect || !combattEffect->effect) co_return;
  std::vector<Enemy*> enemies;
  const std::vector<Status*> none;
  Player* hero = Player::main;
  const std::vector<Status*> targets = Item2::GetMyStats(*combattEffect->effect, stats.get(), &none,
                                                         GameFlowManager::main, GameManager::main, hero, enemies, nullptr);
  // A local copy is applied, which leaves the effect shared through combattEffect unchanged.
  Item2::Effect effect = *combattEffect->effect;
  Item2::ApplyMyEffect(effect, targets, stats.get(), nullptr, hero);
  Play(positionAnimator, "enemyPos_buff");
  co_await engine::WaitForSeconds(0.1f);
}

void CombatPet::HurtAnimation() { Play(positionAnimator, "enemyPos_hurt"); }

// ---- action points ----

void CombatPet::SetAPText() const {
  if (!APAnimator || !petItem2) return;
  if (auto* text = APAnimator->GetComponentInChildren<engine::TextLabel>(true)) text->SetText(std::to_string(petItem2->currentAP));
}

void CombatPet::ShowAP() {
  if (!APAnimator) return;
  if (!APAnimator->gameObject().activeSelf()) {
    APAnimator->gameObject().SetActive(true);
    Play(APAnimator, "ApIntro");
  }
  SetAPText();
}

void CombatPet::HideAP() {
  if (APAnimator && APAnimator->gameObject().activeSelf()) Play(APAnimator, "ApExit");
}

void CombatPet::HideAllAp() {
  for (CombatPet* pet : engine::FindObjectsOfType<CombatPet>()) pet->HideAP();
}

// The amount selects only the pulse, statistic and sound. The number shown comes from
// petItem2->currentAP, so that must be updated before this call. Zero still refreshes the text and
// the item colours.
void CombatPet::ChangeAP(int amount) {
  PlayerStatTracking* statistics = PlayerStatTracking::main;
  if (amount < 0) {
    Play(APAnimator, "AP_PulseDown");
    if (statistics) statistics->AddStat("Energy used", amount);
  } else if (amount > 0) {
    Play(APAnimator, "AP_PulseUp");
    if (statistics) statistics->AddStat("Energy gained", amount);
    if (SoundManager::main) SoundManager::main->PlaySFX("energy");
  }
  SetAPText();
  Item2::SetAllItemColors();
}

// ---- pointer ----

void CombatPet::OnPressStart(const std::string&, bool) {}

void CombatPet::OnCursorHold() {
  if (petItem2 && petItem2->myItem && petItem2->myItem->itemMovement) petItem2->myItem->itemMovement->OnCursorHold();
}

void CombatPet::OnCursorEnd() {
  if (petItem2 && petItem2->myItem && petItem2->myItem->itemMovement) petItem2->myItem->itemMovement->RemoveCard();
}

// ---- queries ----

std::vector<CombatPet*> CombatPet::GetPets() {
  // Sorting a copy keeps combatPets in joining order. Pets at equal x stay in that order: A at 2,
  // B at -1 and C at 2 give B, A, C.
  std::vector<CombatPet*> pets = combatPets;
  std::ranges::stable_sort(pets, {}, [](const CombatPet* pet) { return pet->transform().position().x; });
  return pets;
}

std::vector<CombatPet*> CombatPet::GetLivePets() {
  std::vector<CombatPet*> pets = GetPets();
  std::erase_if(pets, [](const CombatPet* pet) { return HealthOf(pet) <= 0; });
  return pets;
}

int CombatPet::GetDeadPets() {
  return static_cast<int>(std::ranges::count_if(combatPets, [](const CombatPet* pet) { return HealthOf(pet) < 1; }));
}
