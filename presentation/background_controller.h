#pragma once
// BackgroundController: the side-view scroller of the dungeon backdrop. So far the call the run
// director makes when the level changes and the scroll of the side view's visuals; the scenery
// itself comes with the backdrop.
#include "platform/core/component.h"

class BackgroundController : public engine::Cloneable<BackgroundController> {
 public:
  /// While set, it scrolls every frame and keeps the hero in place.
  bool running = false;

  /// Re-chooses the backdrop's sprites for the current level.
  static void UpdateAllSprites() {}
  /// Moves the side view's visuals (the hero too, unless `running`) left by speed x frame time.
  void ScrollBackground(float speed);
};
