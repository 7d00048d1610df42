// Overworld_Button: the build bar's entries and its fixed buttons.
#include "town/overworld_button.h"

#include <algorithm>
#include <array>

#include "cards/card.h"
#include "core/digital_cursor.h"
#include "core/digital_cursor_interface.h"
#include "frontend/message_manager.h"
#include "frontend/replacement_text.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_system.h"
#include "presentation/pulse_image.h"
#include "presentation/sound_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_button_group.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_inventory_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_tutorials.h"
#include "town/town_pop_up.h"
#include "town_people/arrow_tutorial_manager.h"
#include "town_people/overworld_dadod.h"

using engine::Vector2;
using engine::Vector3;
using State = Overworld_Manager::State;
using Marker = MetaProgressSaveManager::Marker;

// Holds raw pointers without owning them: Awake adds a button and the destructor removes it.
// Duplicated and EndAllButtonDrags rely on it to reach the other buttons.
std::vector<Overworld_Button*> Overworld_Button::buttons;

namespace {

void PlaySound(const char* name) {
  if (SoundManager::main) SoundManager::main->PlaySFX(name);
}

void SetState(State state) {
  if (Overworld_Manager::main) Overworld_Manager::main->SetState(state);
}

void SetCameraMove(bool on) {
  if (Overworld_Manager::main) Overworld_Manager::main->isBuildingCameraMove = on;
}

// Sets just the position value of each registered group; OnCursorHold reads it to keep hover cards
// away from closed groups.
void CloseAllGroups() {
  for (Overworld_ButtonGroup* group : Overworld_ButtonGroup::allButtonGroups) {
    group->position = Overworld_ButtonGroup::Position::closed;
  }
}

void RemoveCard() {
  if (Overworld_CardManager::main) Overworld_CardManager::main->RemoveCard();
}

engine::Selectable* SelectableOf(engine::GameObject& object) { return object.GetComponentInChildren<engine::Selectable>(true); }

/// The screen point of a UI object's centre.
Vector2 ScreenPointOf(const engine::Transform& object) {
  engine::Camera* camera = engine::Camera::main();
  const Vector3 world = object.position();
  // Without a main camera the world position stands in for the screen point, so callers always get
  // a value.
  if (!camera) return {world.x, world.y};
  const Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

/// The hero's avatar takes the cursor back when the bar's navigation panel is switched off.
void LeavePanelFor(engine::GameObject& from) {
  if (auto* panel = from.GetComponentInParent<DigitalCursorInterface>()) panel->SetEnabled(false);
  if (DigitalCursor::main && Overworld_Dadod::main) {
    DigitalCursor::main->gameWorldDestinationTransform = &Overworld_Dadod::main->transform();
  }
}

/// Throws away the new structure being placed, unpaid.
void DiscardPlacement() {
  Overworld_Manager* town = Overworld_Manager::main;
  if (!town) return;
  if (Overworld_Structure* placed = town->placementStructure.get()) {
    // Leaves the static list before being destroyed, so the list keeps no pointer to a structure
    // on its way out.
    std::erase(Overworld_Structure::structures, placed);
    engine::Destroy(&placed->gameObject());
  }
  // Both references and the flag go together: EnterBuildMode and ExitBuildMode read them to decide
  // whether a placement is under way.
  Overworld_Structure::draggingStructure = {};
  town->placementStructure = {};
  town->isButtonToBuild = false;
  if (town->btnPlacement) town->btnPlacement->SetActive(false);
}

}  // namespace

// Copies the fields without registering the new button; its own Awake does that.
Overworld_Button::Overworld_Button(const Overworld_Button& other) = default;

Overworld_Button::~Overworld_Button() { std::erase(buttons, this); }

// The search keeps a button from being listed twice if Awake runs again.
void Overworld_Button::Awake() {
  if (std::find(buttons.begin(), buttons.end(), this) == buttons.end()) buttons.push_back(this);
}

// ---- set-up ----

void Overworld_Button::SetBuilding(const Overworld_BuildingManager::Building& building) {
  // The entry's category is not kept, since AddBuildingButton has its own use for it when choosing
  // the group.
  objectToSpawn = building.prefab;
  tileToSpawn = building.tile;
  resourceCosts = building.costs;
}

std::string Overworld_Button::GetName() const {
  if (objectToSpawn) return objectToSpawn->name;
  if (tileToSpawn) return tileToSpawn->name;
  return "";
}

void Overworld_Button::ShowLabel(const std::string& key) {
  // The object is renamed even when the button has no text label.
  gameObject().name = key;
  if (text) ReplacementText::Show(text->gameObject(), key);
}

// Records the group the button sits in at this moment, so it has to be parented before Start.
// OnCursorHold later compares parentInMenu with the current parent to tell whether the button is
// still in its group.
void Overworld_Button::Start() {
  engine::Transform* parent = transform().parent();
  parentInMenu = parent ? &parent->gameObject() : nullptr;
  parentButtonGroup = parent ? parent->gameObject().GetComponent<Overworld_ButtonGroup>() : nullptr;
  isInGroup = bool(parentButtonGroup);
  if (tileToSpawn) {
    if (image) {
      engine::TileData data;
      // Asks the tile for its sprite with a default position and an empty tilemap, so the picture
      // does not depend on tiles already laid.
      tileToSpawn->GetTileData({}, engine::Tilemap{}, data);
      image->sprite = data.sprite;
      image->color = {1, 1, 1, 1};
    }
    ShowLabel(Item2::GetDisplayName(tileToSpawn->name));
  }
  if (objectToSpawn) {
    // The spawn methods and both cards test this field, so until Start has run, and on tile
    // buttons, they do nothing with a structure.
    structure = objectToSpawn->GetComponent<Overworld_Structure>();
    const auto* renderer = objectToSpawn->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (image && renderer && renderer->sprite) {
      image->sprite = renderer->sprite;
      image->color = renderer->color;
      // The longer side fills 120 pixels.
      const engine::Rect rect = renderer->sprite->rect();
      // Keeps the sprite's proportions: 64 by 32 becomes 120 by 60, and 32 by 64 becomes 60 by
      // 120. A square takes the second branch and fills 120 by 120.
      image->rectTransform().SetSizeDelta(rect.width > rect.height ? Vector2{120, 120 * rect.height / rect.width}
                                                                   : Vector2{120 * rect.width / rect.height, 120});
    }
    ShowLabel(Item2::GetDisplayName(objectToSpawn->name));
  }
}

// ---- prices ----

Overworld_Button::Resources Overworld_Button::NextCopyPrice() const {
  const auto* built = objectToSpawn ? objectToSpawn->GetComponent<Overworld_Structure>() : nullptr;
  if (!built) return {};
  // The copy about to be built is counted too: with two standing the factor is 3, and with none it
  // is 1. A structure with a fixed price keeps factor 1.
  const int copy = built->increasesCost ? int(Overworld_Structure::StructuresOfType(objectToSpawn->name).size()) + 1 : 1;
  return Overworld_ResourceManager::MultiplyResourceCosts(built->costs, copy);
}

Overworld_Button::Resources Overworld_Button::GetResourceCosts() const {
  // The button's own costs serve here just as a test for being empty; the amounts come from the
  // structure through NextCopyPrice. Tile buttons get an empty price.
  if (resourceCosts.empty() || !objectToSpawn || !objectToSpawn->GetComponent<Overworld_Structure>()) return {};
  return NextCopyPrice();
}

// ---- presses ----

void Overworld_Button::OnClickDown() {
  // Arms the timer in Update, which needs both flags.
  _isPointerDown = true;
  _isOpenFinish = true;
}

void Overworld_Button::Update() {
  if (!_isPointerDown || !_isOpenFinish) return;
  _pressTime += engine::Time::deltaTime();
  // A long press shows the card while the button is still held. Clearing the flag stops it from
  // being shown again each frame, while _pressTime keeps its value so that OnClickUp can tell that
  // the press was long.
  if (_pressTime >= kLongPress) {
    ThisButtonClicked();
    _isPointerDown = false;
  }
}

void Overworld_Button::OnClickUp() {
  // A short press builds, while a long one has already shown its card and merely ends here.
  if (_pressTime < kLongPress) {
    if (objectToSpawn) {
      InstantSpawn();
      // InstantSpawn returns nothing, so a refusal for lack of resources is passed on through
      // isResLess. It is cleared at once, or the next press would be skipped as well.
      if (!isResLess) ConvertToBuilding(true);
      isResLess = false;
    } else if (tileToSpawn) {
      SpawnBuilding();
    }
  }
  _isPointerDown = false;
  _isOpenFinish = false;
  // The time goes back to zero for the next press; left standing, it would make a short press
  // count as long.
  _pressTime = 0;
  RemoveCard();
}

void Overworld_Button::ThisButtonClicked() {
  Overworld_Manager* town = Overworld_Manager::main;
  // Starts from the origin, so the card has a defined place if one of the later checks returns
  // before the position is worked out.
  if (town && town->cardPosition) town->cardPosition->SetLocalPosition({0, 0, 0});
  if (!objectToSpawn || !structure) {
    RemoveCard();
    return;
  }
  engine::GameObject* card =
      Overworld_CardManager::main ? Overworld_CardManager::main->DisplayCard(*structure, nullptr, 0) : nullptr;
  if (!card) return;
  if (auto* shown = card->GetComponentInChildren<Card>(true)) shown->GetResourceCosts(GetResourceCosts());
  // Beside the bar, on the side away from the screen's edge.
  engine::Transform* bar = parentInMenu && parentInMenu->transform().parent() ? parentInMenu->transform().parent()->parent()
                                                                                : nullptr;
  auto* barRect = bar ? bar->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  engine::Camera* camera = engine::Camera::main();
  auto* cardRect = card->GetComponent<engine::RectTransform>();
  if (!town || !town->cardPosition || !barRect || !camera || !cardRect) return;
  const int halfWidth = engine::UiSystem::screenSize().x / 2;
  // Corners: bottom-left, top-left, top-right, bottom-right.
  const std::array<Vector3, 4> corners = barRect->GetWorldCorners();
  // A button in the left half of the screen uses the bar's top-right corner, others the top-left
  // one.
  const bool left = ScreenPointOf(transform()).x < float(halfWidth);
  const Vector3 corner = camera->WorldToScreenPoint(left ? corners[2] : corners[1]);
  const float width = cardRect->sizeDelta().x;
  // With a card 240 wide the shift is 100 pixels: a corner at x 500 gives 400 for a button on the
  // left and 600 on the right. The card is also set 200 pixels below the corner.
  const Vector3 screen{left ? corner.x - width / 2.4f : corner.x + width / 2.4f, corner.y - 200, 0};
  const Vector3 world = camera->ScreenToWorldPoint(screen);
  // SetLocalPosition expects the parent's space, so the world point is converted first; without a
  // parent the two are the same.
  town->cardPosition->SetLocalPosition(town->cardPosition->parent() ? town->cardPosition->parent()->InverseTransformPoint(world)
                                                                   : world);
}

void Overworld_Button::InstantSpawn() {
  if (isDragging || !structure) return;
  if (StartDragIfCanAfford()) isBuildingFromSolidClick = false;
}

void Overworld_Button::PressSpawn() {
  if (isDragging || !structure) return;
  // The flag is set after the call because StartDrag resets it to false.
  if (StartDragIfCanAfford()) isBuildingFromSolidClick = true;
}

// Has no isDragging check, so a call during a drag still tests the price and sets the flag, while
// StartDrag returns early.
void Overworld_Button::PressSpawnFromSolidClick() {
  if (!structure) return;
  if (StartDragIfCanAfford()) isBuildingFromSolidClick = true;
}

// Tests the price of the next copy and takes nothing from the store. True means that the structure
// can be afforded, even when StartDrag found a drag already going on.
bool Overworld_Button::StartDragIfCanAfford() {
  if (!objectToSpawn || !objectToSpawn->GetComponent<Overworld_Structure>()) return false;
  if (!Overworld_ResourceManager::HasEnoughResources(NextCopyPrice(), -1)) {
    town::Refuse("gm35");
    isResLess = true;
    return false;
  }
  SetState(State::NewBuildMode);
  StartDrag();
  return true;
}

// ---- the button's drag ----

void Overworld_Button::StartDrag() {
  engine::Debug::Log("Overworld_Button开始拖动");
  // A second drag cannot begin while isDraggingAnything is set, so that flag has to be cleared
  // when a drag ends.
  if (!objectToSpawn || isDraggingAnything) return;
  DestroyPreviewCard();
  canSwitchMode = true;
  if (auto* layout = gameObject().GetComponentInParent<engine::VerticalLayoutGroup>()) {
    verticalLayoutGroup = layout->GetComponent<engine::RectTransform>();
  }
  transform().SetAsLastSibling();
  isDragging = true;
  isDraggingAnything = true;
  isBuildingFromSolidClick = false;
  // Takes the button out of the automatic layout while it is dragged; SimpleEndDrag puts it back
  // and makes it selectable again.
  if (layoutElement) layoutElement->ignoreLayout = true;
  timeDragging = 0;
  if (auto* selectable = SelectableOf(gameObject())) selectable->SetInteractable(false);
  CloseAllGroups();
  SetCameraMove(false);
}

// True when another registered button offers the same prefab. Tile buttons have no prefab and so
// never count as duplicates.
bool Overworld_Button::Duplicated() const {
  return std::any_of(buttons.begin(), buttons.end(), [this](const Overworld_Button* other) {
    return other != this && objectToSpawn && other->objectToSpawn == objectToSpawn;
  });
}

void Overworld_Button::EndDrag() {
  // Makes the call harmless for a button that is not being dragged, which EndAllButtonDrags
  // depends on.
  if (!isDragging) return;
  SetCameraMove(true);
  SimpleEndDrag();
}

// Does not ask whether a drag is running, so ControllerClick can call it to bring the button into
// its resting state first.
void Overworld_Button::SimpleEndDrag() {
  engine::Debug::Log("Overworld_Button停止拖动SimpleEndDrag");
  timeDragging = 0;
  SetCameraMove(true);
  engine::Debug::LogWarning("isBuildingCameraMove true");
  // If the menu already holds another button for this prefab, this one is destroyed instead of
  // being put back.
  if (Duplicated()) {
    engine::Destroy(&gameObject());
    return;
  }
  isDraggingAnything = false;
  isDragging = false;
  if (layoutElement) layoutElement->ignoreLayout = false;
  if (auto* selectable = SelectableOf(gameObject())) selectable->SetInteractable(true);
  // The button was moved to the end of its siblings and left the layout, so the group is laid out
  // again.
  if (auto* group = gameObject().GetComponentInParent<Overworld_ButtonGroup>()) group->Setup();
}

void Overworld_Button::EndAllButtonDrags() {
  isDraggingAnything = false;
  // Walks a copy of the list, because EndDrag may destroy a button and the destructor erases it
  // from the original, which would invalidate the iteration.
  for (Overworld_Button* button : std::vector(buttons)) button->EndDrag();
}

// Like SimpleEndDrag, but leaves the camera flag, the selectable and the group's layout alone.
void Overworld_Button::ForceRemoval() {
  if (Duplicated()) {
    engine::Destroy(&gameObject());
    return;
  }
  isDraggingAnything = false;
  isDragging = false;
  timeDragging = 0;
  if (layoutElement) layoutElement->ignoreLayout = false;
}

// Turns the button's prefab into a real structure that follows the pointer. Nothing is paid here,
// which is why DiscardPlacement can drop the structure without a refund. Buttons without a prefab,
// such as tiles, return early.
void Overworld_Button::ConvertToBuilding(bool isDragged) {
  Overworld_Manager* town = Overworld_Manager::main;
  engine::Debug::Log(std::string("Overworld_Button按钮变建筑") + (town && town->isPlacement ? "true" : "false"));
  if (!objectToSpawn) return;
  canSwitchMode = false;
  if (!objectToSpawn->GetComponent<Overworld_Structure>()) return;
  // A second copy is not allowed, so the button goes as soon as the first is made. The rest of the
  // method still reads the button's fields and therefore counts on Destroy not freeing it at once.
  if (objectToSpawn->GetComponent<Overworld_Structure>()->oneOfAKind) engine::Destroy(&gameObject());
  // Made under the screen's centre and handed to the pointer.
  const engine::Vector2Int screen = engine::UiSystem::screenSize();
  engine::Camera* camera = engine::Camera::main();
  // On a 1920 by 1080 screen this is the world point under pixel 960, 540; without a camera it is
  // the origin.
  const Vector3 centre = camera ? camera->ScreenToWorldPoint({float(screen.x / 2), float(screen.y / 2), 0}) : Vector3{};
  engine::GameObject* made = engine::Instantiate(*objectToSpawn, {centre.x, centre.y, 0}, 0);
  auto* built = made->GetComponent<Overworld_Structure>();
  built->StartDragFromButton();
  if (town) {
    town->isButtonToBuild = true;
    town->SetParentActive(false);
    town->placementStructure = built;
    if (town->btnPlacement) town->btnPlacement->SetActive(true);
    // Callers passing true manage the town's state themselves; with false the switch to BUILDING
    // and its text happen here.
    if (!isDragged) {
      town->SetState(State::BUILDING);
      if (town->constructionIndicatorText) town->constructionIndicatorText->SetText(town::Text("townState4"));
    }
  }
  built->isBuildingFromSolidClick = isBuildingFromSolidClick;
}

void Overworld_Button::SpawnBuilding() {
  engine::Debug::Log("Overworld_Button开始建造SpawnBuilding");
  // Compares with the entry's own costs, which for a tile is its flat price, and not with the
  // rising price of NextCopyPrice.
  if (!Overworld_ResourceManager::HasEnoughResources(resourceCosts, -1)) {
    PlaySound("negative");
    if (MessageManager::main) MessageManager::main->CreatePopUp("Not enough resources");
    return;
  }
  PlaySound("menuBlip");
  Overworld_Manager* town = Overworld_Manager::main;
  if (town) town->RememberOverworldButton(this);
  if (objectToSpawn) ConvertToBuilding(false);
  if (town) {
    town->isButtonToBuild = true;
    town->SetParentActive(false);
    town->placementStructure = {};
  }
  if (tileToSpawn) {
    LeavePanelFor(gameObject());
    // Tiles are not instantiated as structures: the town receives the tile.
    if (town) town->GetButton(tileToSpawn);
  }
  CloseAllGroups();
  SetCameraMove(true);
  engine::Debug::Log("isBuildingCameraMove true");
}

// Acts just for controller input, and not while the navigation panel is missing, inactive or still
// marked firstFrame.
void Overworld_Button::ControllerClick() {
  const DigitalCursor* cursor = DigitalCursor::main;
  if (!cursor || cursor->controlStyle != DigitalCursor::ControlStyle::controller) return;
  const DigitalCursorInterface* panel = cursor->digitalCursorInterface.get();
  if (!panel || !panel->isActiveAndEnabled() || panel->firstFrame) return;
  SimpleEndDrag();
  // Set before ConvertToBuilding, which copies the flag to the new structure.
  isBuildingFromSolidClick = true;
  ConvertToBuilding(true);
  if (tileToSpawn) {
    if (Overworld_Manager::main) Overworld_Manager::main->GetButton(tileToSpawn);
    return;
  }
  SetState(State::NewBuildMode);
  LeavePanelFor(gameObject());
}

void Overworld_Button::OnPressStart(const std::string& keyName, bool) {
  // Other keys are ignored. Tiles take the path with a price check in SpawnBuilding.
  if (keyName != "confirm") return;
  if (tileToSpawn) {
    SpawnBuilding();
  } else {
    ControllerClick();
  }
}

// ---- the hover card ----

void Overworld_Button::DestroyPreviewCard() {
  if (previewCard) engine::Destroy(previewCard.get());
  // Clearing the reference lets OnCursorHold make a new card and keeps a second call from
  // destroying the old one again.
  previewCard = {};
}

void Overworld_Button::OnCursorHold() {
  // A button lying in a closed group shows no card; one that has been moved out of its group is
  // not held back by this.
  if (isInGroup && parentInMenu && transform().parent() == &parentInMenu->transform() && parentButtonGroup &&
      parentButtonGroup->position == Overworld_ButtonGroup::Position::closed) {
    return;
  }
  if (isDraggingAnything) return;
  timeHovering += engine::Time::deltaTime();
  // The hover has to last longer than kHoverTime, and an existing card blocks a second one.
  // OnCursorEnd resets the time, so separate short hovers do not add up.
  if (previewCard || !structure || timeHovering <= kHoverTime || !Overworld_CardManager::main) return;
  if (!cam) cam = engine::Camera::main();
  const int third = 2 * engine::UiSystem::screenSize().x / 3;
  // On a screen 1920 wide the limit is 1280: a button to the right of it passes -900, others 900.
  // Without a camera -900 is used.
  const int offset = !cam || ScreenPointOf(transform()).x > float(third) ? -900 : 900;
  previewCard = Overworld_CardManager::main->DisplayCard(*structure, nullptr, offset);
  if (!previewCard) return;
  if (auto* card = previewCard->GetComponentInChildren<Card>(true)) {
    card->parent = &gameObject();
    card->GetResourceCosts(GetResourceCosts());
  }
}

void Overworld_Button::OnCursorEnd() {
  timeHovering = 0;
  DestroyPreviewCard();
}

// ---- the bar's fixed buttons ----

void Overworld_Button::EnterBuildMode() {
  PlaySound("menuBlip");
  Overworld_Manager* town = Overworld_Manager::main;
  if (!town) return;
  // With a structure still in hand, the press drops it and returns to choosing from the menu. The
  // rebuild matters because placing a one-of-a-kind structure destroyed its button.
  if (town->isButtonToBuild) {
    engine::Debug::Log("当前正在放置建筑，请放置完后再点击");
    DiscardPlacement();
    if (Overworld_BuildingManager::main) Overworld_BuildingManager::main->ResetBuildingButtons();
    town->SetState(State::NewBuildMode);
    if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->CalculatePassiveGenerationRate();
    return;
  }
  if (town->TxtDeletion) {
    town->TxtDeletion->key = "gm87";
    town->TxtDeletion->ReplaceText();
  }
  // Entering is refused while the player cannot move or another mode is open. The deletion label
  // above has already been changed by then.
  if (!Overworld_Manager::IsFreeToMove() || town->IsState(State::BUILDING) || town->IsState(State::INMENU) ||
      town->isBuildingsModeOpen) {
    return;
  }
  town->isDestroyModeOpen = false;
  if (Overworld_BuildingManager::main) Overworld_BuildingManager::main->ResetBuildingButtons();
  town->SetState(State::NewBuildMode);
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->CalculatePassiveGenerationRate();
  CloseAllGroups();
  town->isBuildingCameraMove = true;
  engine::Debug::Log("摄像机镜头跟随已打开true");
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  ArrowTutorialManager* arrow = ArrowTutorialManager::instance;
  if (!meta || !arrow || !Overworld_BuildingManager::main) return;
  // Once the old shop is gone and nothing has been built, the arrow points at the buildings.
  // Before that it points at the destroy button, provided isArrowShow is set.
  if (meta->HasMetaProgressMarker(Marker::destroyedOldShop) && !meta->HasMetaProgressMarker(Marker::firstBuildingBuilt)) {
    arrow->PointArrow(Overworld_BuildingManager::main->buildingParent->gameObject().GetComponent<engine::RectTransform>());
  } else if (!meta->HasMetaProgressMarker(Marker::destroyedOldShop) && town->isArrowShow &&
             Overworld_BuildingManager::main->destroyButton) {
    arrow->PointArrow(Overworld_BuildingManager::main->destroyButton->GetComponent<engine::RectTransform>());
    if (auto* tutorials = engine::FindObjectOfType<OverworldTutorials>()) tutorials->OpenTip();
  }
}

void Overworld_Button::ExitBuildMode() {
  PlaySound("menuBlip");
  Overworld_Manager* town = Overworld_Manager::main;
  if (!town) return;
  // With a structure in hand, leaving drops it, returns to MOVING and skips the teardown below.
  if (town->isButtonToBuild && town->placementStructure) {
    engine::Debug::Log("当前正在放置建筑，取消放置建筑");
    DiscardPlacement();
    town->SetState(State::MOVING);
    return;
  }
  town->isButtonToBuild = false;
  if (town->BtnBuildingsDraggMask) town->BtnBuildingsDraggMask->SetActive(false);
  town->isBuildingsModeOpen = false;
  town->isDestroyModeOpen = false;
  if (ArrowTutorialManager::instance) ArrowTutorialManager::instance->HideArrow();
  EndAllButtonDrags();
  // Must follow EndAllButtonDrags, because ending a drag switches the camera movement back on.
  town->isBuildingCameraMove = false;
  town->SetState(State::MOVING);
  CloseAllGroups();
  town->SetParentActive(false);
  RemoveCard();
  town->DisablePreview();
  town->RemoveResourceDisplayPanel();
  if (town->previewObject) town->previewObject->SetActive(false);
  if (ArrowTutorialManager::instance) ArrowTutorialManager::instance->HideArrow();
}

// One button serves two modes, and its label decides what a press does: the townState1 text enters
// build mode, and the townState2 text goes on to destroying while isDestroyModeOpen is set. Both
// are compared as translated text, so the label has to be in the current language.
void Overworld_Button::DestroyMode() {
  PlaySound("menuBlip");
  Overworld_Manager* town = Overworld_Manager::main;
  if (!town) return;
  if (town->isButtonToBuild) {
    engine::Debug::Log("当前正在放置建筑，取消放置建筑");
    // The structure in hand is dropped first, so neither mode starts with a placement pending.
    DiscardPlacement();
  }
  const std::string label = text ? text->text() : std::string();
  if (label == town::Text("townState1") && !town->isBuildingsModeOpen) {
    EnterBuildMode();
    return;
  }
  if (label != town::Text("townState2") || !town->isDestroyModeOpen) return;
  if (text) text->SetText(town::Text("townState1"));
  if (town->buildModePanel && town->buildModePanel->transform().localPosition().y <= 100) town->SetParentActive(false);
  // By this point the label has already been switched, even if the player is not free to move and
  // the mode does not start.
  if (!Overworld_Manager::IsFreeToMove()) return;
  if (DigitalCursor::main && DigitalCursor::main->digitalCursorInterface) {
    DigitalCursor::main->digitalCursorInterface->SetEnabled(false);
  }
  town->DisablePreview();
  town->DestroyMode();
}

void Overworld_Button::OnBtnPlacementClick() {
  PlaySound("menuBlip");
  if (Overworld_Manager* town = Overworld_Manager::main) {
    // Just raises the flag and hides the button; the placing itself is not done here.
    town->isPlacement = true;
    if (town->btnPlacement) town->btnPlacement->SetActive(false);
  }
}

void Overworld_Button::OpenInventory() {
  if (!Overworld_Dadod::main || !Overworld_Dadod::main->IsFreeToMove()) return;
  if (Overworld_CardManager::main) {
    if (Overworld_Dadod::main) Overworld_Dadod::main->StopMoving();
    RemoveCard();
  }
  // Build mode is closed before the inventory opens, so the two are not shown together.
  if (Overworld_Manager* town = Overworld_Manager::main; town && town->buildModePanel && town->buildModePanel->activeSelf()) {
    ExitBuildMode();
  }
  if (Overworld_InventoryManager::main) {
    Overworld_InventoryManager::main->ToggleInventory(Overworld_InventoryManager::ClickAction::NONE);
  }
}

// Clears the screen as OpenInventory does, stopping the hero, removing the card and leaving build
// mode, but without first asking whether the hero is free to move.
void Overworld_Button::OnClickNPCButton() {
  if (Overworld_CardManager::main) {
    if (Overworld_Dadod::main) Overworld_Dadod::main->StopMoving();
    RemoveCard();
  }
  if (Overworld_Manager* town = Overworld_Manager::main; town && town->buildModePanel && town->buildModePanel->activeSelf()) {
    ExitBuildMode();
  }
}

void Overworld_Button::RemovePulse() {
  // Searches upwards through the parents, unlike ClearPulse, which looks at the given object
  // alone.
  if (auto* pulse = gameObject().GetComponentInParent<PulseImage>()) engine::Destroy(pulse);
}
