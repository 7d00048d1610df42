#pragma once
// ItemSpawnMenu: the developer's window that creates any catalogue item. While one is open the
// run screen's keys stay silent (typing in its search box must not turn items or end the turn).
#include "platform/core/component.h"

class ItemSpawnMenu : public engine::Cloneable<ItemSpawnMenu> {
 public:
  /// The open menu, or none.
  static inline ItemSpawnMenu* main = nullptr;

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
