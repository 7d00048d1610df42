#pragma once
// GridSquare: one cell of the hero's bag. A small object with a sprite, a box collider and a
// GridObject of type grid that registers its cell; the static list of all squares and the
// queries over it.
#include <cstdint>
#include <vector>

#include "core/custom_input_handler.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace engine {
class SpriteRenderer;
}
class GridBlock;
class GridObject;
class ItemPouch;
class Player;

class GridSquare : public engine::Cloneable<GridSquare, CustomInputHandler> {
 public:
  GridSquare();
  ~GridSquare() override;

  engine::Ref<Player> player;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  bool isRunic = false;
  bool isPouch = false;
  bool containsItem = false;
  bool itemCountsAsEmpty = false;
  engine::Ref<ItemPouch> itemPouch;
  engine::Ref<GridObject> gridObject;
  engine::Ref<GridBlock> gridBlock;

  /// Every enabled square, no duplicates.
  static std::vector<GridSquare*> allGrids;

  [[nodiscard]] bool CountAsEmpty() const { return itemCountsAsEmpty || !containsItem; }
  /// The object the square hangs under (its grid), kept as it changes: the area search asks for
  /// it of every square it reaches.
  [[nodiscard]] const engine::Transform* HangsUnder() const { return hangsUnder_; }
  void SetSprite(engine::SpritePtr sprite);
  /// Rune squares stand out in the carving-deck hero's bag; other heroes' squares keep their colour.
  void SetColor();
  void GetGridObject();
  void AddToGrid();
  /// Whether an in-grid item of an open pouch covers this square.
  [[nodiscard]] bool TestForItem() const;

  static void AllGetGridObject();
  static void AddAllToGrid();
  [[nodiscard]] static bool BackpackIsFull();
  static void ChangeAllColliders(bool activate);
  [[nodiscard]] static std::vector<engine::GameObject*> ConsiderIfHoveringInPouch(
      const std::vector<engine::GameObject*>& gridSquares, bool& inPouch);
  [[nodiscard]] static GridSquare* GetClosestGridSquare(engine::Vector2 position);
  [[nodiscard]] static GridSquare* GetClosestGridSquareInDirection(engine::Vector2 position, engine::Vector2 dir);
  [[nodiscard]] static std::vector<engine::Vector2> GetAllGridVectors();
  [[nodiscard]] static GridSquare* GetGridSquare(int x, int y);
  [[nodiscard]] static std::vector<GridSquare*> GetAllOpenSquares();
  [[nodiscard]] static int IsRunicSquareInList(const std::vector<engine::GameObject*>& grids);
  [[nodiscard]] static int IsPouchSquareInList(const std::vector<engine::GameObject*>& grids, ItemPouch*& pouch);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend class AreaSearch;
  void FetchRenderer();

  uint64_t areaSearchMark_ = 0;  // the area search that last listed this square (its repeat test)
  const engine::Transform* hangsUnder_ = nullptr;
};

/// Marks the object under which the bag's squares (tag "GridParent") or items ("ItemParent") sit.
class GridParent : public engine::Cloneable<GridParent> {};
