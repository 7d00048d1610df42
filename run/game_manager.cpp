#include "run/game_manager.h"

#include <algorithm>

#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "backpack/grid_block.h"
#include "backpack/item_movement.h"
#include "cards/context_menu_manager.h"
#include "heroes/stackable_item.h"
#include "heroes/ve8_manager.h"
#include "core/single_ui.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "saves/save_manager.h"

GameManager* GameManager::main = nullptr;

void GameManager::Awake() { main = this; }

void GameManager::Announcement(const std::string&, const std::string& key) { announcements.push_back(key); }

engine::Coroutine GameManager::SetEnemyIntentions() {
  for (const engine::Ref<Enemy>& enemy : std::vector<engine::Ref<Enemy>>(Enemy::allEnemies.begin(), Enemy::allEnemies.end())) {
    if (enemy && !enemy->dead) co_await enemy->SetIntention();
  }
}

void GameManager::OnDestroy() {
  if (main == this) main = nullptr;
}

void GameManager::CreatePopUp(const std::string& text) {
  engine::Debug::Log("Pop-up: " + text);
  popUps.push_back(text);
  if (PopUpManager::main) PopUpManager::main->CreatePopUp(text);
}

void GameManager::AddParticles(engine::Vector3 position, const engine::SpriteRenderer* spriteRenderer,
                               const engine::GameObject* particles) {
  if (!spriteRenderer || !spriteRenderer->sprite || !spriteRenderer->sprite->texture()) return;
  if (!particles) particles = itemDestructionParticles.get();
  if (!particles) return;
  engine::GameObject* burst = engine::Instantiate(*particles, position, 0, itemsParent.get());
  burst->transform().SetPosition(position);
  for (engine::ParticleSystem* system : burst->GetComponentsInChildren<engine::ParticleSystem>()) {
    system->sortingOrder = std::max(system->sortingOrder, 2);
    // Smoke keeps its own puff shape.
    if (burst->name.find("Smoke Puff") != std::string::npos) continue;
    system->shape.shapeType = engine::ParticleSystemShapeType::Sprite;
    system->shape.sprite = spriteRenderer->sprite;
    system->shape.texture = spriteRenderer->sprite->texture();
    system->main.startColor = spriteRenderer->color;
  }
}

void GameManager::ChangeGold(int amount) { goldAmount = std::max(0, goldAmount + amount); }

int GameManager::GetCurrentMana() const {
  for (const Item2* item : Item2::allItems) {
    if (std::find(item->itemType.begin(), item->itemType.end(), Item2::ItemType::Mana) == item->itemType.end()) continue;
    const auto* stack = item->GetComponent<StackableItem>();
    return stack ? stack->amount : 0;
  }
  return 0;
}

void GameManager::RotateAll(float direction) {
  if (SingleUI::IsViewingPopUp()) return;
  for (ItemMovement* item : std::vector(ItemMovement::allItems)) item->Rotate(direction);
  for (GridBlock* block : std::vector(GridBlock::allGridBlocks)) {
    if (block->isDragging) block->Rotate(direction);
  }
}

bool GameManager::AreasForSpecialReorganizationIncludes(engine::Vector2 pos, const engine::Transform* gridParent) const {
  for (const auto& area : areasForSpecialReorganizations) {
    if (area.gridParent.get() != gridParent) continue;
    for (engine::Vector2 allowed : area.localPositions) {
      if (allowed == pos) return true;
    }
  }
  return false;
}

void GameManager::ChangeItemsAllowedToTake(int num) { numOfItemsAllowedToTake += num; }

void GameManager::EndChooseItem() {
  if (GameFlowManager::main && GameFlowManager::main->selectedItem) GameFlowManager::main->DeselectItem();
  selectedItem = nullptr;
  if (inventoryPhase == InventoryPhase::choose) inventoryPhase = InventoryPhase::open;
}

