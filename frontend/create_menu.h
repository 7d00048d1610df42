#pragma once
// CreateMenu: a button's way to open a window: a copy of its template under the nearest canvas.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class GameObject;
}

class CreateMenu : public engine::Cloneable<CreateMenu> {
 public:
  engine::Ref<engine::GameObject> menuPrefab;

  void CreateMenuCommand();

 protected:
  /// Its button opens the window.
  void Awake() override;
};
