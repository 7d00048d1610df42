#include "cards/context_menu_manager.h"

#include <algorithm>
#include <optional>

#include "backpack/item_movement.h"
#include "cards/card_manager.h"
#include "cards/context_menu.h"
#include "cards/context_misson_menu.h"
#include "cards/card.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/combat_calls.h"
#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "dungeon/store.h"
#include "heroes/debug_item_manager.h"
#include "heroes/ui_carving_indicator.h"
#include "heroes/zodo.h"
#include "core/singleton.h"
#include "frontend/replacement_text.h"
#include "frontend/scroll_card.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/camera.h"
#include "platform/system/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"
#include "run/item_switcher.h"
#include "run/missions.h"
#include "run/run_type_manager.h"
#include "run/run_type_selector.h"
#include "town/research_unlock_bar.h"

using State = ContextMenuManager::State;

namespace {

/// Pixels a finger may slide and still open the menu when lifted.
constexpr float kSlideThatCancels = 10;

/// The canvas of the object tagged "SecondaryCanvas", where menus and detail cards go.
engine::Transform* SecondaryCanvas() {
  engine::GameObject* secondary = engine::GameObject::FindWithTag("SecondaryCanvas");
  if (!secondary) return nullptr;
  engine::Canvas* canvas = secondary->GetComponentInChildren<engine::Canvas>();
  return canvas ? &canvas->transform() : &secondary->transform();
}

/// The raw pointer in world units, or none without a camera.
std::optional<engine::Vector2> PointerInWorld() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  const engine::Vector2 mouse = engine::Input::mousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
  return engine::Vector2{world.x, world.y};
}

/// Where the player points, in world units: the cursor, or the raw pointer while an event
/// takes the cursor away.
engine::Vector2 PointedAt() {
  const GameManager* run = GameManager::main;
  if (run && run->isEventCantPoint) {
    if (const auto pointer = PointerInWorld()) return *pointer;
  }
  return DigitalCursor::main ? DigitalCursor::main->currentPosition : engine::Vector2{};
}

/// The screen pixel the cursor object stands on.
engine::Vector2 CursorOnScreen() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera || !DigitalCursor::main) return engine::Input::mousePosition();
  const engine::Vector3 at = camera->WorldToScreenPoint(DigitalCursor::main->transform().position());
  return {at.x, at.y};
}

/// The interface elements under a screen point, topmost first.
std::vector<engine::RaycastResult> InterfaceAt(engine::Vector2 screenPoint) {
  std::vector<engine::RaycastResult> hits;
  const engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return hits;
  engine::PointerEventData pointer;
  pointer.position = screenPoint;
  events->RaycastAll(pointer, hits);
  return hits;
}

/// One of the elements belongs to the mission menu.
bool OnMissionMenu(const std::vector<engine::RaycastResult>& hits) {
  return std::any_of(hits.begin(), hits.end(), [](const engine::RaycastResult& hit) {
    return hit.gameObject && hit.gameObject->CompareTag("MissonCollider");
  });
}

bool ItemAtlasOpen() { return GameManager::main && GameManager::main->isItemAtlasOpen; }

/// Whether the run shows something that keeps item menus closed.
bool MenusBarred(const GameManager* run) {
  return !run || run->isItemAtlasOpen || (Singleton::Instance && Singleton::Instance->showingOptions) || run->isTutorial;
}

}  // namespace

// ---- life cycle ----

void ContextMenuManager::Awake() {
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
  exit = true;
}

void ContextMenuManager::OnDestroy() {
  if (main == this) main = nullptr;
}

// ---- state ----

void ContextMenuManager::ClearState() {
  if (GameManager::main) GameManager::main->viewingEvent = false;
  currentState = State::noMenu;
  selectedItem = {};
  parentObject = {};
  DestroyMenuWindow();
}

void ContextMenuManager::DestroyMenuWindow() {
  if (contextMenu) engine::Destroy(&contextMenu->gameObject());
  contextMenu = {};
}

bool ContextMenuManager::IsViewingCard() const {
  const Item2* item = GetItem();
  const ItemMovement* movement = item ? item->itemMovement.get() : nullptr;
  return movement && movement->timeViewingCard > 0.1f;
}

