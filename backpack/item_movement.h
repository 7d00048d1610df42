#pragma once
// ItemMovement: the component beside Item2 on every item object that carries where the item is
// and how it moves: in the backpack or a pouch, its shapes and size, its drag, drop and hover
// state, its spot outside the backpack, the curse pushes it took part in, and the templates of
// its card, border, highlights, preview and charge pips.
//
// Rotations are kept as Euler angles in degrees (the 2D engine turns about z only).
#include <string>
#include <string_view>
#include <vector>

#include "core/custom_input_handler.h"
#include "items/item2_records.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/render/sprite.h"

namespace engine {
class Animator;
class BoxCollider2D;
class CanvasGroup;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class GameFlowManager;
class GameManager;
class Carving;
class GridObject;
class Item2;
class ItemMovementManager;
class LevelUpManager;
class Player;
class SaveManager;
class SpecialItemCleansingFlame;

class ItemMovement : public engine::Cloneable<ItemMovement, CustomInputHandler>, public engine::ColliderPointerHandler {
 public:
  /// Every enabled item.
  static std::vector<ItemMovement*> allItems;
  /// The items handled in the current placement and its pushes.
  static std::vector<ItemMovement*> itemsThatCannotBeSwappedAgain;

  bool wasInPouch = false;
  /// Seconds before a pending drop is cleared by force; -1 when idle.
  float isStoppingDragTimer = -1;
  float pauseTime = 0;
  bool isStoppingDrag = false;
  engine::Ref<engine::GameObject> parentAltar;
  bool isShowingHighlights = false;
  bool vaduzurLocked = false;
  bool isDragging = false;
  engine::Vector3 startPosition;
  engine::Vector3 startRotation;
  engine::Vector2 difference;
  engine::Ref<engine::Transform> mouseParticleSystem;
  engine::Ref<engine::Transform> itemBackgroundBordersParent;
  engine::Ref<engine::Transform> itemHighlightBordersParent;
  engine::Ref<engine::Transform> mousePreview;
  engine::Ref<engine::SpriteRenderer> mousePreviewRenderer;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::vector<engine::Ref<engine::BoxCollider2D>> boxCollider2Ds;
  engine::Ref<engine::GameObject> cardPrefab;
  engine::Ref<engine::GameObject> itemBackgroundBorderPrefab;
  engine::Ref<engine::GameObject> itemHighlightParentPrefab;
  engine::Ref<engine::GameObject> itemHighlightPrefab;
  float timeToDisplayCard = 0;
  float timeViewingCard = 0;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<Item2> myItem;
  /// The item lies in the backpack and counts there.
  bool inGrid = false;
  bool inPouch = false;
  bool isHovering = false;
  float hoverTime = 0;
  engine::Ref<engine::GameObject> previewCard;
  bool isAnimating = false;
  bool isTransiting = false;
  engine::Ref<LevelUpManager> levelUpManager;
  /// Width and height of the item's shape in cells.
  engine::Vector2 size;
  engine::Ref<engine::GameObject> itemCreationParticlesPrefab;
  engine::Ref<engine::SpriteRenderer> curseSymbol;
  engine::Ref<engine::SpriteRenderer> mouseCurseSymbol;
  bool moveToItemTransform = true;
  /// The item rests at its own spot outside the backpack (shop shelf, reward spot) until owned.
  bool returnsToOutOfInventoryPosition = false;
  engine::Vector3 outOfInventoryPosition;
  engine::Vector3 outOfInventoryRotation;
  float bounceTime = 0;
  engine::Ref<engine::Transform> chargesParent;
  std::vector<engine::SpritePtr> chargesSprites;
  engine::Ref<SaveManager> saveManager;
  bool seenBefore = false;
  engine::Ref<Player> player;
  engine::Ref<ItemMovementManager> itemMovementManager;
  bool pouchWasOpenAtStart = false;
  bool everMovedDuringThisDrag = false;
  engine::Vector2 highestLeftGridPosition;
  engine::CoroutineHandle dragCoroutine;
  bool isTouchDown = false;
  float touchDownTime = 0;
  float timeOnThisSpace = 0;
  bool considererPouchHere = false;
  float dragginForTime = 0;
  bool updatedControls = false;
  engine::Ref<engine::ParticleSystem> m_particleSystem;
  bool comparedname = false;
  bool isSmoke = false;
  bool SetParticle = false;
  bool logPosition = false;
  bool started = false;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool wasRotated = false;
  float rotateCD = 0;
  engine::Ref<GridObject> gridObject;
  engine::CoroutineHandle removeAtEndCoroutine;
  bool lastInGrid = false;  ///< a shop item's price was taken and awaits its refund if it goes back
  engine::Ref<SpecialItemCleansingFlame> specialItemCleansingFlame;
  engine::Vector3 mySpot;
  engine::Vector3 myStoredRotation;
  std::vector<engine::Ref<ItemMovement>> itemsReplacedByThisCurse;
  engine::Ref<ItemMovement> curseThatMovedThisAway;
  bool lockUse = false;
  bool isPlayedCard = false;
  engine::CoroutineHandle moveOutOfGridRoutine;
  engine::CoroutineHandle OpenCardRoutine;
  bool liftedFromGrid = false;
  engine::Ref<engine::GameObject> myParticles;
  bool isMovingItem = false;
  engine::Ref<engine::Animator> animator;

