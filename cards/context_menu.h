#pragma once
// ContextMenu: the item menu's window, one at a time. When it starts it lists the options of
// the selected item, keeps those the situation allows, makes one button each and fades in once
// its layout has settled; its hit area follows its rectangle so that presses on it stay on it.
#include <memory>
#include <vector>

#include "cards/context_menu_button_and_cost.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class BoxCollider2D;
class CanvasGroup;
class RectTransform;
class TextLabel;
}  // namespace engine
class ItemMovement;

class ContextMenu : public engine::Cloneable<ContextMenu> {
 public:
  using Option = ContextMenuButton::ContextMenuButtonAndCost;
  using Options = std::vector<std::shared_ptr<Option>>;

  /// The hit area, found on first use.
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  engine::Ref<engine::TextLabel> titleText;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  /// The button template, and the parent of the buttons.
  engine::Ref<engine::GameObject> contextMenuButtonPrefab;
  engine::Ref<engine::Transform> buttonTransform;

  /// What the item could offer: view, use, use repeatedly and sell, research in story mode, a
  /// key's unlock, then the item's own options in order.
  [[nodiscard]] static Options OptionsFor(Item2& item);
  /// Whether the option is offered for `item` now.
  [[nodiscard]] static bool Offers(const Option& option, Item2& item);
  /// One button per option that is offered, in list order.
  void CreateButtons(const Options& contextMenuButtons);

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  /// Shows the backpack's rotate buttons a loose item may use while the menu is open.
  static void ShowRotateButtons(const ItemMovement& movement);
  static void HideRotateButtons();
  engine::Coroutine Reveal();
};
