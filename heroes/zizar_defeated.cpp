/*
 * Plays the ending after the final boss is beaten. A confirm press and a pointer click both lead
 * to Click, which lets one press through and starts the WalkToWinItem coroutine. That coroutine
 * stores the win first, moves the hero frame by frame, plays the hug in place of the boss's
 * sprite, then creates the cinematic and destroys this object. The isOpen flag and the game
 * manager's travelling flag keep a second press from starting it again.
 */
#include "heroes/zizar_defeated.h"

#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/digital_cursor.h"
#include "core/digital_input_select_on_button.h"
#include "core/singleton.h"
#include "frontend/tutorial_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {
/// The hero walks toward a point this far left of the boss until he is within the stop distance,
/// and then stands the hug's offset to its left.
constexpr float kWalkTargetOffset = 0.35f;
constexpr float kStopDistance = 1.2f;
constexpr float kHugOffset = 1.14f;
constexpr float kHugSeconds = 3.7f;
}  // namespace

void ZizarDefeated::Start() {
  player = Player::main;
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
  if (engine::Transform* parent = transform().parent()) {
    const engine::Vector3 local = parent->localPosition();
    parent->SetLocalPosition({local.x, local.y, 2});
  }
  if (engine::GameObject* particles = engine::GameObject::FindWithTag("ChaosParticles")) particles->SetActive(false);
}

void ZizarDefeated::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  if (keyName == "confirm" || overrideKeyName) Click();
}

void ZizarDefeated::Click() {
  if (isOpen || (gameManager && gameManager->travelling)) return;
  if (gameManager) gameManager->ShowInventory();
  isOpen = true;
  StartCoroutine(WalkToWinItem());
  if (digitalInputSelectOnButton) engine::Destroy(digitalInputSelectOnButton.get());
}

void ZizarDefeated::OnColliderClicked() {
  // Other control styles do nothing here; they reach Click through OnPressStart.
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) Click();
}

engine::Coroutine ZizarDefeated::WalkToWinItem() {
  // The win is on record before the hero moves, so leaving during the walk keeps it.
  combat::ConsiderAchievement("DefeatedChaos");
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    // The marker and the mission are set before SaveAll so that the save can include them.
    meta->AddMetaProgressMarker(MetaProgressSaveManager::Marker::wonTheWholeDangGame);
    if (Singleton::Instance && Singleton::Instance->mission) meta->CompleteMission(*Singleton::Instance->mission);
    meta->SaveAll();
    meta->RemoveRunSave();
    if (!TutorialManager::main || TutorialManager::main->playType != TutorialManager::PlayType::testing) meta->AddNew();
  }
  if (gameManager) gameManager->travelling = true;
  engine::Transform* hero = gameManager ? gameManager->playerTransform.get() : nullptr;
  engine::Animator* heroAnimator = gameManager ? gameManager->playerAnimator.get() : nullptr;
  if (heroAnimator) {
    heroAnimator->Play("Player_Run");
    heroAnimator->speed = 0.9f;
  }
  const float bossX = transform().position().x;
  // With the boss at x 10 the walk ends at 8.8 or beyond, while each step aims at 9.65. The target
  // lies past the stop line, so the clamp in MoveTowards cannot hold the hero short of it. A hero
  // already that close does not walk.
  while (hero && hero->position().x < bossX - kStopDistance) {
    const engine::Vector3 at = hero->position();
    const float step = kWalkSpeed * engine::Time::deltaTime();
    hero->SetPosition({engine::Mathf::MoveTowards(at.x, bossX - kWalkTargetOffset, step), at.y, at.z});
    co_await engine::NextFrame();
    // Looked up again after the wait, since the hero may be gone by the next frame; null ends the
    // loop.
    hero = gameManager ? gameManager->playerTransform.get() : nullptr;
  }
  co_await engine::NextFrame();
  hero = gameManager ? gameManager->playerTransform.get() : nullptr;
  if (zizarSprite) zizarSprite->SetEnabled(false);
  if (hero) {
    const engine::Vector3 at = hero->position();
    // Evens out the last step, whose length depends on the frame time: with the boss at 10, a hero
    // who stopped at 9.1 is put at 8.86.
    hero->SetPosition({bossX - kHugOffset, at.y, at.z});
  }
  if (heroAnimator) {
    heroAnimator->speed = 1;
    heroAnimator->Play("hugZizar");
  }
  co_await engine::WaitForSeconds(kHugSeconds);
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  if (endingCinematic) engine::Instantiate(*endingCinematic, engine::Vector3{}, 0, canvas ? &canvas->transform() : nullptr);
  engine::Destroy(&gameObject());
}
