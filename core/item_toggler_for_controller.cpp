/*
 * Finds the object the pad cursor should jump to, and keeps the followed item and its two prompts
 * up to date. The search is static and needs no component: it gathers candidates from the global
 * lists, drops the ignored and dragged ones and ranks the rest by distance to a probe point a
 * little ahead of the start. The rest works through the single instance held in `main`, whose
 * Update places or hides the prompts and clears the neighbours after a short delay.
 */
#include "core/item_toggler_for_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "backpack/grid_extension.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/draggable_combat.h"
#include "combat/enemy.h"
#include "combat/enemy_action_preview.h"
#include "combat/player.h"
#include "combat/status_effect.h"
#include "core/digital_cursor.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "run/game_manager.h"

namespace {

/// Normalised, with a vector of length 0.00001 or less giving zero.
engine::Vector2 Normalised(engine::Vector2 v) {
  const float length = v.magnitude();
  return length > 0.00001f ? engine::Vector2{v.x / length, v.y / length} : engine::Vector2{0, 0};
}

/// Half the visible world: candidates beyond it are off screen.
constexpr float kScreenHalfWidth = 10;
constexpr float kScreenHalfHeight = 5.5f;

}  // namespace

std::vector<engine::GameObject*> ItemTogglerForController::GatherCandidates() {
  std::vector<engine::GameObject*> candidates;
  for (Item2* item : Item2::allItems) {
    if (item && !item->destroyed) candidates.push_back(&item->gameObject());
  }
  for (GridSquare* square : GridSquare::allGrids) candidates.push_back(&square->gameObject());
  const GameManager* run = GameManager::main;
  // Without a run, or once it is marked dead, only items and grid squares can be reached.
  if (!run || run->dead) return candidates;
  for (GridExtension* cell : GridExtension::gridExtensions) candidates.push_back(&cell->gameObject());
  for (Enemy* enemy : Enemy::allEnemies) candidates.push_back(&enemy->gameObject());
  for (EnemyActionPreview* icon : EnemyActionPreview::enemyActionPreviews) candidates.push_back(&icon->gameObject());
  for (StatusEffect* icon : StatusEffect::allStatusEffects) candidates.push_back(&icon->gameObject());
  // Visible map rooms come next once the floor map exists.
  if (Player::main && Player::main->characterName == Character::CharacterName::Zuvizuvu) {
    for (DraggableCombat* member : DraggableCombat::all) {
      if (!member->isDragging) candidates.push_back(&member->gameObject());
    }
  }
  return candidates;
}

// A zero direction sets no cone and puts the probe on the start itself, so the plain nearest
// candidate wins, even one lying at the start unless it is ignored.
engine::GameObject* ItemTogglerForController::GetClosestItemOrGridInDirection(
    engine::Vector2 start, engine::Vector2 direction, const std::vector<engine::GameObject*>& ignoreItems) {
  std::vector<engine::GameObject*> candidates = GatherCandidates();
  const GameManager* run = GameManager::main;
  // With nothing dragged this is null, which equals no candidate and so removes none.
  engine::GameObject* dragged = run ? run->draggingItem.get() : nullptr;
  std::erase_if(candidates, [&](engine::GameObject* c) {
    return c == dragged || std::find(ignoreItems.begin(), ignoreItems.end(), c) != ignoreItems.end();
  });

  // Small sideways parts are dropped, so a nearly straight tilt moves straight.
  engine::Vector2 d = Normalised(direction);
  if (std::abs(d.x) < 0.1f) d.x = 0;
  if (std::abs(d.y) < 0.1f) d.y = 0;
  // Normalised again, since dropping a part shortens the vector: (1, 0.05) becomes about (0.999,
  // 0.05), then (0.999, 0), then (1, 0).
  d = Normalised(d);
  // Status icons sit close together: from one, the probe stays near so the next is in reach.
  const bool onStatusIcon = DigitalCursor::main && DigitalCursor::main->IsHoveringOnStatusEffect();
  // Moving right from x = 0, a neighbour at x = 0.2 is 0.3 from a probe at 0.5 and is rejected
  // below as behind; with the probe at 0.05 it is 0.15 away and stays.
  const float reach = onStatusIcon ? 0.05f : 0.5f;
  const engine::Vector2 probe{start.x + reach * d.x, start.y + reach * d.y};
  const bool horizontalCone = std::abs(d.x) > std::abs(d.y) && (d.x > 0.5f || d.x < -0.5f);
  const bool verticalCone = std::abs(d.y) > std::abs(d.x) && (d.y > 0.5f || d.y < -0.5f);

  engine::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (engine::GameObject* candidate : candidates) {
    const engine::Vector3 p3 = candidate->transform().position();
    const engine::Vector2 p{p3.x, p3.y};
    if (p.x < -kScreenHalfWidth || p.x > kScreenHalfWidth || p.y < -kScreenHalfHeight || p.y > kScreenHalfHeight) continue;
    const float toProbe = engine::Vector2::Distance(probe, p);
    if (engine::Vector2::Distance(start, p) < toProbe) continue;  // behind the start
    const float dx = std::abs(p.x - probe.x), dy = std::abs(p.y - probe.y);
    // The cone opens from the probe, not the start: moving right with the probe at (0.5, 0), a
    // candidate at (1.5, 0.8) passes and one at (1.5, 1.2) does not.
    if ((horizontalCone && dy > dx) || (verticalCone && dx > dy)) continue;
    if (toProbe < bestDistance) {  // the earlier gathered wins a tie
      bestDistance = toProbe;
      best = candidate;
    }
  }
  return best;
}

