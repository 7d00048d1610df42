#pragma once
// ItemPouchMaster: the window of an open pouch, on the pouch's contents grid. It tells its pouch
// every frame whether the cursor is inside it, shows the pouch's background and answers whether
// an open window covers a point (items behind it take no cursor then).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class GridSquare;
class ItemPouch;

class ItemPouchMaster : public engine::Cloneable<ItemPouchMaster> {
 public:
  /// The share of the window's size in which the cursor counts as inside.
  static constexpr float kHoverShare = 0.9f;

  /// Disabled until the pouch's open animation ends.
  std::vector<engine::Ref<GridSquare>> gridSquares;
  engine::Ref<ItemPouch> itemPouch;
  /// The window's world rectangle, as of the last frame.
  engine::Rect bounds;

  /// Some open window's bounds contain the position; `zPosition` is the nearest such window's
  /// z (999 when none).
  [[nodiscard]] static bool IsBlocked(engine::Vector2 position, float& zPosition);
  /// Where the player points, in the world: the pad's cursor, else the first touch, else the mouse.
  [[nodiscard]] static engine::Vector2 PointerPosition();
  /// The window's close button.
  void CloseButton();

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  [[nodiscard]] engine::Rect SpriteRect(float share) const;
  /// Enabled windows only: a closed pouch's window is inactive.
  static std::vector<ItemPouchMaster*> openWindows_;
};
