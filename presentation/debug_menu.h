#pragma once
// DebugMenu: the developer panel for testing runs and mods. It acts only while mod debugging is
// on, and in development mode. So far its shortcuts: Ctrl+S opens the item spawn menu under the
// primary canvas, or closes the open one; Ctrl+M opens the mod screen.
#include "platform/core/component.h"

class DebugMenu : public engine::Cloneable<DebugMenu> {
 public:
  /// Where the spawn menu opens, under the primary canvas.
  static constexpr engine::Vector3 kSpawnMenuPosition{0, -450, 0};

  /// The item spawn menu's template.
  engine::Ref<engine::GameObject> itemSpawnBox;
  /// The panel is shown.
  bool visible = false;
  /// Show or hide the panel in the next frame.
  bool toggleUI = false;

  /// Creates the item spawn menu as the primary canvas's last child.
  void OpenSpawnItemUI();

 protected:
  void Update() override;
};
