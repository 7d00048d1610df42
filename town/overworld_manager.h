#pragma once
// Overworld_Manager: the town scene's manager. It holds the town's state (walking, in the build
// menu, placing, destroying, waiting in a conversation), pans the camera and keeps a preview
// under the cursor in the build states, places structures and path tiles or destroys them on a
// press, and after every change rescans the walking graph and recounts income and population.
//
// overworld_manager.cpp: states, start-up, the map update and the per-frame step;
// overworld_manager_preview.cpp: the preview and the placement checks;
// overworld_manager_prompts.cpp: the prompt, the build-mode panels, the cost panel, the unlock
// windows and the developer switch.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "heroes/character.h"
#include "platform/render/tilemap.h"
#include "town/overworld_resource_manager.h"

namespace engine {
class Animator;
class AnimatorController;
class BoxCollider2D;
class Collider2D;
class Image;
class PathFinder;
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace engine
class FollowObjectCamera;
class Item2;
class Missions;
class Overworld_Button;
class Overworld_InteractiveObject;
class Overworld_ResourceDisplayPanel;
class Overworld_Structure;
class GridObject;
class RaidManager;
class ReplacementText;
class SellingTile;

class Overworld_Manager : public engine::Cloneable<Overworld_Manager> {
 public:
  enum class State : int { BUILDING, MOVING, DESTROYING, INMENU, WAITING, NewBuildMode };

  /// The pan speed of keys and screen edges, in units a second.
  static constexpr float kPanSpeed = 12;
  /// How long a state change keeps presses from acting.
  static constexpr float kStateTimeOut = 0.1f;
  /// Any path tile gives back this much building material (tile buttons cost as much).
  static constexpr int kTileRefund = 3;