void ItemTogglerForController::Start() {
  if (main && main != this) {
    engine::Destroy(this);
    return;
  }
  main = this;
}

void ItemTogglerForController::OnDestroy() {
  if (main == this) main = nullptr;
}

void ItemTogglerForController::ResetItem() {
  followItem = {};
  followItemLeft = {};
  followItemRight = {};
}

// Null, or an item not among those outside the grid, keeps the followed item and clears just the
// neighbours; with no item outside, everything is cleared.
void ItemTogglerForController::SetItem(Item2* item) {
  const Item2::Items outside = Item2::SortItemsByPositionSimple(Item2::RemoveItemsInGrid(Item2::allItems));
  if (outside.empty()) {
    ResetItem();
    return;
  }
  if (std::find(outside.begin(), outside.end(), item) != outside.end()) followItem = item;
  followItemLeft = {};
  followItemRight = {};
}

void ItemTogglerForController::Update() {
  if (main != this) return;
  const DigitalCursor* cursor = DigitalCursor::main;
  const GameManager* run = GameManager::main;
  const bool dragging = run && run->draggingItem;
  auto showPrompt = [](const engine::Ref<engine::Transform>& prompt, const Item2* neighbour) {
    if (!prompt) return;
    prompt->gameObject().SetActive(neighbour != nullptr);
    if (neighbour) prompt->SetPosition(neighbour->transform().position() + engine::Vector3{0.25f, 0.25f, -0.25f});
  };
  // While the prompts are hidden here, the countdown stands still and the followed item is kept.
  if (!cursor || cursor->controlStyle != DigitalCursor::ControlStyle::controller || dragging) {
    showPrompt(buttonPromptLeft, nullptr);
    showPrompt(buttonPromptRight, nullptr);
    return;
  }
  // An empty neighbour is not gone; one that lost its movement component or went into the grid is.
  auto gone = [](const engine::Ref<Item2>& neighbour) {
    return neighbour.get() == nullptr ? false : (!neighbour->itemMovement || neighbour->itemMovement->inGrid);
  };
  const bool viewingEvent = run && run->viewingEvent;
  if (gone(followItemLeft) || gone(followItemRight) || viewingEvent) ResetItem();
  if (followItemRight || viewingEvent) {
    // The countdown goes back to the full delay, so SetItem(nullptr) runs only after that long
    // with no right neighbour and no event open.
    currentTimeOut = timeOut;
  } else {
    currentTimeOut -= float(engine::Time::deltaTime());
    if (currentTimeOut < 0) SetItem(nullptr);
  }
  showPrompt(buttonPromptLeft, followItemLeft.get());
  showPrompt(buttonPromptRight, followItemRight.get());
}
