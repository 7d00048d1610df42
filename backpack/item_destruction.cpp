// ItemMovement: taking items out of play. Destruction is delayed: the item is marked, hidden and
// taken off the grid at once, and its object lingers until combat removes every marked object
// together. The variants set an item aside after a cram, store a curse left behind, and charge
// for a shop item tried in the backpack.
#include <algorithm>
#include <memory>

#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "dungeon/store.h"
#include "heroes/energy_emitter.h"
#include "heroes/pet_item2.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/sprite_renderer.h"
#include "run/curse_manager.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

using engine::Vector2;
using engine::Vector3;
using ItemStatus = Item2::ItemStatusEffect::Type;
using Trigger = Item2::Trigger::ActionTrigger;
using Property = RunType::RunProperty::Type;

namespace {

bool HasType(const Item2& item, Item2::ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

void Fire(Trigger trigger, Item2* item) {
  if (GameFlowManager::main) GameFlowManager::main->ConsiderAllEffectsPublic(trigger, item, {}, true, false);
}

// Losing the energy core, or an item the run says must be kept, ends the run.
void KillHeroIfFatal(Item2& item, Player* player) {
  Status* hero = player ? player->stats.get() : nullptr;
  if (!hero) return;
  if (HasType(item, Item2::ItemType::Core)) hero->SetHealth(-999);
  if (RunTypeManager::CheckIfAssignedItemIsInProperty(Property::mustKeep, &item.gameObject())) hero->SetHealth(-999);
}

}  // namespace

void ItemMovement::DelayDestroy() {
  if (!myItem) myItem = GetComponent<Item2>();
  if (!myItem || myItem->destroyed) return;
  if (!gameManager) gameManager = GameManager::main;
  if (!gameFlowManager) gameFlowManager = GameFlowManager::main;
  if (!player) player = Player::main;

  if (auto* emitter = GetComponent<EnergyEmitter>()) emitter->HideHeatParticles();
  if (PetItem2* pet = myItem->petItem ? myItem->petItem.get() : GetComponent<PetItem2>(); pet && pet->combatPet) {
    pet->RemoveCombatPet();
  }
  if (auto* pouch = GetComponent<ItemPouch>()) pouch->ClosePouch();

  KillHeroIfFatal(*myItem, player.get());
  if (HasType(*myItem, Item2::ItemType::Carving) && !returnsToOutOfInventoryPosition && Zodo::main) {
    Zodo::main->RemoveCarvingFromLists(gameObject());
  }

  Objects grids, items;
  TestAtPosition(transform().position(), grids, items, 1, false, true);
  ReenableSpritesOfSlotsBelow(grids);

  if (gameFlowManager && gameManager && gameFlowManager->selectedItem.get() == myItem.get()) gameManager->EndChooseItem();

  if (myParticles) myParticles->SetActive(false);
  if (gameManager) gameManager->draggingItem = {};
  isDragging = false;
  myItem->destroyed = true;
  DisableInterface();
  if (gameFlowManager) gameFlowManager->itemsDestroyedInThisEffectSequence.emplace_back(myItem.get());
  RemoveCard();

  // onDestroy goes to the back of a running sequence, ahead of the onRemove that follows.
  if (inGrid && !(gameManager && gameManager->inSpecialReorg)) Fire(Trigger::onDestroy, myItem.get());
  if (inGrid) RemoveFromGrid();

  if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(false);
  for (engine::BoxCollider2D* box : gameObject().GetComponentsInChildren<engine::BoxCollider2D>()) box->SetEnabled(false);
  for (engine::SpriteRenderer* picture : gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
    picture->SetEnabled(false);
  }
  if (gameManager) gameManager->AddParticles(transform().position() + Vector3{0, 0, -1}, spriteRenderer.get());
}

void ItemMovement::ConsiderCramDestroy() {
  if (!myItem) myItem = GetComponent<Item2>();
  if (!gameManager) gameManager = GameManager::main;
  if (!gameFlowManager) gameFlowManager = GameFlowManager::main;

  int cellsOffTheBag = 0;
  for (engine::BoxCollider2D* box : gameObject().GetComponentsInChildren<engine::BoxCollider2D>()) {
    const Vector2 size = box->size(), offset = box->offset();
    for (int j = 0; j < size.x; ++j) {
      for (int k = 0; k < size.y; ++k) {
        const Vector3 local{offset.x + j - size.x / 2 + 0.5f, offset.y + k - size.y / 2 + 0.5f, 0};
        const Vector2 at(box->transform().TransformPoint(local));
        const auto hits = engine::Physics2D::OverlapPointAll(at);
        if (std::none_of(hits.begin(), hits.end(),
                         [](engine::Collider2D* hit) { return hit->gameObject().GetComponent<GridSquare>(); })) {
          ++cellsOffTheBag;
        }
      }
    }
  }
  if (cellsOffTheBag == 0) return;

  // Set aside until the battle ends: not destroyed, and no onDestroy.
  gameObject().SetActive(false);
  if (gameManager) gameManager->objectsToRecover.emplace_back(&gameObject());
  Objects grids, items;
  TestAtPosition(transform().position(), grids, items, 1, false, true);
  if (inGrid) {
    for (engine::GameObject* object : grids) {
      const GridSquare* square = object->GetComponent<GridSquare>();
      if (square && square->spriteRenderer) square->spriteRenderer->SetEnabled(true);
    }
  }

  if (gameFlowManager && myItem && gameFlowManager->selectedItem.get() == myItem.get()) gameFlowManager->DeselectItem();
  if (myParticles) myParticles->SetActive(false);
  if (gameManager) gameManager->draggingItem = {};
  isDragging = false;
  RemoveCard();
  if (inGrid) RemoveFromGrid();

  if (myItem && HasType(*myItem, Item2::ItemType::Core)) DelayDestroy();
}

void ItemMovement::PretendDestroyCurse() {
  if (!myItem) myItem = GetComponent<Item2>();
  if (!myItem || myItem->destroyed || !gameObject().activeInHierarchy()) return;
  if (myItem->CheckForStatusEffect(ItemStatus::Cleansed)) {
    DelayDestroy();
    return;
  }
  if (!CurseManager::Instance) {
    engine::Debug::LogWarning("No curse store in the scene: the curse \"" + gameObject().name + "\" stays where it is");
    return;
  }
  if (!gameManager) gameManager = GameManager::main;
  if (gameManager) gameManager->AddParticles(transform().position() + Vector3{0, 0, -1}, spriteRenderer.get());
  CurseManager::Instance->AddCurse(gameObject());
}

void ItemMovement::SpecialDestroy() {
  if (!myItem) myItem = GetComponent<Item2>();
  if (!myItem) return;
  auto modifier = std::make_shared<Item2::Modifier>();
  modifier->trigger = std::make_shared<Item2::Trigger>();
  modifier->trigger->trigger = Trigger::onRemove;
  modifier->trigger->areas = {Item2::Area::self};
  modifier->trigger->types = {Item2::ItemType::Any};
  modifier->areasToModify = {Item2::Area::self};
  modifier->typesToModify = {Item2::ItemType::Any};
  auto destroy = std::make_shared<Item2::Effect>();
  destroy->type = Item2::Effect::Type::Destroy;
  modifier->effects = {destroy};
  myItem->modifiers.push_back(std::move(modifier));
  Fire(Trigger::onRemove, myItem.get());
}

engine::Coroutine ItemMovement::RemoveCostAfterDelay() {
  if (!returnsToOutOfInventoryPosition) co_return;
  for (int settle = 0; settle < 2; ++settle) {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForFixedUpdate();
  }
  // `lastInGrid` marks the price as taken, from the moment it is taken: an item that moved itself
  // on placement, or one taken out before its price fell due, is neither charged twice nor refunded
  // a price it never paid. A paid item put back is not charged again.
  Store* store = engine::FindObjectOfType<Store>();
  if (!store || lastInGrid || !myItem || !inGrid) co_return;
  if (!gameManager) gameManager = GameManager::main;
  lastInGrid = true;
  if (gameManager) gameManager->ChangeGold(-myItem->cost);
  store->AddFakeGold();
  store->AddCost();
}

engine::Coroutine ItemMovement::ChangeItemAfterDelay() {
  for (int settle = 0; settle < 4; ++settle) {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForFixedUpdate();
  }
  if (!myItem) myItem = GetComponent<Item2>();
  if (myItem) {
    myItem->isForSale = false;
    myItem->isOwned = true;
  }
  returnsToOutOfInventoryPosition = false;
}