void ContextMenuManager::FindGraphicsRaycaster() {
  std::vector<engine::GraphicRaycaster*> found = engine::FindObjectsOfType<engine::GraphicRaycaster>();
  std::stable_sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return a->sortingOrder() < b->sortingOrder(); });
  graphicRaycasters.assign(found.rbegin(), found.rend());
}

Item2* ContextMenuManager::GetItem() {
  if (!DigitalCursor::main) return nullptr;
  // An item tile of a pile view or a choice list stands for its item.
  Item2* candidate = nullptr;
  if (main) {
    if (main->graphicRaycasters.empty()) main->FindGraphicsRaycaster();
    engine::PointerEventData pointer;
    pointer.position = main->isVuziInCarving ? engine::Input::mousePosition() : CursorOnScreen();
    for (const auto& caster : main->graphicRaycasters) {
      if (!caster) continue;
      std::vector<engine::RaycastResult> hits;
      caster->Raycast(pointer, hits);
      for (const engine::RaycastResult& hit : hits) {
        const auto* tile = hit.gameObject ? hit.gameObject->GetComponentInParent<UICarvingIndicator>() : nullptr;
        if (!tile) continue;
        candidate = tile->GetItem();
        if (candidate) return candidate;
      }
    }
  }
  // The rotate handle belongs to the item the menu is open for.
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(DigitalCursor::main->currentPosition)) {
    if (hit->gameObject().name == "Rotate") {
      candidate = main ? main->selectedItem.get() : nullptr;
      break;
    }
  }
  engine::Collider2D* top = engine::ColliderPointerInput::TopmostAt(PointedAt());
  if (!top || top->gameObject().GetComponentInParent<Enemy>()) return candidate;
  Item2* item = top->gameObject().GetComponentInParent<Item2>();
  return item ? item : candidate;
}

// ---- the end of every frame ----

void ContextMenuManager::LateUpdate() {
  // Counts only time without a menu or card view, however the state was reached.
  timeWithoutMenu = currentState == State::noMenu ? timeWithoutMenu + engine::Time::deltaTime() : 0;
  // The desktop's secondary button stands for a lifted finger; it points where the mouse is.
  if (engine::Input::GetMouseButtonDown(1) && DigitalCursor::main) {
    if (const auto pointer = PointerInWorld()) DigitalCursor::main->currentPosition = *pointer;
    RightClick();
  }
  if (!selectedItem || selectedItem->destroyed || !parentObject || !parentObject->activeInHierarchy()) ClearState();
  if (currentState == State::viewingCard) return;
  HandleTouches();
  UpdatePickPrompt();
  UpdateMissionMenu();
}

void ContextMenuManager::UpdatePickPrompt() {
  if (neverMind && sureToChoose && (!neverMind->gameObject().activeInHierarchy() || !selectedItemMovement)) {
    sureToChoose->SetActive(false);
  }
}

void ContextMenuManager::UpdateMissionMenu() {
  // A press on the interface away from the mission menu lets the mission go.
  if (selectMission && contextMissionMenu && engine::Input::GetMouseButtonDown(0)) {
    const std::vector<engine::RaycastResult> hits = InterfaceAt(engine::Input::mousePosition());
    if (!hits.empty() && !OnMissionMenu(hits)) selectMission = {};
  }
  if (!selectMission && contextMissionMenu) {
    engine::Destroy(&contextMissionMenu->gameObject());
    contextMissionMenu = {};
  }
}

