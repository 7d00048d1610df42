#pragma once
// ContextMenuManager: the item menu of a phone-first game. Lifting a finger from an item that
// has not slid more than 10 pixels (or a right click) opens a small window of buttons beside
// it, titled with the item's name; the buttons use, view or otherwise command the item. The
// rest of the game asks the manager's state before it lets the player press, drag or rotate.
//
// The touch handling and the opening live in context_menu_manager.cpp, the commands the buttons
// carry out in context_menu_commands.cpp; the window is ContextMenu, one button ContextMenuButton.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/context_menu_button.h"
#include "items/item2.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"

namespace engine {
class GraphicRaycaster;
class TextLabel;
}  // namespace engine
class ContextMenu;
class ContextMissonMenu;
class ItemMovement;
class Missions;
class ScrollCard;
class Store;

class ContextMenuManager : public engine::Cloneable<ContextMenuManager> {
 public:
  enum class State : int { noMenu, menuOpen, menuClosing, viewingCard };

  /// The scene's one manager, set when it wakes and cleared when it is destroyed.
  static inline ContextMenuManager* main = nullptr;

  /// A scrollable card was opened here; the card viewer reads and clears it.
  bool isOpenScrollCard = false;
  /// The current touch has slid more than 10 pixels since it began.
  bool isMoveTouch = false;
  /// A menu button was pressed; while set, opening a menu opens no preview card as well.
  bool isContextMenuButtonClick = false;
  /// The carving pile view of the deck hero is shown (set by that view).
  bool isVuziInCarving = false;
  State currentState = State::noMenu;
  /// A prompt asking to confirm a pick, shown while the decline label stands beside it.
  engine::Ref<engine::GameObject> sureToChoose;
  /// The label compared with the decline text ("gm22").
  engine::Ref<engine::TextLabel> neverMind;
  /// Templates of the menu window, the mission menu, the simple and the mission card, the
  /// scrollable card viewer, the research viewer and one research row.
  engine::Ref<engine::GameObject> contextMenuPrefab;
  engine::Ref<engine::GameObject> contextMissonMenuPrefab;
  engine::Ref<engine::GameObject> cardPrefabSimple;
  engine::Ref<engine::GameObject> simpleCardMission;
  engine::Ref<engine::GameObject> scrollCardPrefab;
  engine::Ref<engine::GameObject> scrollCardUnlockBarsPrefab;
  engine::Ref<engine::GameObject> unlockBarPrefab;
  /// The picture of a potion that several were mixed into.
  engine::SpritePtr mixedPotionSprite;
  /// The open menu window and the open mission menu, or none.
  engine::Ref<ContextMenu> contextMenu;
  engine::Ref<ContextMissonMenu> contextMissionMenu;
  /// What the open menu is about.
  engine::Ref<Item2> selectedItem;
  engine::Ref<ItemMovement> selectedItemMovement;
  std::shared_ptr<Missions> selectMission;
  /// The object the menu was opened from; the menu closes when it is gone or inactive.
  engine::Ref<engine::GameObject> parentObject;
  /// The card shown in the card viewer.
  engine::Ref<engine::GameObject> previewCard;
  /// True while no repeated use runs.
  bool exit = true;
  /// Seconds spent without a menu or a card view since the last one opened; presses on items
  /// wait for a tenth of a second of it, so the touch that closed a menu presses nothing.
  float timeWithoutMenu = 1;
  /// Where the current touch began, in screen pixels.
  engine::Vector2 touchStartPos;
  /// The store found while the carving pile is shown.
  engine::Ref<Store> vuziStore;
  /// The scene's interface ray casters, the highest canvas first.
  std::vector<engine::Ref<engine::GraphicRaycaster>> graphicRaycasters;
  /// The item lies in the right third of the screen.
  bool cradShowRight = false;
  /// Horizontal offset handed to card placement; a card opened beside an item tile moves it.
  int deltaX = 0;

  /// Closes everything the menu stands for; the selected movement stays for the card code.
  void ClearState();
  /// Item presses count only with no menu, and not in the tenth of a second after one closed.
  [[nodiscard]] bool CanInteractOutsideMenu() const { return currentState == State::noMenu && timeWithoutMenu >= 0.1f; }
  /// An item with a card is under the pointer and its card has been viewed a moment.
  [[nodiscard]] bool IsViewingCard() const;
  /// The item under the pointer, or none: the rotate handle keeps the selected item, an enemy
  /// hides what lies beneath it.
  [[nodiscard]] static Item2* GetItem();
  /// The desktop's secondary button: the menu of the item under the pointer, else a quarter turn.
  void RightClick();
  /// Opens the menu of the item under the pointer.
  void RightClick_Point();
  void debug() { RightClick_Point(); }
  /// Opens the menu for `item`, opened from `parent`.
  void ReceiveItem(Item2* item, engine::GameObject* parent);
  /// Opens the small menu of a mission entry.
  void OpenMisssonContextMenu(const std::shared_ptr<Missions>& mission, engine::Transform* transform);
  /// The item's detail card in the card viewer, centred or beside an item tile; an item with
  /// several forms shows its other forms.
  void OpenCard(Item2* item, bool isCenter);
  /// The research that unlocks the item, as rows in the research viewer; nothing when none does.
  void OpenResearch(Item2* item);
  /// The mission's card in the card viewer.
  void OpenMissonCard(const std::shared_ptr<Missions>& selectedMisson);
  /// The simple card of the run: its mode's line, else its mission's card.
  void OpenCardSimple();
  /// Refills the interface ray casters, the highest canvas first.
  void FindGraphicsRaycaster();

  /// Carries out a menu command for the selected item; `costs` travel with a command that pays
  /// them itself.
  void Command(ContextMenuButton::Type type, Item2::CostList& costs, Item2::PlayerAnimation playerAnimation);
  /// Why the command would refuse the item now: the key of its pop-up, "" for a refusal
  /// without one, none when it may go ahead. Asked before the press pays anything.
  [[nodiscard]] static std::optional<std::string> CommandRefusal(ContextMenuButton::Type type, Item2& item);
  static void ShowCommandRefusal(const std::string& key);
  /// Uses the item again and again until it starts nothing or the player stops it.
  engine::Coroutine UseItemAsMuchAsPossible(engine::Ref<Item2> item);
  /// Takes a fresh copy off the grid a moment after it was made, and puts the loose items away.
  engine::Coroutine SpawnInSeconds(engine::Ref<engine::GameObject> copy);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void HandleTouches();
  void DestroyMenuWindow();
  /// Places the new window beside the backpack's rotate buttons, or at a fixed spot.
  void PlaceMenuWindow(engine::GameObject& window) const;
  /// A card viewer from the template at that place, or none without one.
  ScrollCard* OpenViewer(engine::Vector3 at);
  /// The end-of-frame checks of the mission menu and the pick prompt.
  void UpdateMissionMenu();
  void UpdatePickPrompt();
  /// Starts a menu or a card view: presses wait again once it is gone.
  void Opened(State state) {
    currentState = state;
    timeWithoutMenu = 0;
  }
  /// The current touch began over a button (which may hide itself when pressed).
  bool touchBeganOverButton_ = false;
};
