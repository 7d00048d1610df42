// Player: action points, experience and level, pick-up texts and the action-point display.
#include "combat/player.h"

#include <algorithm>
#include <cstdlib>

#include "backpack/level_up_manager.h"
#include "combat/combat_calls.h"
#include "combat/floating_text.h"
#include "combat/game_flow_manager.h"
#include "combat/status.h"
#include "core/singleton.h"
#include "heroes/combat_pet.h"
#include "items/item2.h"
#include "heroes/energy_ball.h"
#include "heroes/pet_item2.h"
#include "heroes/ve8_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

namespace {

using Property = RunType::RunProperty::Type;
using ItemStatus = Item2::ItemStatusEffect::Type;
constexpr engine::Color kPickUpColor{1, 0.92156863f, 0.015686275f, 1};

void Play(const engine::Ref<engine::Animator>& animator, const char* state) {
  if (animator) animator->Play(state);
}

}  // namespace

Player* Player::main = nullptr;

// ---- action points ----

void Player::ChangeAP(int amount) {
  // While a VE8 run is active, the change goes to the current energy ball and AP, its display and
  // the run stats stay untouched. With no current ball the amount is dropped.
  if (VE8Manager::instance && VE8Manager::instance->isRunning) {
    if (EnergyBall* ball = EnergyBall::GetCurrentEnergyBall()) ball->ChangeEnergy(amount);
    return;
  }
  // A change of 0 matches neither branch: no pulse, stat or sound, yet the number, the button
  // check and the item colours below are still refreshed.
  if (amount < 0) {
    Play(APAnimator, "AP_PulseDown");
    combat::AddRunStat("Energy used", amount);
  } else if (amount > 0) {
    Play(APAnimator, "AP_PulseUp");
    combat::AddRunStat("Energy gained", amount);
    combat::PlaySound("energy");
  }
  AP += amount;  // not clamped: a cost or exhaust may take it below 0
  if (AP < 1) PulseEndTurnButton();
  ShowAPNumber();
  Item2::SetAllItemColors();  // usability follows the points left
}

void Player::SetAP(int amount) {
  // Replaced before anything else reads it, so the stat, the pulse and the shown number all see 99
  // in debug mode.
  if (Singleton::Instance && Singleton::Instance->isDebug) amount = 99;
  combat::AddRunStat("Energy gained", amount);
  if (amount < AP) Play(APAnimator, "AP_PulseDown");
  else if (amount > AP) Play(APAnimator, "AP_PulseUp");
  AP = amount;
  if (amount <= 0) PulseEndTurnButton();
  ShowAPNumber();
}

// The first matching rule gives the base amount: a fixed energy from the run type, a run type's
// scaling energy, scaling energy from an item, then the normal refill. Bonuses kept from the
// previous turn are added on top.
void Player::SetAPForNewTurn() {
  const int turn = GameFlowManager::main ? GameFlowManager::main->turnNumber : 1;
  int amount;
  if (const auto* set = RunTypeManager::CheckForRunProperty(Property::setEnergy)) {
    amount = set->value;
  } else if (const auto* scaling = RunTypeManager::CheckForRunProperty(Property::scalingEnergy)) {
    // Grows by one each turn up to 5: a value of 1 gives 3 on turn 3 and 5 from turn 5 on.
    amount = std::min(scaling->value + turn - 1, 5);
  } else if (combat::AnyItemHas(ItemStatus::scalingEnergy)) {
    amount = std::min(turn, 99);
  } else {
    // Whatever is in AP counts toward the new turn, debts included: -1 left with 3 per turn starts
    // at 2.
    amount = AP + APperTurn;
  }
  SetAP(amount);
  // Bonuses come after SetAP because SetAP overwrites AP.
  if (combat::AnyItemHas(ItemStatus::energyCarriesBetweenTurns)) ChangeAP(APEndedTurnWith);
  // Runs even for 0. Outside a VE8 run this call also recolours the items, which SetAP does not
  // do.
  ChangeAP(APToAddNextTurn);
  // Both values are used up here; left standing, they would be granted again next turn. The
  // carried points are cleared even when no item carries them.
  APToAddNextTurn = 0;
  APEndedTurnWith = 0;
}

// ShowAP comes last, so a display that was hidden appears with the points of the new turn already
// set.
void Player::NextTurn() {
  PetItem2::SetAllPetAP();
  SetAPForNewTurn();
  ShowAP();
}

// Drops what the previous fight left over, so its bonuses do not reach the first turn of this one.
void Player::CombatStart() {
  APToAddNextTurn = 0;
  APEndedTurnWith = 0;
}

void Player::ShowAP() {
  if (GameFlowManager::main && GameFlowManager::main->combatEndedAbruptly) {
    HideAP();
    return;
  }
  // The intro plays only when the display is switched on from inactive, so calling this for a
  // display already visible does not restart it.
  if (APAnimator && !APAnimator->gameObject().activeSelf()) {
    APAnimator->gameObject().SetActive(true);
    ShowAPNumber();
    APAnimator->Play("ApIntro");
  }
}