  using Objects = std::vector<engine::GameObject*>;

  // ---- placement rules (item_movement_placement.cpp) ----
  [[nodiscard]] static int GetSpacesNeededStatic(const engine::GameObject& templateObject);
  void SetSize();
  /// Snaps the rotation to a quarter turn and `newPos` onto the lattice for the item's shape.
  [[nodiscard]] engine::Vector2 RoundPosition(engine::Vector2 newPos);
  /// `pos` clamped into the play area.
  [[nodiscard]] engine::Vector2 LimitPosition(engine::Vector2 pos);
  /// The squares and items at the cells the item would cover at `position`, from the cell index.
  void TestAtPosition(engine::Vector2 position, Objects& grids, Objects& items, float scale = 1,
                      bool findOutOfGrid = false, bool considerPouches = true, bool ignorePouchSpaces = false);
  /// The same question asked of 2D physics, for places off the grid as well.
  void TestAtPositionOutOfGrid(engine::Vector2 position, Objects& grids, Objects& items, float scale,
                               bool findOutOfGrid, bool considerPouches, bool ignorePouchSpaces);
  [[nodiscard]] bool TestForHazard() const { return false; }
  [[nodiscard]] static bool BlockHere(engine::Vector2 pos, const engine::Transform& parent);
  /// Places the item at `endPosition`, pushing covered items aside, or refuses and sends it back.
  void IsAcceptablePlacement(ItemMovement& itemMovement, engine::Vector3 startPosition, engine::Vector3 endPosition,
                             bool displayReasonWhyNot, int recursionNumber);
  [[nodiscard]] engine::Vector2 FindCenterCollider() const;
  [[nodiscard]] bool CanBeTakenFromLimitedItemGet();

  // ---- adding to and removing from the grid (item_movement_grid.cpp) ----
  /// The item's own set-up when it starts, also after a load: its references, animator, body,
  /// preview, particles, whole-cell shapes and, in the grid, its border.
  void SetupAfterSavingAndLoading();
  [[nodiscard]] bool IsWaitingToSettleForSave() const { return isDragging || isStoppingDrag; }
  void GetGridObject();
  void RemoveGridObjectPositions();
  void ConsiderAddToGrid();
  static void AllGetGridObject();
  static void AddAllToGrid();
  void AddToGrid(bool ignorePouchSpaces);
  void RemoveFromGrid();
  engine::Coroutine RemoveAtEnd();
  void MoveAwayFromCurse(ItemMovement& curse);
  void MoveBackAfterCursePlacement();
  /// Shifts the item through the grid at once, without placement rules.
  void SimpleMove(engine::Vector2 direction);
  /// Moves the item as far along `direction` as it can go; recursion + 1 when it moved.
  int MoveItem(engine::Vector2 direction, int recursion, engine::Vector3 startPos, bool& didMove, bool anyObject);
  void MoveOutOfGrid(bool findNewPosition, bool moveToMouse);
  void LookForSpace(engine::Vector2 searchPosition, int recursiveIterations);
  void SetupParent();
  void SetupPositionAndParent();

