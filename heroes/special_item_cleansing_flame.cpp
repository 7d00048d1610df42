/*
 * Collects the grid squares under the item at each use. The same list then feeds the red outlines
 * and the refusal of drops, so both follow from what UseSpecialEffect has recorded.
 */
#include "heroes/special_item_cleansing_flame.h"

#include <algorithm>

#include "backpack/item_movement.h"
#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"

void SpecialItemCleansingFlame::UseSpecialEffect(Status&) {
  if (!item) return;
  for (engine::GameObject* square : item->FindGridSpaces()) tilesUsed.emplace_back(square);
}

void SpecialItemCleansingFlame::ShowHighlights() {
  if (!itemMovement || tilesUsed.empty()) return;
  std::vector<engine::Vector2> local;
  for (const engine::Ref<engine::GameObject>& square : tilesUsed) {
    if (!square) continue;
    // Squares are stored as objects and converted to the item's local space on each call, because
    // the result changes as the item moves.
    const engine::Vector3 at = itemMovement->transform().InverseTransformPoint(square->transform().position());
    local.push_back({at.x, at.y});
  }
  itemMovement->CreateHighlight({1, 0, 0, 1}, &local);
}

bool SpecialItemCleansingFlame::ConsiderPlacement(engine::Vector2 endPosition) {
  if (!itemMovement) return true;
  ItemMovement::Objects grids, items;
  itemMovement->TestAtPosition(endPosition, grids, items, 1, false, true);
  // One remembered square is enough to refuse: a drop over four squares fails even if three of
  // them are new.
  const bool usedBefore = std::ranges::any_of(grids, [this](const engine::GameObject* square) {
    return std::ranges::any_of(tilesUsed, [square](const auto& used) { return used.get() == square; });
  });
  if (!usedBefore) return true;
  if (PopUpManager::main) {
    PopUpManager::main->CreatePopUp(LangaugeManager::main ? LangaugeManager::main->GetTextByKey("Meditation Idol1")
                                                          : "Meditation Idol1");
  }
  return false;
}
