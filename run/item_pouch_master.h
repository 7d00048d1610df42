#pragma once
// ItemPouchMaster: the window of an open pouch, on the pouch's contents grid. It keeps the list
// of open windows, works out its area every frame, tells its pouch whether the cursor is over
// it, answers whether an open window covers a point (items behind it take no cursor then) and
// closes the pouch from its close control.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class GridSquare;
class ItemPouch;
namespace engine {
class SpriteRenderer;
}

class ItemPouchMaster : public engine::Cloneable<ItemPouchMaster> {
 public:
  /// The share of the background's width and height that the window's area covers.
  static constexpr float kAreaShare = 0.9f;
  /// The area's depth: deep enough to hold the plane z = 0 wherever the window stands.
  static constexpr float kAreaDepth = 1000;

  /// The enabled windows. Others read it too (a conversation text hides while one is open).
  static inline std::vector<engine::Ref<ItemPouchMaster>> itemPouchMasters;

  /// Disabled until the pouch's open animation ends.
  std::vector<engine::Ref<GridSquare>> gridSquares;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// The window's area, as of the last frame.
  engine::Bounds bounds;
  engine::Ref<ItemPouch> itemPouch;

  /// Whether some open window's area holds the position; `zPosition` is the nearest such
  /// window's z (999 when none). Windows destroyed meanwhile leave the list.
  [[nodiscard]] static bool IsBlocked(engine::Vector2 position, float& zPosition);
  /// Whether this window's area holds the position.
  [[nodiscard]] bool IsBlocked(engine::Vector2 position) const noexcept;
  /// Where the player points, in the world: the pad's cursor, else the first touch, else the mouse.
  [[nodiscard]] static engine::Vector2 PointerPosition();
  void SetPouch(ItemPouch* pouch);
  /// The window's close control.
  void OnCloseBtnClick();

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  /// `bounds` from the background as it stands now.
  void UpdateBounds();
};
