#pragma once
// ContextMenuManager: the long-press item menu. So far the state and selection the item input
// reads and writes; the menu's buttons and commands come with the item menu.
#include "platform/core/component.h"
#include "platform/core/time.h"

class Item2;
class ItemMovement;

class ContextMenuManager : public engine::Cloneable<ContextMenuManager> {
 public:
  enum class State : int { noMenu, menuOpen, menuClosing, viewingCard };

  static inline ContextMenuManager* main = nullptr;

  State currentState = State::noMenu;
  engine::Ref<Item2> selectedItem;
  engine::Ref<ItemMovement> selectedItemMovement;
  /// When the menu last closed (game time); item input waits 0.1 s after it.
  float timeClosed = -1;

  void ClearState() {
    if (currentState != State::noMenu) timeClosed = engine::Time::time();
    currentState = State::noMenu;
    selectedItem = {};
  }
  [[nodiscard]] bool CanInteractOutsideMenu() const {
    return currentState == State::noMenu && (timeClosed < 0 || engine::Time::time() - timeClosed >= 0.1f);
  }
  /// The item under the cursor, or none.
  [[nodiscard]] static Item2* GetItem();
  /// Opens the menu for the selected item.
  void debug() {
    if (currentState == State::noMenu && selectedItem) currentState = State::menuOpen;
  }

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
