#pragma once
// SimpleClickItem: an object in a room that acts once when clicked: it heals or hurts the hero,
// teaches, pays, promises an event on a later floor, offers a free item on its altar, hands the
// hero the backpack or brings a curse. Its effects apply in list order a moment after the click.
#include <string>
#include <vector>

#include "core/custom_input_handler.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/core/coroutine.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/render/sprite.h"

class DungeonEvent;
class GameFlowManager;
class GameManager;

class SimpleClickItem : public engine::Cloneable<SimpleClickItem, CustomInputHandler>, public engine::ColliderPointerHandler {
 public:
  /// Authored by name: keep the order.
  enum class Type : int { heal = 0, xp = 1, gold = 2, createEventNextFloor = 3, freeItem = 4, getBackpack = 5, createCurse = 6 };

  struct Effect {
    Type type = Type::heal;
    int num = 0;
    /// The free item of a `freeItem` effect, set at start; forgotten once the player takes it.
    engine::Ref<engine::GameObject> assignedObject;
  };

  /// The hero's wait before the effects apply, divided by the hero animator's speed.
  static constexpr float kActionDelay = 0.4f;
  /// The hero's animator while the backpack fanfare plays.
  static constexpr float kFanfareAnimatorSpeed = 0.08f;

  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  bool isOpen = false;
  engine::SpritePtr animationSpriteOverride;
  std::vector<Effect> effects;
  engine::Ref<DungeonEvent> dungeonEvent;
  /// What `createEventNextFloor` plants.
  DungeonSpawner::DungeonProperty dungeonProperty;

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnColliderClicked() override;
  /// Acts once: ignored while the hero travels, when already clicked or when the event is done.
  void Click();
  /// Hands the untaken free items to the event, to wait in the room for the next visit.
  void StoreItems();

 protected:
  void Start() override;

 private:
  [[nodiscard]] bool HasEffect(Type type) const;
  /// The free item of the altar: the one kept from an earlier visit, else a new legendary.
  void PlaceFreeItem(Effect& effect, std::vector<engine::GameObject*>& kept);
  engine::Coroutine TakeAction();
  void Apply(const Effect& effect);
};
