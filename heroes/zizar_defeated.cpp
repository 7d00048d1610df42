#include "heroes/zizar_defeated.h"

#include <cmath>

#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/digital_input_select_on_button.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {
/// The hero stops this near the boss, and then stands this far to its left.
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

engine::Coroutine ZizarDefeated::WalkToWinItem() {
  if (MetaProgressSaveManager::main) {
    MetaProgressSaveManager::main->AddMetaProgressMarker(MetaProgressSaveManager::Marker::wonTheWholeDangGame);
  }
  engine::Transform* hero = gameManager ? gameManager->playerTransform.get() : nullptr;
  engine::Animator* heroAnimator = gameManager ? gameManager->playerAnimator.get() : nullptr;
  if (heroAnimator) {
    heroAnimator->Play("Player_Run");
    heroAnimator->speed = 0.9f;
  }
  while (hero && std::abs(hero->position().x - transform().position().x) > kStopDistance) {
    const engine::Vector3 at = hero->position();
    const float step = kWalkSpeed * engine::Time::deltaTime();
    hero->SetPosition({engine::Mathf::MoveTowards(at.x, transform().position().x, step), at.y, at.z});
    co_await engine::NextFrame();
    hero = gameManager ? gameManager->playerTransform.get() : nullptr;
  }
  if (zizarSprite) zizarSprite->SetEnabled(false);
  if (hero) {
    const engine::Vector3 at = hero->position();
    hero->SetPosition({transform().position().x - kHugOffset, at.y, at.z});
  }
  if (heroAnimator) {
    heroAnimator->speed = 1;
    heroAnimator->Play("hugZizar");
  }
  co_await engine::WaitForSeconds(kHugSeconds);
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  if (endingCinematic) engine::Instantiate(*endingCinematic, canvas ? &canvas->transform() : nullptr);
  engine::Destroy(&gameObject());
}
