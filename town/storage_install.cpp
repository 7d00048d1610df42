/*
 * Sets up the town's storage: a manager component, a hidden screen whose parts are handed to that
 * manager, and a button that opens it through the town's button handlers. The screen's parts are
 * found by child name, so the template and this code must agree on those names.
 */
#include "town/storage_install.h"

#include "core/ui_kit.h"
#include "frontend/message_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "town/overworld_button.h"
#include "town/overworld_inventory_manager.h"

namespace town {

void InstallStorage(engine::GameObject& managers, engine::Transform& ui, Overworld_Button& handlers) {
  // Creates a message manager only when none is registered yet.
  if (!MessageManager::main) engine::GameObject::Create("Messages")->AddComponent<MessageManager>();
  auto* storage = managers.AddComponent<Overworld_InventoryManager>();
  storage->inventoryPrefab = engine::Templates::Get("Storage Panel");
  // Without the template the manager simply gets no screen; the button below is built either way.
  if (engine::GameObject* screenTemplate = engine::Templates::Get("Storage Screen")) {
    engine::GameObject* screen = engine::Instantiate(*screenTemplate, &ui);
    screen->SetActive(false);
    storage->inventoryInterface = screen;
    storage->inventoryLayoutGroup = screen->GetComponent<engine::HorizontalLayoutGroup>();
    if (engine::Transform* swaps = screen->transform().Find("SwapButtons")) {
      storage->swapButtons = &swaps->gameObject();
      if (engine::Transform* in = swaps->Find("ToStorage")) storage->swapButton1 = in->gameObject().GetComponent<engine::Button>();
      if (engine::Transform* out = swaps->Find("ToOther")) storage->swapButton2 = out->gameObject().GetComponent<engine::Button>();
    }
  }
  // The callback holds handlers by reference, so that object must outlive the button.
  ui_kit::KeyButton(ui, "Storage", "townStorage", {560, 150}, {150, 48}, [&handlers] { handlers.OpenInventory(); });
}

}  // namespace town
