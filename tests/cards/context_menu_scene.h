#pragma once
// The headless backpack with the item menu's pieces: an event system and a canvas tagged
// "SecondaryCanvas" facing the 64-pixels-per-unit camera, so a world point (x, y) is the screen
// pixel (640 + 64x, 360 + 64y). The menu has no window template here, so opening it sets its
// state and selection only; the backpack is locked, so a press on an item does not pick it up.
#include <memory>
#include <string>
#include <vector>

#include "backpack/backpack_scene.h"
#include "cards/context_menu.h"
#include "cards/context_menu_button.h"
#include "cards/context_menu_button_and_cost.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_input_module.h"

namespace cards_test {

using engine::Vector2;
using Command = ContextMenuButton::Type;
using Option = ContextMenuButton::ContextMenuButtonAndCost;
using MenuState = ContextMenuManager::State;
using BattlePhase = GameFlowManager::BattlePhase;

class ContextMenuScene : public backpack_test::BackpackScene {
 protected:
  /// The commands the item's menu offers now, in their order.
  static std::vector<Command> Offered(Item2& item) {
    std::vector<Command> offered;
    for (const auto& option : ContextMenu::OptionsFor(item)) {
      if (ContextMenu::Offers(*option, item)) offered.push_back(option->type);
    }
    return offered;
  }

  static void AddOption(Item2& item, Command type) {
    item.contextMenuOptions.push_back(std::make_shared<Option>());
    item.contextMenuOptions.back()->type = type;
  }

  ContextMenuScene() {
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::UiInputModule>();
    events->AddComponent<engine::EventSystem>();
    engine::GameObject* canvasObject = engine::GameObject::Create("SecondaryCanvas");
    canvasObject->tag = "SecondaryCanvas";
    canvasObject->AddComponent<engine::RectTransform>();
    canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    canvas->FitToScreen();
    engine.RunFrames(1);  // the run director starts, opening the backpack, before the phase is set
    run->inventoryPhase = GameManager::InventoryPhase::locked;
  }

  /// A button of the interface covering the world point.
  engine::GameObject* ButtonOver(Vector2 world) {
    engine::GameObject* go = engine::GameObject::Create("Button", &canvas->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({64, 64});
    rect->SetAnchoredPosition(world * 64);
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    return go;
  }

  static std::shared_ptr<Item2::Cost> MakeCost(Item2::Cost::Type type, int value) {
    auto cost = std::make_shared<Item2::Cost>();
    cost->type = type;
    cost->baseValue = cost->currentValue = value;
    return cost;
  }

  engine::Canvas* canvas = nullptr;
};

}  // namespace cards_test
