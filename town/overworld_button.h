#pragma once
// Overworld_Button: one entry of the town's build bar (a structure or a ground tile), and the
// handlers of the bar's fixed buttons (build mode, demolition, the place button, storage and
// townspeople). A short press hands the player a new structure that follows the held pointer
// until the place button drops it; a long press shows the card; a pad's "confirm" starts
// click-to-place.
#include <string>
#include <vector>

#include "core/custom_input_handler.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/tilemap.h"
#include "platform/ui/event_handlers.h"
#include "town/overworld_building_manager.h"

namespace engine {
class Camera;
class Image;
class LayoutElement;
class RectTransform;
class TextLabel;
}  // namespace engine
class Card;
class Overworld_ButtonGroup;

class Overworld_Button : public engine::Cloneable<Overworld_Button, CustomInputHandler>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
 public:
  using Resources = Overworld_ResourceManager::Resources;

  /// A press held this long shows the card instead of building.
  static constexpr float kLongPress = 0.3f;
  /// The cursor rests this long on a button before its card shows.
  static constexpr float kHoverTime = 0.25f;

  Overworld_Button() = default;
  Overworld_Button(const Overworld_Button& other);
  ~Overworld_Button() override;

  static std::vector<Overworld_Button*> buttons;
  static inline bool isDraggingAnything = false;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::LayoutElement> layoutElement;
  engine::Ref<engine::GameObject> resourceCounterPrefab;
  engine::Ref<engine::GameObject> objectToSpawn;
  engine::TilePtr tileToSpawn;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::TextLabel> text;
  Resources resourceCosts;
  bool isBuildingFromSolidClick = false;
  engine::Ref<engine::GameObject> parentInMenu;
  engine::Ref<Overworld_ButtonGroup> parentButtonGroup;
  bool isInGroup = false;
  bool isDragging = false;
  float timeToConvert = 0;
  float timeToConvertMax = 0.06f;
  bool canSwitchMode = true;
  bool _isPointerDown = false;
  bool _isOpenFinish = false;
  float _pressTime = 0;
  bool isResLess = false;
  engine::Ref<Overworld_Structure> structure;
  engine::Ref<engine::GameObject> previewCard;
  float timeDragging = 0;
  float timeHovering = 0;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::RectTransform> verticalLayoutGroup;

  // ---- building ----
  void SetBuilding(const Overworld_BuildingManager::Building& building);
  [[nodiscard]] std::string GetName() const;
  /// The price of the next copy; empty for no price or no structure.
  [[nodiscard]] Resources GetResourceCosts() const;
  void OnClickDown();
  void OnClickUp();
  void ThisButtonClicked();
  void InstantSpawn();
  void PressSpawn();
  void PressSpawnFromSolidClick();
  /// Starts the drag when the next copy can be paid; "gm35" otherwise.
  bool StartDragIfCanAfford();
  void StartDrag();
  void ConvertToBuilding(bool isDragged);
  void SpawnBuilding();
  void EndDrag();
  void SimpleEndDrag();
  static void EndAllButtonDrags();
  void ForceRemoval();
  void ControllerClick();

  // ---- the bar's fixed buttons ----
  void EnterBuildMode();
  void ExitBuildMode();
  void DestroyMode();
  void OnBtnPlacementClick();
  void OpenInventory();
  void OnClickNPCButton();
  void RemovePulse();

  void OnPointerDown(engine::PointerEventData&) override { OnClickDown(); }
  void OnPointerUp(engine::PointerEventData&) override { OnClickUp(); }
  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnCursorHold() override;
  void OnCursorEnd() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  /// The price of the next copy of the template's structure.
  [[nodiscard]] Resources NextCopyPrice() const;
  /// Another button builds the same template (the bar keeps one per template).
  [[nodiscard]] bool Duplicated() const;
  void ShowLabel(const std::string& key);
  void DestroyPreviewCard();
};
