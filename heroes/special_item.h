#pragma once
// SpecialItem: base of the scripted item behaviours found on an item's object and its children.
// So far the fields other parts read; the scripts themselves come with the heroes.
#include <memory>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

class Enemy;

class SpecialItem : public engine::Cloneable<SpecialItem> {
 public:
  SpecialItem() = default;
  /// A copy owns its trigger.
  SpecialItem(const SpecialItem& other);
  /// When the script answers.
  std::shared_ptr<Item2::Trigger> trigger;
  engine::Ref<Item2> item;
  engine::Ref<ItemMovement> itemMovement;

  /// The script's effect for the effect queue; clears the flow manager's isWaitingForItemRoutine
  /// when it ends. The base does nothing.
  virtual engine::Coroutine ApplySpecialEffect(std::vector<Enemy*>& effectedEnemies);
  /// The script's own highlights; the base shows none.
  virtual void ShowHighlights() {}
  /// Whether the script accepts being placed at the position; the base always does.
  [[nodiscard]] virtual bool ConsiderPlacement(engine::Vector2 position) {
    (void)position;
    return true;
  }

 protected:
  /// Finds the script's own item: on its object, else the nearest one above it.
  void Start() override;
};