void ContextMenuManager::HandleTouches() {
  const engine::InputSystem& input = engine::Input::system();
  if (input.touchCount() == 0) return;
  const engine::Touch& touch = input.GetTouch(0);
  const bool began = touch.phase == engine::TouchPhase::Began;
  if (began) {
    touchStartPos = touch.position;
    touchBeganOverButton_ = DigitalCursor::isOverButton(touch.position);
    if (currentState == State::noMenu && !GetItem()) {
      ItemMovement::RemoveAllCards();
      ItemMovement::RemoveAllHighlights();
    }
    isMoveTouch = false;
  }

  if (currentState == State::menuClosing) {
    ItemMovement::RemoveAllCards();
    ItemMovement::RemoveAllHighlights();
    DestroyMenuWindow();
    currentState = State::noMenu;
    selectedItem = {};
    selectMission = {};
    selectedItemMovement = {};
  } else if (currentState == State::menuOpen && began) {
    // A new touch elsewhere closes the menu on the next frame that has a touch; a press on the
    // menu's own buttons leaves it, as does a press on the item it is open for.
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events && !events->currentSelectedGameObject() && GetItem() != selectedItem.get() &&
        !OnMissionMenu(InterfaceAt(touch.position))) {
      currentState = State::menuClosing;
    }
  }

  // A touch that pressed a button is no lift from an item, even when the button went away; the
  // carving pile's tiles are buttons themselves.
  if (touch.phase == engine::TouchPhase::Ended &&
      (isVuziInCarving || (!touchBeganOverButton_ && !DigitalCursor::isOverButton(touch.position)))) {
    RightClick_Point();
  }
  if (touch.phase == engine::TouchPhase::Moved && (touch.position - touchStartPos).magnitude() > kSlideThatCancels) {
    isMoveTouch = true;
    ClearState();
  }
  if (input.touchCount() > 1 && input.GetTouch(1).phase == engine::TouchPhase::Began) GameManager::RotateAll(90);
  // A slide cancels the menu even in the frame of the lift, and takes away what hovering over
  // an item showed; a held item keeps the highlights its drag draws.
  const GameManager* run = GameManager::main;
  if (isMoveTouch || (run && run->isItemAtlasOpen)) {
    ClearState();
    if (Item2* item = GetItem(); item && item->itemMovement && !(run && run->draggingItem)) {
      item->itemMovement->RemoveCard();
      ItemMovement::RemoveAllHighlights();
    }
  }
}

// ---- opening ----

void ContextMenuManager::RightClick_Point() {
  if (MenusBarred(GameManager::main)) return;
  if (currentState == State::menuClosing || currentState == State::viewingCard) return;
  if (Item2* item = GetItem()) ReceiveItem(item, &item->gameObject());
}

void ContextMenuManager::RightClick() {
  engine::Debug::Log("右键点击");
  const GameManager* run = GameManager::main;
  if (MenusBarred(run) || run->isItemStats) return;
  if (currentState == State::menuClosing || currentState == State::viewingCard) return;
  Item2* item = GetItem();
  if (item && !run->draggingItem) {
    ReceiveItem(item, &item->gameObject());
  } else if (!DigitalCursor::main || DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) {
    GameManager::RotateAll(90);
  }
}

void ContextMenuManager::ReceiveItem(Item2* item, engine::GameObject* parent) {
  DestroyMenuWindow();
  GameManager* run = GameManager::main;
  if (!item || ItemAtlasOpen()) return;
  selectedItem = item;
  selectedItemMovement = item->itemMovement ? item->itemMovement.get() : item->GetComponent<ItemMovement>();
  selectMission = {};
  // While the player may decline a pick, choosing an item asks for a second press.
  if (run && neverMind && sureToChoose && neverMind->text() == combat::GetTextByKey("gm22") &&
      neverMind->gameObject().activeInHierarchy() && selectedItemMovement) {
    sureToChoose->SetActive(true);
  }
  parentObject = parent;

  if (contextMenuPrefab) {
    const engine::Vector3 at = DigitalCursor::main ? DigitalCursor::main->transform().position() : engine::Vector3{};
    engine::GameObject* window = engine::Instantiate(*contextMenuPrefab, at, 0, SecondaryCanvas());
    contextMenu = window->GetComponent<ContextMenu>();
  }
  ItemMovement* movement = selectedItemMovement.get();
  if (!isVuziInCarving && !isContextMenuButtonClick && movement && !movement->inGrid) movement->OpenCard(false);
  const engine::Camera* camera = engine::Camera::main();
  const float screenX = camera ? camera->WorldToScreenPoint(item->transform().position()).x : 0;
  cradShowRight = screenX > float((2 * engine::Screen::width()) / 3);
  if (contextMenu) PlaceMenuWindow(contextMenu->gameObject());

  Opened(State::menuOpen);
  if (contextMenu && contextMenu->titleText) ReplacementText::Show(contextMenu->titleText->gameObject(), item->displayName);
  if (movement && movement->inGrid) movement->CreateHighlight({0, 1, 1, 1});

  if (!isVuziInCarving) return;
  // In the carving pile a menu stands only where a carving can go somewhere; elsewhere the tile
  // shows the carving's card.
  if (!vuziStore) vuziStore = engine::FindObjectOfType<Store>();
  const bool removable = Zodo::main && Zodo::main->removeHere && Zodo::main->removeHere->activeInHierarchy();
  if (removable || vuziStore) return;
  if (contextMenu) contextMenu->gameObject().SetActive(false);
  if (!run || run->inventoryPhase != GameManager::InventoryPhase::choose) OpenCard(selectedItem.get(), true);
}