  // ---- dragging, dropping and rotating (item_movement_drag.cpp, item_movement_moves.cpp) ----
  void StartDrag();
  engine::Coroutine StartDragWithoutChecks();
  engine::Coroutine StopDrag();
  engine::Coroutine StopDragInCombat();
  /// A carving's moment in the grid during the combat drop ends: its cells and flag come back.
  engine::Coroutine EndProvisionalPlacement(bool wasInGrid, std::vector<engine::Vector2Int> cells, bool keepCells);
  /// A carving dropped acceptably is played: counted, paid, and its summoning triggers queued.
  void PlayCarving(Carving& carving);
  void EndDrag();
  void MoveToMouse(bool& wasMoved, engine::Vector2& roundedPos);
  void Rotate(float angle);
  engine::Coroutine Move(engine::Vector3 position, int moves);
  engine::Coroutine Move(engine::Vector3 position, engine::Vector3 rotation, int moves);
  void MoveOut(engine::Vector3 position);
  engine::Coroutine MoveOverTime(float speed);
  engine::Coroutine RotateOverTime(float time);
  engine::Coroutine Shake();
  void StopAllMovements();
  static void CopyBounceTime(const ItemMovement& from, ItemMovement& to) { to.bounceTime = from.bounceTime; }
  void HoveringAnimation();
  void MakeReferences();

  // ---- clicks, presses and the item card (item_movement_clicks.cpp) ----
  void OnColliderPressed() override;
  void OnColliderClicked() override;
  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnPressEnd(const std::string& keyName) override;
  void OnCursorStart() override;
  void OnCursorHold() override;
  void OnCursorEnd() override;
  void ClickOrPress();
  void ConsiderClick();
  void ClickItem(bool dontShowNegative, bool isButton, bool isSureForge);
  void ChooseItemForEvent();
  engine::Coroutine CroOpenCard();
  void OpenCard(bool isforce);
  engine::GameObject* ShowCard(engine::GameObject* pretendParent, float deltaX, float deltaY);
  void ApplyCardToItem(engine::GameObject& card, Item2* itemOverride, const engine::SpritePtr& spriteOverride,
                       bool headless);
  void RemoveCard();
  static void RemoveAllCards();
  static void RemoveAnyItemCard() { RemoveAllCards(); }

  /// The world centres of every cell the item's box colliders cover, top row first, left to right.
  [[nodiscard]] std::vector<engine::Vector2> FindAllColliders() const;
  [[nodiscard]] std::vector<engine::Vector2> FindAllCollidersFromColliders() const;
  /// Makes and shows a card for the item without removing other cards; the card's object.
  engine::GameObject* ShowCardDirect(Item2& itemOverride, const engine::SpritePtr& spriteOverride, float deltaX);

  // ---- destruction (item_destruction.cpp) ----
  /// Marks the item destroyed, hides it, fires onDestroy and takes it off the grid; its object
  /// lingers until combat removes the marked objects. Safe to call twice.
  void DelayDestroy();
  /// After a cram: an item pushed partly off the squares is set aside until the battle ends.
  void ConsiderCramDestroy();
  /// A curse left behind goes to the curse store; a cleansed one is destroyed.
  void PretendDestroyCurse();
  /// Gives the item a modifier that destroys it on removal, and fires onRemove.
  void SpecialDestroy();
  /// Charges a shop item's price once it has settled in the backpack.
  engine::Coroutine RemoveCostAfterDelay();
  /// Makes the item owned after a few frames.
  engine::Coroutine ChangeItemAfterDelay();

  /// A new list ordered top row first, then left to right, by the top-left border tile; ties
  /// keep their order. Mana is spent and refunded in this order.
  [[nodiscard]] static std::vector<ItemMovement*> SortByHighestLeftGridPosition(
      const std::vector<ItemMovement*>& itemMovements);
  /// The cells the item occupies: over its box colliders, width times height, each rounded.
  [[nodiscard]] int GetSpacesNeeded();
  // ---- item animations (item_animations.cpp) ----
  /// Plays the item's "itemModified" state: its numbers changed.
  engine::Coroutine ModifiedAnimation();
  /// After `time` seconds stops the animation and fades the preview back into the item's picture.
  engine::Coroutine EndItemAnimation(float time);
  /// The item's use animation; ends at once.
  engine::Coroutine PlayAnimation();