  // ---- scene references, in their authored order ----
  engine::Ref<engine::GameObject> starLevelPanel;
  engine::Ref<engine::Image> constructionModeOne, constructionModeTwo;
  bool isArrowShow = false;
  engine::Ref<ReplacementText> TxtDeletion;
  engine::Ref<engine::GameObject> BtnBuildingsDraggMask;
  bool isBuildingsModeOpen = false;
  bool isDestroyModeOpen = false;
  engine::Ref<Overworld_Structure> selectedStructure;
  engine::Ref<engine::GameObject> noOnClick;
  engine::Ref<engine::GameObject> doubleClickBuildLabel;
  /// The cursor-following camera pans by one-finger drag while set.
  bool isBuildingCameraMove = false;
  engine::Ref<engine::GameObject> buildModePanel;
  engine::Ref<engine::GameObject> nothingBuilding;
  std::vector<engine::Ref<engine::GameObject>> objectsToShowDuringBuildMode;
  std::vector<engine::Ref<engine::GameObject>> objectsToShowDuringWalkMode;
  bool isPlacement = false;
  bool isButtonToBuild = false;
  engine::Ref<engine::GameObject> btnPlacement;
  engine::Ref<Overworld_Structure> placementStructure;
  engine::Ref<engine::GameObject> buildModeButton;
  engine::Ref<engine::Animator> constructionIndicatorBars;
  engine::Ref<engine::TextLabel> constructionIndicatorText;
  engine::Ref<engine::GameObject> circleRenderer;
  /// The corners of the two building areas open before bridges: 1 and 3 top-left, 2 and 4
  /// bottom-right.
  engine::Ref<engine::Transform> areaLeftOfRiver1, areaLeftOfRiver2, areaLeftOfRiver3, areaLeftOfRiver4;
  /// The live town manager; none outside the town.
  static inline Overworld_Manager* main = nullptr;
  /// Where the town's cards appear.
  engine::Ref<engine::Transform> cardPosition;
  engine::Ref<engine::BoxCollider2D> previewStructureCollider;
  engine::Ref<GridObject> previewStructureGridObject;
  engine::Ref<FollowObjectCamera> followObjectCameraDadod, followObjectCameraCursor;
  engine::Ref<engine::PathFinder> astarPath;
  /// The path tilemap.
  engine::Ref<engine::Tilemap> tilemap;
  /// The tile kind that marks water in the path tilemap.
  engine::TilePtr waterTile;
  engine::Ref<engine::GameObject> previewObject;
  engine::Ref<GridObject> previewObjectGridObject;
  engine::Ref<engine::SpriteRenderer> previewSpriteRenderer;
  /// The preview over a path tile in destroy mode.
  engine::SpritePtr destroyingSprite;
  /// The parent of every structure (the object tagged "Buildings").
  engine::Ref<engine::Transform> buildingsParent;
  engine::Ref<engine::GameObject> newRunButton;
  /// The build button that started the current placement (its costs are a path tile's).
  engine::Ref<Overworld_Button> button_currentlyBuilding;
  /// The animator set structures use.
  std::shared_ptr<const engine::AnimatorController> animatorController;
  engine::Ref<engine::GameObject> newItemWindowPrefab, newCostumeWindowPrefab;
  engine::Ref<engine::GameObject> currentResourceDisplayPanelSource;
  engine::Ref<engine::GameObject> resourceDisplayPanelPrefab, resourceDisplayPanelPrefabWithPopulationRequirement;
  engine::Ref<Overworld_ResourceDisplayPanel> currentResourceDisplayPanel;
  /// Its children are the only places a bridge may stand.
  engine::Ref<engine::Transform> bridgeSpotsParent;
  bool changingOverworldState = false;
  /// How long the destroy cursor has rested on the same structure.
  float destoryTimer = 0;
  State overworldState = State::MOVING;
  /// The interactive object last used; its interaction ends once its pop-up has closed.
  engine::Ref<Overworld_InteractiveObject> currentTargetForInteraction;
  /// The structure template being placed, and its parts.
  engine::Ref<engine::GameObject> objectToCreate;
  engine::Ref<engine::SpriteRenderer> objectToCreateSpriteRenderer;
  engine::Ref<engine::Collider2D> objectToCreateCollider;
  engine::Ref<Overworld_Structure> overworld_Structure_currentlyBuilding;
  /// The path tile kind being laid.
  engine::TilePtr tile_currentlyBuilding;
  engine::Vector3 previewSpriteOffset;
  /// While positive (and no pop-up shows) the per-frame step only counts it down.
  float timeOutToMove = 0;
  engine::Ref<RaidManager> raidManager;
  engine::Vector2 lastRoundedPosition, lastRoundPosition;
  engine::Ref<engine::Image> buildPanelImage;
  engine::CoroutineHandle UpdateMapRoutine;
  engine::Ref<engine::TextLabel> cheatButtonText;

  // ---- states ----
  void SetState(State newState);
  /// In that state, with no change pending.
  [[nodiscard]] bool IsState(State state) const noexcept { return overworldState == state && !changingOverworldState; }
  [[nodiscard]] State GetState() const noexcept { return overworldState; }
  /// Building, destroying, in the build menu, or build mode with nothing on the cursor.
  [[nodiscard]] bool IsBuildingMode() const noexcept {
    return overworldState == State::BUILDING || overworldState == State::DESTROYING ||
           overworldState == State::INMENU || overworldState == State::NewBuildMode;
  }
  [[nodiscard]] static bool IsBuildState(State state) noexcept {
    return state == State::BUILDING || state == State::DESTROYING || state == State::NewBuildMode;
  }
  /// The build-mode toggle.
  void EnterNewBuildMode();
  void ReturnToBuildMode();
  void DestroyMode();
  /// Puts a structure template or a path tile kind on the cursor.
  void GetButton(engine::GameObject& structureTemplate);
  void GetButton(const engine::TilePtr& tile);
  void RememberOverworldButton(Overworld_Button* button);
  void StartInteraction(Overworld_InteractiveObject* target);
  void EndInteraction();
  /// Rescans the walking graph and recounts income and population, once at a time.
  void UpdateMap();
  engine::Coroutine UpdateMap2();
  void MakeReferences();
  void EnableRunButton();
  void ClearAllDraggingBuildings();
  /// A town press: the left button or "confirm" this frame, with no UI element selected.
  [[nodiscard]] static bool AttemptBuild();