void ContextMenuManager::OpenMisssonContextMenu(const std::shared_ptr<Missions>& mission, engine::Transform* transform) {
  (void)transform;
  if (contextMissionMenu) engine::Destroy(&contextMissionMenu->gameObject());
  contextMissionMenu = {};
  DestroyMenuWindow();
  if (!mission || ItemAtlasOpen()) return;
  selectMission = mission;
  Opened(State::menuOpen);
  if (!contextMissonMenuPrefab) return;
  const engine::Vector3 at = DigitalCursor::main ? DigitalCursor::main->transform().position() : engine::Vector3{};
  engine::GameObject* window = engine::Instantiate(*contextMissonMenuPrefab, at, 0, SecondaryCanvas());
  if (auto* rect = window->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({350, 350});
  contextMissionMenu = window->GetComponent<ContextMissonMenu>();
  if (contextMissionMenu) contextMissionMenu->UpdatePanel(mission);
}

void ContextMenuManager::PlaceMenuWindow(engine::GameObject& window) const {
  const GameManager* run = GameManager::main;
  const bool inBattle =
      GameFlowManager::main && GameFlowManager::main->battlePhase != GameFlowManager::BattlePhase::outOfBattle;
  // Beside the left rotate button, or on the right for an item in the right third out of battle.
  const engine::GameObject* beside = nullptr;
  engine::Vector3 offset{140, 400, 0};
  if (run && run->rotateButton && !cradShowRight) {
    beside = run->rotateButton.get();
  } else if (run && run->rightRotateButton && cradShowRight) {
    if (inBattle) {
      beside = run->rotateButton.get();
    } else {
      beside = run->rightRotateButton.get();
      offset = {-140, 400, 0};
    }
  }
  if (beside) {
    // The buttons stand on a canvas of their own: their place is taken in the window's units.
    const engine::Transform* space = window.transform().parent();
    const engine::Vector3 button = beside->transform().position();
    window.transform().SetLocalPosition((space ? space->InverseTransformPoint(button) : button) + offset);
  } else if (auto* rect = window.GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition({350, 350});
  }
}

// ---- the card views ----

ScrollCard* ContextMenuManager::OpenViewer(engine::Vector3 at) {
  // Without a viewer nothing could close the card again.
  if (!scrollCardPrefab) {
    engine::Debug::LogWarning("The item menu has no card viewer in this scene; the card stays closed.");
    return nullptr;
  }
  engine::GameObject* viewer = engine::Instantiate(*scrollCardPrefab, SecondaryCanvas());
  viewer->transform().SetLocalPosition(at);
  return viewer->GetComponent<ScrollCard>();
}

void ContextMenuManager::OpenCard(Item2* item, bool isCenter) {
  if (!item || currentState == State::viewingCard) return;
  ItemMovement* movement = item->itemMovement ? item->itemMovement.get() : item->GetComponent<ItemMovement>();
  if (!movement) return;
  previewCard = {};
  if (CardManager::_instance) CardManager::_instance->cardDetailsAttribute.clear();
  ScrollCard* viewer = OpenViewer({});
  if (!viewer) return;
  if (!isCenter) deltaX = -900;
  if (const auto* switcher = item->GetComponent<ItemSwitcher>()) {
    // An item with several forms shows what it can become.
    const auto* current = item->GetComponent<engine::SpriteRenderer>();
    for (const ItemSwitcher::Item2Change& change : switcher->GetAllItemChanges()) {
      if (!change.alternateItem || change.alternateItem.get() == item) continue;
      const engine::SpritePtr sprite = change.sprite ? change.sprite : (current ? current->sprite : nullptr);
      engine::GameObject* card = movement->ShowCardDirect(*change.alternateItem, sprite, float(deltaX));
      if (!card) continue;
      card->transform().SetLocalPosition({float(deltaX), 0, 0});
      viewer->GetCard(*card);
      if (Card* window = card->GetComponentInChildren<Card>()) {
        window->IgnoreShop();
        window->deleteOnDeactivate = false;
      }
    }
  } else {
    previewCard = movement->ShowCard(&gameObject(), float(deltaX), 0);
    if (previewCard) {
      previewCard->transform().SetPosition({});
      viewer->GetCard(*previewCard);
    }
  }
  Opened(State::viewingCard);
  isOpenScrollCard = true;
}

void ContextMenuManager::OpenResearch(Item2* item) {
  if (!item || !DebugItemManager::main) return;
  ItemAtlas::Researches specific;
  ItemAtlas::Researches general;
  DebugItemManager::main->FindResearch(*item, specific, general);
  if (specific.empty() && general.empty()) return;
  ItemAtlas::Researches researches = specific;
  researches.insert(researches.end(), general.begin(), general.end());
  std::stable_sort(researches.begin(), researches.end(), [](const auto* a, const auto* b) { return a->isFavorite > b->isFavorite; });
  if (!scrollCardUnlockBarsPrefab || !unlockBarPrefab) return;
  engine::GameObject* viewer = engine::Instantiate(*scrollCardUnlockBarsPrefab, SecondaryCanvas());
  viewer->transform().SetLocalPosition({});
  engine::Transform* content = &viewer->transform();
  for (engine::Transform* child : viewer->GetComponentsInChildren<engine::Transform>(true)) {
    if (child->gameObject().CompareTag("Content")) content = child;
  }
  // Outside a building window the rows show their costs but take no payment.
  for (Overworld_BuildingInterface::Research* research : researches) {
    engine::GameObject* row = engine::Instantiate(*unlockBarPrefab, content);
    row->transform().SetLocalScale({0.75f, 0.75f, 1});
    if (auto* bar = row->GetComponent<ResearchUnlockBar>()) bar->Setup(*research, nullptr);
  }
  Opened(State::viewingCard);
}

void ContextMenuManager::OpenMissonCard(const std::shared_ptr<Missions>& selectedMisson) {
  previewCard = {};
  if (contextMissionMenu) engine::Destroy(&contextMissionMenu->gameObject());
  contextMissionMenu = {};
  if (!selectedMisson) return;
  if (CardManager::_instance) CardManager::_instance->cardDetailsAttribute.clear();
  ScrollCard* viewer = OpenViewer({-900, 0, 0});
  if (!viewer) return;
  if (simpleCardMission) {
    engine::GameObject* card = engine::Instantiate(*simpleCardMission, transform().position(), 0);
    card->transform().SetPosition({});
    if (Card* window = card->GetComponentInChildren<Card>()) window->GetDescriptionMission(*selectedMisson, &gameObject());
    viewer->GetCard(*card);
    previewCard = card;
  }
  Opened(State::viewingCard);
  isOpenScrollCard = true;
}

void ContextMenuManager::OpenCardSimple() {
  if (currentState == State::viewingCard || !cardPrefabSimple) return;
  engine::GameObject* made = engine::Instantiate(*cardPrefabSimple, SecondaryCanvas());
  Card* card = made->GetComponentInChildren<Card>();
  if (card) card->parent = &gameObject();
  const RunTypeManager* runs = RunTypeManager::Find();
  if (card && runs && runs->runType) {
    card->GetDescriptionsSimple({RunTypeSelector::SetText(*runs->runType, false, false, {})}, &gameObject());
  } else if (card && runs && runs->missions) {
    card->GetDescriptionMission(*runs->missions, &gameObject());
    card->MakeStuck();
  } else {
    engine::Destroy(made);
    return;
  }
  if (LangaugeManager::main) LangaugeManager::main->SetFont(made->transform());
  Opened(State::viewingCard);
  DestroyMenuWindow();
}