namespace {
// The hero may act on the target: the player's turn, a living target and an action point.
bool CanActOnTarget(const GameManager& run) {
  const GameFlowManager* flow = GameFlowManager::main;
  if (!flow || flow->battlePhase != GameFlowManager::BattlePhase::playerTurn) return false;
  if (!run.targetedEnemy || run.targetedEnemy->dead) return false;
  return true;
}

bool HasActionPoint(GameManager& run) {
  if (Player::main && Player::main->AP >= 1) return true;
  run.CreatePopUp(LangaugeManager::main ? LangaugeManager::main->GetTextByKey("gm15") : "gm15");
  return false;
}
}  // namespace

void GameManager::ScratchButton() {
  if (!CanActOnTarget(*this) || !GameFlowManager::main->IsComplete() || !HasActionPoint(*this)) return;
  GameFlowManager::main->StartCoroutine(GameFlowManager::main->Scratch(3, 1, false));
}

void GameManager::NextTurnButton() {
  if (ContextMenuManager::main) ContextMenuManager::main->ClearState();
  GameFlowManager* flow = GameFlowManager::main;
  if (!flow || SingleUI::IsViewingPopUp() || inSpecialReorg) return;
  if (inventoryPhase != InventoryPhase::locked && inventoryPhase != InventoryPhase::inCombatMove) return;
  if (flow->battlePhase != GameFlowManager::BattlePhase::playerTurn || flow->isCheckingEffects || flow->isRunningAutoEnd) return;
  flow->DeselectItem();
  if (endTurnButton) {
    if (auto* animator = endTurnButton->GetComponent<engine::Animator>()) animator->Play("Out");
  }
  if (battleActionButtons) {
    if (auto* animator = battleActionButtons->GetComponent<engine::Animator>()) animator->Play("BattleActionButtonsOut");
  }
  flow->EndTurn();
}

void GameManager::ShowBasicButtons(engine::GameObject* button) {
  if (button) button->SetActive(true);
}

void GameManager::WhistleButton() {
  if (!CanActOnTarget(*this) || !HasActionPoint(*this)) return;
  GameFlowManager::main->StartCoroutine(GameFlowManager::main->Whistle());
}

// The availability, one-of-a-kind, run-property, holiday, hero and zone rules come with the
// loot rules; until then an item may be found when it may ever be spawned.
bool GameManager::ItemValidToSpawn(const Item2& itemScript, bool store, bool isbox) const {
  (void)store;
  (void)isbox;
  return itemScript.canBeSpawnedStandardEver;
}

void GameManager::StopRepeatActionButton() {
  if (VE8Manager::instance) VE8Manager::instance->exit = true;
  if (ContextMenuManager::main) ContextMenuManager::main->exit = true;
}

void GameManager::ClearEvent() {
  viewingEvent = false;
  viewingEventThroughObject = false;
  for (engine::CanvasGroup* group : engine::FindObjectsOfType<engine::CanvasGroup>()) group->interactable = true;
}

engine::Coroutine GameManager::ShowPromptText(engine::Transform*, float, bool) { co_return; }

engine::Coroutine GameManager::HidePromptText(engine::Transform*, float) { co_return; }

engine::Coroutine GameManager::MoveOverTime(engine::Ref<engine::Transform> trans, engine::Vector3 dest, float time) {
  if (!trans) co_return;
  const engine::Vector3 from = trans->position();
  for (float t = 0; t < time && trans; t += engine::Time::deltaTime()) {
    trans->SetPosition(engine::Vector3::Lerp(from, dest, t / time));
    co_await engine::NextFrame();
  }
  if (trans) trans->SetPosition(dest);
}

bool GameManager::InEmptyRoom(bool ignoreText) const {
  if (SaveManager::main && SaveManager::main->isSavingOrLoading) return false;
  if (viewingEvent && !ignoreText) return false;
  if (GameFlowManager::main && GameFlowManager::main->battlePhase != GameFlowManager::BattlePhase::outOfBattle) return false;
  return inventoryPhase == InventoryPhase::open && !limitedItemReorganize && !isInBattle;
}

void GameManager::ClearLevelUp() {
  if (GameFlowManager::main) GameFlowManager::main->battlePhase = GameFlowManager::BattlePhase::outOfBattle;
  inventoryPhase = InventoryPhase::open;
}