// Only starts the exit animation; the display object is not deactivated here. For Zuvizuvu the
// points shown at the pets are hidden too.
void Player::HideAP() {
  if (APAnimator && APAnimator->gameObject().activeSelf()) APAnimator->Play("ApExit");
  if (characterName == Character::CharacterName::Zuvizuvu) CombatPet::HideAllAp();
}

void Player::ShowAPNumber() const {
  if (apText) apText->SetText(std::to_string(AP));
}

void Player::PulseEndTurnButton() const {
  if (!GameManager::main || !GameManager::main->endTurnButton) return;
  if (auto* buttonAnimator = GameManager::main->endTurnButton->GetComponent<engine::Animator>()) buttonAnimator->Play("Pulse");
}

// ---- experience and level ----

void Player::AddExperience(int value, engine::Vector3 position) {
  if (RunTypeManager::CheckForRunProperty(Property::noXP) || !chosenCharacter) return;
  combat::AddRunStat("Experience gained", value);
  experience += value;
  const auto& levels = chosenCharacter->levelUps;
  if (experienceText) {
    // The next requirement sits at level + 1. With three entries, levels -1 to 1 show progress and
    // level 2 shows the closing text. The size is cast to int because level starts at -1, which
    // would turn into a huge number in an unsigned comparison.
    experienceText->SetText(level < static_cast<int>(levels.size()) - 1
                                ? combat::GetTextByKey("h2") + ":" + std::to_string(experience) + "/" +
                                      std::to_string(levels[static_cast<size_t>(level + 1)].xpRequired)
                                : combat::GetTextByKey("h3"));
  }
  // A value of 0 only refreshes the line above, which is how IncrementLevel and ChoseCharacter use
  // this method.
  if (value != 0) SpawnPickUpText(combat::GetTextByKey("e14xp1") + "+ " + std::to_string(std::abs(value)), position);
}

// Rises one level at most per call and keeps the surplus: 12 experience against a requirement of
// 10 leaves 2 toward the next level. At the last entry, or below the requirement, nothing changes.
void Player::IncrementLevel() {
  if (!chosenCharacter) return;
  const auto& levels = chosenCharacter->levelUps;
  if (level >= static_cast<int>(levels.size()) - 1) return;
  const int required = levels[static_cast<size_t>(level + 1)].xpRequired;
  if (experience < required) return;
  ++level;
  experience -= required;
  // Redraws the line against the next requirement, so it must follow both updates above.
  AddExperience(0, transform().position());
  const auto& rewards = levels[static_cast<size_t>(level)].rewards;
  if (auto* levelUpManager = engine::FindObjectOfType<LevelUpManager>(); levelUpManager && !rewards.empty()) {
    // Only the first reward of the new level is credited.
    levelUpManager->spacesSaved += rewards.front().rewardValue;
  }
}

// The level is raised first, so the manager's coroutine starts with the new level and the credited
// spaces in place.
void Player::LevelUp() {
  IncrementLevel();
  if (auto* levelUpManager = engine::FindObjectOfType<LevelUpManager>()) {
    levelUpManager->StartCoroutine(levelUpManager->LevelUp(0));
  }
}

// Shows the text only; no gold count is changed here.
void Player::AddGold(int value, engine::Vector3 position) {
  SpawnPickUpText(combat::GetTextByKey("Gold") + "+ " + std::to_string(std::abs(value)), position);
}

void Player::SpawnPickUpText(const std::string& text, engine::Vector3 position) const {
  FloatingText::Spawn(experienceCounterPrefab, position, text, {0, engine::Random::Cosmetic().Range(0.5f, 0.8f)}, kPickUpColor,
                      0.0f);
}

void Player::Hurt() { Play(animator, "Player_Hurt"); }

// ---- life cycle ----

void Player::Awake() {
  main = this;
  // Definitions supplied beforehand are kept; content is read only for an empty list.
  if (characterProperties.empty()) {
    for (Character& hero : Character::LoadAll()) characterProperties.push_back(std::make_shared<Character>(std::move(hero)));
  }
}

void Player::OnDestroy() {
  // Cleared only while it still points here, so destroying an older player cannot unset a newer
  // one.
  if (main == this) main = nullptr;
}

Player::~Player() {
  // Repeats the check of OnDestroy, so that main cannot outlive the object if it is deleted
  // without that call.
  if (main == this) main = nullptr;
}

void Player::Start() {
  ChooseCharacterSimpleStart();
  gameManager = GameManager::main;
  if (!animator) animator = GetComponentInChildren<engine::Animator>();
  difference = {-0.6f, 1.2f, 15};
  // The display starts inactive, which is the state ShowAP needs to play its intro.
  if (APAnimator) APAnimator->gameObject().SetActive(false);
  CreateSpacer();
}

void Player::LateUpdate() {
  if (!apText || !playerSpritePositionTransform) return;
  engine::Transform* holder = apText->transform().parent();
  // The text's grandparent is moved so the whole display follows the figure; if the text has no
  // such ancestor, nothing moves.
  engine::Transform* display = holder ? holder->parent() : nullptr;
  if (display) display->SetPosition(playerSpritePositionTransform->position() + difference);
}
