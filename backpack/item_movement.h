#pragma once
// ItemMovement: the component beside Item2 on every item object that carries where the item is
// and how it moves: in the backpack or a pouch, its shapes and size, its drag, drop and hover
// state, its spot outside the backpack, the curse pushes it took part in, and the templates of
// its card, border, highlights, preview and charge pips.
//
// Rotations are kept as Euler angles in degrees (the 2D engine turns about z only).
#include <vector>

#include "core/custom_input_handler.h"
#include "platform/core/math.h"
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
class GridObject;
class Item2;
class ItemMovementManager;
class LevelUpManager;
class Player;
class SaveManager;
class SpecialItemCleansingFlame;

class ItemMovement : public engine::Cloneable<ItemMovement, CustomInputHandler> {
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
  bool lastInGrid = false;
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

  /// The world centres of every cell the item's box colliders cover, top row first, left to right.
  [[nodiscard]] std::vector<engine::Vector2> FindAllColliders() const;
  [[nodiscard]] std::vector<engine::Vector2> FindAllCollidersFromColliders() const;
  /// Makes and shows a card for the item without removing other cards; the card's object.
  engine::GameObject* ShowCardDirect(Item2& itemOverride, const engine::SpritePtr& spriteOverride, float deltaX);
  /// Marks the item destroyed and takes it off the grid; its object is removed later.
  void DelayDestroy();

  /// A new list ordered top row first, then left to right, by the top-left border tile; ties
  /// keep their order. Mana is spent and refunded in this order.
  [[nodiscard]] static std::vector<ItemMovement*> SortByHighestLeftGridPosition(
      const std::vector<ItemMovement*>& itemMovements);
  /// The cells the item occupies: over its box colliders, width times height, each rounded.
  [[nodiscard]] int GetSpacesNeeded();
  /// Outlines the item in a colour; `vecs`, when given, replaces the item's own cells.
  void CreateHighlight(engine::Color color, const std::vector<engine::Vector2>* vecs = nullptr);
  /// Redraws the item's highlights (and with them its mana lines).
  void ResetHighlights();
  /// Plays the item's "itemModified" state: its numbers changed.
  engine::Coroutine ModifiedAnimation();
  /// Takes the item out of the backpack's cells and counts.
  void RemoveFromGrid();
  /// Moves the item out of the backpack to a free spot (or the cursor).
  void MoveOutOfGrid(bool findNewPosition, bool moveToMouse);
  /// Moves the item out of the backpack at a world position, as a drop there would.
  void MoveOut(engine::Vector3 position);
  /// The item's use animation; ends at once.
  engine::Coroutine PlayAnimation();
  /// Shows the item's charges.
  void SetCharges(int currentCharges);
};
