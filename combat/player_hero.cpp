// Player: applying the chosen hero: definition, figure, action points per turn, battle buttons,
// the starting health and the starting and offered objects.
#include <algorithm>

#include "backpack/item_movement.h"
#include "combat/action_button_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/singleton.h"
#include "frontend/tutorial_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

namespace {

using Property = RunType::RunProperty::Type;

/// The entry for the costume, or the last one when the costume is beyond the list.
const std::string* ForCostume(const std::vector<std::string>& list, int costume) {
  // Besides giving the caller nothing to apply, this keeps the clamp below valid: an empty list
  // would make its upper bound -1.
  if (list.empty()) return nullptr;
  // With three entries, costume 5 yields the last one and a negative costume the first.
  return &list[static_cast<size_t>(std::clamp(costume, 0, static_cast<int>(list.size()) - 1))];
}

/// A copy of the named item template at the world origin, without a parent; none (logged) when
/// there is no such template.
engine::GameObject* CreateAtOrigin(const std::string& templateName) {
  const engine::GameObject* original = engine::Templates::Get(templateName);
  return original ? engine::Instantiate(*original, engine::Vector3::zero(), 0) : nullptr;
}

}  // namespace

// Start calls this to set the name and definition only. Without a Singleton the present name is
// kept, and if no definition matches, chosenCharacter stays as it was.
void Player::ChooseCharacterSimpleStart() {
  if (Singleton::Instance) characterName = Singleton::Instance->character;
  for (const auto& hero : characterProperties) {
    if (hero && hero->characterName == characterName) chosenCharacter = hero;
  }
}

// Applies the hero in full: figure, energy per turn, buttons and experience line. Unlike the
// simple start, it changes what is seen.
void Player::ChoseCharacter() {
  // Start fills both of these too; filling them here lets the method work before Start has run.
  if (!gameManager) gameManager = GameManager::main;
  if (!animator) animator = GetComponentInChildren<engine::Animator>();

  const Singleton* state = Singleton::Instance;
  if (state) characterName = state->character;
  const int costume = state ? state->costumeNumber : 0;
  for (const auto& hero : characterProperties) {
    if (!hero || hero->characterName != characterName) continue;
    chosenCharacter = hero;
    // A hero without controllers keeps the figure's present one.
    if (const std::string* controller = ForCostume(hero->animatorControllers, costume)) SetFigureController(*controller);
  }
  if (!chosenCharacter) {
    engine::Debug::LogWarning("No hero definition for the chosen hero");
    return;
  }

  APperTurn = chosenCharacter->defaultEnergyPerTurn;
  if (auto* buttons = engine::FindObjectOfType<ActionButtonManager>()) {
    // Ends any creation still running, so two coroutines do not build buttons side by side.
    buttons->StopAllCoroutines();
    buttons->StartCoroutine(buttons->CreateButtons(chosenCharacter->buttonTypes));
    buttons->EnableOutOfBattleButtons();
  }
  if (cramButton) cramButton->SetActive(characterName == Character::CharacterName::Vaduzur);
  // Adds nothing; it redraws the experience line with this hero's requirements.
  AddExperience(0, transform().position());
}

void Player::NewRun() {
  // The health comes from the definition, so a hero must have been chosen before this is called.
  if (!stats || !chosenCharacter) return;
  // The maximum is set first because the next line reads it back to fill the health.
  stats->SetMaxHP(chosenCharacter->startingHealth);
  stats->SetHealth(stats->maxHealth);
}

void Player::SetCostumeToBackpack() { SetFigureController(standardDadodController); }

void Player::SetFigureController(const std::string& controller) {
  // An empty name keeps the present controller, so a figure without a configured one is not
  // stripped.
  if (animator && !controller.empty()) {
    animator->SetController(engine::AnimationLibrary::current().Controller(controller));
  }
}

void Player::SpawnObjects() {
  if (!chosenCharacter) return;
  // A run type may drop the standard objects and still offer the pets; the second property matters
  // only together with the first.
  if (RunTypeManager::CheckForRunProperty(Property::dontStartWithStandard)) {
    if (RunTypeManager::CheckForRunProperty(Property::stillSpawnPets)) SpawnStuffSuchAsPets();
    return;
  }
  if (!chosenCharacter->startingObjects.empty()) {
    for (const std::string& name : chosenCharacter->startingObjects) CreateAtOrigin(name);
    // All copies are created at the world origin, so the items are moved once, after the last one
    // exists.
    if (GameManager::main) GameManager::main->MoveAllItems();
  }
  SpawnStuffSuchAsPets();
}

void Player::SpawnStuffSuchAsPets() {
  if (!chosenCharacter || chosenCharacter->startingObjectsForLimitedItemGet.empty()) return;
  // Objects are laid out in a row two units apart: three of them stand at -2, 0 and 2. A missing
  // template leaves no gap, since x advances only after a copy was made.
  float x = -2;
  for (const std::string& name : chosenCharacter->startingObjectsForLimitedItemGet) {
    engine::GameObject* offered = CreateAtOrigin(name);
    if (!offered) continue;
    offered->transform().SetPosition({x, -4.9f, 0});
    x += 2;
    if (auto* movement = offered->GetComponent<ItemMovement>()) {
      // Recorded after the object has been placed, so the stored spot is the one in the row. The
      // flag set with it is also what UseItem checks when an offered object is used outside the
      // grid.
      movement->outOfInventoryPosition = offered->transform().localPosition();
      movement->outOfInventoryRotation = offered->transform().localEulerAngles();
      movement->returnsToOutOfInventoryPosition = true;
    }
  }
  // Begins once the whole row is laid out, with a single pick allowed.
  if (GameManager::main) GameManager::main->StartSimpleLimitedItemGetPeriod(1);
  if (characterName == Character::CharacterName::Zuvizuvu && TutorialManager::main) {
    TutorialManager::main->ConsiderTutorial("pets");
  }
}
