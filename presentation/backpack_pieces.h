#pragma once
// Small behaviours of the backpack's pieces: a scale eased towards its target, Zodo's backpack
// raised for his carving strip, a sprite kept on one sorting order, and the pouch window that a
// press on its close sprite shuts.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class SpriteRenderer;
}
class ItemPouchMaster;

class InventoryScaler : public engine::Cloneable<InventoryScaler> {
 public:
  engine::Vector3 intendedScale = engine::Vector3::one();
  /// Scale units per second.
  float speed = 0.25f;

 protected:
  void Update() override;
};

class InventoryPosition : public engine::Cloneable<InventoryPosition> {
 public:
  static constexpr engine::Vector3 kZodoPosition{0, 3.2f, 0};

 protected:
  void Start() override;
};

class KeepOnLayer : public engine::Cloneable<KeepOnLayer> {
 public:
  int layer = 0;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

 protected:
  void Update() override;
};

class PouchCloseClick : public engine::Cloneable<PouchCloseClick> {
 public:
  /// The pouch window, found among its parents on the first press.
  engine::Ref<ItemPouchMaster> itemPouchMaster;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

 protected:
  void Update() override;
};
