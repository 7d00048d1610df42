#pragma once
// SpecialItem: base of the scripted item behaviours found on an item's object and its children:
// when its trigger fires, the effect queue runs the script once for each of its targets. The
// base also gives every script three hooks used while its item is handled and shown: a veto on
// a drop position, highlights drawn while the item is handled, and the card line.
#include <memory>
#include <string>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

class Enemy;
class GameFlowManager;
class GameManager;
class Player;
class Status;

class SpecialItem : public engine::Cloneable<SpecialItem> {
 public:
  SpecialItem() = default;
  /// A copy owns its trigger.
  SpecialItem(const SpecialItem& other);

  /// When the script answers.
  std::shared_ptr<Item2::Trigger> trigger;
  /// Whom the script acts on (see GetTargets).
  Item2::Effect::Target target = Item2::Effect::Target::unspecified;
  /// The card line's key, with "/x" replaced by `value`; empty: no line.
  std::string description;
  // Found when the script starts.
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<GameManager> gameManager;
  engine::Ref<Player> player;
  float value = 0;
  engine::Ref<Item2> item;
  engine::Ref<ItemMovement> itemMovement;

  /// The key of the card line; the base answers `description`.
  [[nodiscard]] virtual std::string GetDescription() { return description; }
  /// The script's effect for the effect queue: UseSpecialEffect for each target, at once; then it
  /// clears the flow manager's isWaitingForItemRoutine.
  virtual engine::Coroutine ApplySpecialEffect(std::vector<Enemy*>& effectedEnemies);
  /// The script proper, once per target; the base only says it was not overridden.
  virtual void UseSpecialEffect(Status& stat);
  /// The script's own highlights; the base shows none.
  virtual void ShowHighlights() {}
  /// Whether the item may be dropped with its origin at `endPosition`; the base always agrees.
  [[nodiscard]] virtual bool ConsiderPlacement(engine::Vector2 endPosition) {
    (void)endPosition;
    return true;
  }
  /// The hero for `unspecified` and `player`, the targeted living enemy for `enemy`, every living
  /// enemy for `allEnemies`; nobody otherwise.
  [[nodiscard]] std::vector<Status*> GetTargets() const;

 protected:
  /// Finds the script's own item (on its object, else the nearest one above it) and the run's
  /// managers.
  void Start() override;
};