  // ---- preview and placement checks ----
  /// Cell centres lie on half units; halves round to even.
  [[nodiscard]] static engine::Vector3 AlignToGrid(engine::Vector3 p);
  [[nodiscard]] static engine::Vector3 AlignToGridHalf(engine::Vector3 p) { return AlignToGrid(p); }
  void SetPreviewToObject(engine::GameObject& preview, engine::GameObject& structure);
  void SetPreviewToObject(engine::GameObject& preview, const engine::TilePtr& tile);
  void DisablePreview();
  void SetToRed();
  void SetToNormal();
  [[nodiscard]] bool CheckForBoundry();
  [[nodiscard]] static bool CheckForBoundry(const std::vector<engine::Collider2D*>& colliders);
  [[nodiscard]] bool CheckForWaterHere();
  [[nodiscard]] static bool CheckForWaterHere(const std::vector<engine::Collider2D*>& colliders);
  [[nodiscard]] engine::GameObject* CheckForObjectHere();
  [[nodiscard]] bool CheckForSpace();
  /// The bridge spot nearest to the point, closer than a unit; none otherwise.
  [[nodiscard]] engine::GameObject* GetClosestBridgeSpot(float x, float y) const;
  /// The hero may walk: a town, no pop-up, no state time-out, no locked conversation or choice.
  [[nodiscard]] static bool IsFreeToMove();

  // ---- prompts, panels and windows ----
  void UpdateText() { UpdateText(overworldState); }
  void UpdateText(State newState);
  /// Types the text into the prompt, a character a step (a space comes with the next one).
  void SetText(const std::string& text);
  void SetButtonsForBuildMode(bool on);
  void SetParentActive(bool isActive);
  void BuildModeOpenAnimatorEvent();
  void OnBtnBuildingsDraggMask();
  [[nodiscard]] bool OverBuildModePanel(float x, float y) const;
  /// The cost panel beside the preview; a new source replaces it, the same one moves it.
  void SetupResourceDisplayPanel(const Overworld_ResourceManager::Resources& costs, engine::GameObject* source,
                                 int necessaryPopulationToDestroy);
  void ClearResourceDisplayPanel();
  void RemoveResourceDisplayPanel() { ClearResourceDisplayPanel(); }
  /// The developer switch: every resource test passes while it is on.
  void CheatButton();
  void SetCheatButtonText();
  /// Announcement windows, each a copy of `newItemWindowPrefab` (`newCostumeWindowPrefab` for a
  /// costume) under the object tagged "UI Canvas", filled by its `NewItemWindow` and returned;
  /// all but the picture window are drawn over their siblings. The player closes it.
  engine::GameObject* OpenNewItemsWindow(const std::vector<Item2*>& items);
  engine::GameObject* OpenNewMissionWindow(const std::shared_ptr<Missions>& mission);
  engine::GameObject* OpenNewLoreWindow(const std::string& lore);
  engine::GameObject* OpenNewSimpleImageWindow(const engine::SpritePtr& sprite, const std::string& unlockName,
                                               const std::string& cardName, const std::string& cardText);
  engine::GameObject* OpenNewConstructionWindow(Overworld_Structure& structure);
  engine::GameObject* OpenNewConstructionWindow(SellingTile& tile);
  engine::GameObject* OpenNewCharacterWindow(Character::CharacterName character);
  engine::GameObject* OpenNewCostumeWindow(const std::shared_ptr<const engine::AnimatorController>& costume);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void PanCamera();
  void DestroyStep(engine::Vector3 cursor, engine::Vector3 cell);
  void BuildStep(engine::Vector3 cursor, engine::Vector3 cell);
  bool PlaceStructure(engine::GameObject* bridgeSpot);
  void LayTile(engine::Vector3 cell);
  void UseAvatarCamera(bool avatar);
  /// The colliders of the template being placed, cast at the preview; true at the first hit
  /// whose object is tagged `tag`.
  [[nodiscard]] engine::GameObject* CastTemplate(const char* tag, bool skipEntrances);
  [[nodiscard]] bool InRiverAreas(engine::Vector3 at) const;
  engine::Coroutine TypePrompt(std::string text);
  engine::CoroutineHandle promptRoutine_;
};