  // ---- highlights (item_movement_highlights.cpp) ----
  /// Outlines what the item reaches (effects, modifiers, moves), draws its mana lines and shows
  /// the squares it may move to.
  void AddHighlights();
  /// Outlines the item in a colour; `vecs`, when given, local points that replace its own cells.
  void CreateHighlight(engine::Color color, const std::vector<engine::Vector2>* vecs = nullptr);
  void RemoveHighlight();
  /// Every outline, mana line and movement square.
  static void RemoveAllHighlights();
  /// Redraws the item's highlights (and with them its mana lines).
  void ResetHighlights();
  /// Marks the squares of `area` the item may move to.
  void ShowSquaresForMovement(Item2Records::Area area);
  /// The same for the item's own move area, keeping the other highlights.
  void ShowSquaresForMovement();
  /// One tile of the template per local point under `gridParents` (default: the "GridParent"),
  /// each showing the tile of its pattern among the points.
  static void ShowSquares(const std::vector<engine::Vector2>& vecs, const engine::GameObject& gameObjectToSpawn,
                          engine::Transform* gridParents = nullptr);
  /// The tile number of `t` among the other children of `parent`.
  [[nodiscard]] static int ChooseSprite(const engine::Transform& t, const engine::Transform& parent);
  /// The border tile of a piece from which of its four neighbours are present.
  [[nodiscard]] static int GetTileNumber(bool up, bool down, bool left, bool right);

  // ---- borders, pips, materials, preview and particles (item_movement_visuals.cpp) ----
  /// Lays a border tile under each of the item's cells (earlier tiles stay).
  void CreateBorder();
  void ChangeBorderColor(engine::Color color);
  /// The first `currentCharges` pips show full, the rest empty.
  void SetCharges(int currentCharges);
  /// The outline material for the item's kind and the player's outline option.
  void ConsiderChangingShader();
  static void ConsiderChangingAllShaders();
  /// A new cursor preview as the item's first child.
  void CreateMousePreview();
  /// Shapes the preview's and the item's own particles by the item's sprite.
  void SetupParticles();
  /// The creation burst, following the preview.
  void SpawnParticles();
  /// Frees the squares the item leaves, unless another backpack item still stands there.
  void ReenableSpritesOfSlotsBelow(const Objects& grids);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  /// The text of a localisation key in the player's language.
  [[nodiscard]] static std::string Text(std::string_view key);
  /// The refusal of a player action: the key's text in a pop-up, then the shake.
  void Refuse(const char* key, bool shake);
  void RefuseSaying(const std::string& text, bool shake);
  /// The item leaves the click item's altar it was offered on (a dragged gift, a carving that
  /// joins the deck).
  void TakeOffTheAltar();
  /// Sends the item off the grid toward free floor space, from where the pointer left it.
  void SendBack();
  void PushCoveredItemsAside(std::vector<ItemMovement*>& covered, engine::Vector3 startPosition,
                             engine::Vector3 endPosition, int recursionNumber);
  void RefreshColliders();
  void ReplaceKindParticles();
  void ShowDragVerdict();
  void RestOverPouch(float dt);
  void EndDragByInput();
  void SetPictureShown(bool shown);
  engine::Coroutine MoveToRest(engine::Vector3 position, bool turnToSpot, int moves);
  /// Takes a child off its holder at once (a second removal in the frame finds nothing) and
  /// destroys it at the end of the frame.
  static void DiscardChild(engine::Transform& child);
  /// AddHighlights' outlines, lines and squares from the item's registered cells.
  void ShowReach(Item2& item);
  /// The movement squares of `area`, without clearing other highlights first.
  void ShowMovementSquares(Item2Records::Area area);
  /// The combat drop runs once per drop, however the frames fall.
  bool isDroppingInCombat_ = false;
};
