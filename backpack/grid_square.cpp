// GridSquare: a bag square's life in the list of all squares, and the queries over that list.
#include "backpack/grid_square.h"

#include <algorithm>
#include <cmath>

#include "backpack/grid_block.h"
#include "backpack/grid_object.h"
#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "combat/player.h"
#include "heroes/character.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/sprite_renderer.h"
#include "run/item_pouch_master.h"

using engine::Vector2;

// Keeps the list of enabled bag squares and answers questions about the bag by walking it.
// Enabling or starting a square adds it, and disabling or destroying it takes it out, so the raw
// pointers stay valid. Update gives squares outside a level-up block an entry in the cell index,
// which AddToGrid then refreshes. The searches for a near square compare transform positions and
// do not consult that index.
std::vector<GridSquare*> GridSquare::allGrids;

namespace {

// Null until both the player and the chosen character exist, so each caller tests the result.
const Character* Hero() {
  return Player::main && Player::main->chosenCharacter ? &*Player::main->chosenCharacter : nullptr;
}

// Null objects and objects without a square are dropped, so the result may be shorter than the
// input.
std::vector<GridSquare*> SquaresOf(const std::vector<engine::GameObject*>& objects) {
  std::vector<GridSquare*> out;
  for (engine::GameObject* o : objects) {
    if (auto* square = o ? o->GetComponent<GridSquare>() : nullptr) out.push_back(square);
  }
  return out;
}

}  // namespace

GridSquare::GridSquare() { enabledInterface = true; }

// The list outlives scenes: a square never stays in it past its end.
GridSquare::~GridSquare() { std::erase(allGrids, this); }

// ---- lifecycle ----

void GridSquare::OnTransformParentChanged() { hangsUnder_ = transform().parent(); }

void GridSquare::Awake() {
  // Read here too, so the stored parent is right before any change of parent is reported.
  hangsUnder_ = transform().parent();
  // A pouch's master square is the pouch itself, not a square of the bag.
  if (GetComponent<ItemPouchMaster>()) SetEnabled(false);
}

void GridSquare::OnEnable() {
  // Start adds the square as well, so both places check first; a double entry would count twice in
  // the queries.
  if (std::find(allGrids.begin(), allGrids.end(), this) == allGrids.end()) allGrids.push_back(this);
}

void GridSquare::OnDisable() { std::erase(allGrids, this); }

void GridSquare::Start() {
  // Update relies on this to tell the bag's own squares from those of a block.
  gridBlock = GetComponentInParent<GridBlock>();
  if (std::find(allGrids.begin(), allGrids.end(), this) == allGrids.end()) allGrids.push_back(this);
  if (!player) player = Player::main;
  FetchRenderer();
  if (const Character* hero = Hero()) SetSprite(hero->standardGridSprite);
}

void GridSquare::Update() {
  // Squares of the bag itself get their cell entry here; level-up blocks bring their own.
  if (!gridObject && !gridBlock) {
    gridObject = GetComponent<GridObject>();
    if (!gridObject) gridObject = gameObject().AddComponent<GridObject>();
    // A new GridObject starts out as an item. The type must be changed, or filters for grid
    // objects and the road search would pass the square over.
    gridObject->type = GridObject::Type::grid;
  }
  if (!player) player = Player::main;
  // The flag means something only while an item lies here, so it is dropped as soon as the square
  // is empty.
  if (!containsItem) itemCountsAsEmpty = false;
}

// Fetched on demand, so the sprite and colour can be set before Start has run.
void GridSquare::FetchRenderer() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

// ---- instance operations ----

void GridSquare::SetSprite(engine::SpritePtr sprite) {
  FetchRenderer();
  if (spriteRenderer) spriteRenderer->sprite = std::move(sprite);
}

void GridSquare::SetColor() {
  const Character* hero = Hero();
  if (!hero || hero->characterName != Character::CharacterName::Zodo) return;
  FetchRenderer();
  if (!spriteRenderer) return;
  const engine::Color tint = isRunic ? engine::Color(0.46f, 1, 0.71f) : engine::Color(1, 1, 1);
  // The renderer's own alpha is kept, so tinting does not undo a fade.
  spriteRenderer->color = {tint.r, tint.g, tint.b, spriteRenderer->color.a};
}

void GridSquare::GetGridObject() {
  gridObject = GetComponent<GridObject>();
  if (!gridObject) gridObject = gameObject().AddComponent<GridObject>();
}

void GridSquare::AddToGrid() {
  if (!gridObject) return;
  // Cleared separately because SnapToGrid can return early and would then leave the old cells
  // registered.
  gridObject->ClearGridPositions();
  gridObject->SnapToGrid();
}

// Asks physics what lies at the square's position instead of reading containsItem. A hit counts
// only if it is tagged as an item, a pouch is found for it and its movement says it is in the
// grid.
bool GridSquare::TestForItem() const {
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(transform().position())) {
    engine::GameObject& object = hit->gameObject();
    if (!object.CompareTag("Item") || !ItemPouch::FindPouchForItem(&object)) continue;
    if (auto* movement = object.GetComponent<ItemMovement>(); movement && movement->inGrid) return true;
  }
  return false;
}

// ---- statics ----

void GridSquare::AllGetGridObject() {
  for (GridSquare* s : allGrids) s->GetGridObject();
}

void GridSquare::AddAllToGrid() {
  for (GridSquare* s : allGrids) s->AddToGrid();
}

bool GridSquare::BackpackIsFull() {
  // With no squares in the list this is true, as all_of is for an empty range.
  return std::all_of(allGrids.begin(), allGrids.end(), [](GridSquare* s) { return s->containsItem; });
}

void GridSquare::ChangeAllColliders(bool activate) {
  for (GridSquare* s : allGrids) {
    if (auto* box = s->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(activate);
  }
}

// Pouch squares win over bag squares: hovering two of a pouch and one of the bag returns just the
// two and sets inPouch.
std::vector<engine::GameObject*> GridSquare::ConsiderIfHoveringInPouch(const std::vector<engine::GameObject*>& gridSquares,
                                                                       bool& inPouch) {
  std::vector<engine::GameObject*> pouchSquares, others;
  for (engine::GameObject* o : gridSquares) {
    if (auto* square = o ? o->GetComponent<GridSquare>() : nullptr) (square->isPouch ? pouchSquares : others).push_back(o);
  }
  inPouch = !pouchSquares.empty();
  return inPouch ? pouchSquares : others;
}

GridSquare* GridSquare::GetClosestGridSquare(Vector2 position) {
  GridSquare* closest = nullptr;
  // Squares 999 units away or further are never chosen, so the result can be null even when
  // squares exist. On a tie the earlier one in the list stays.
  float best = 999;
  for (GridSquare* s : allGrids) {
    const float d = Vector2::Distance(s->transform().position(), position);
    if (d < best) {
      best = d;
      closest = s;
    }
  }
  return closest;
}

GridSquare* GridSquare::GetClosestGridSquareInDirection(Vector2 position, Vector2 dir) {
  // Aiming 0.75 ahead favours the next square over the present one: from (0, 0) going right the
  // target is (0.75, 0), which is 0.25 from the square at (1, 0) and 0.75 from the one at (0, 0).
  const Vector2 target = position + dir * 0.75f;
  const bool horizontal = std::fabs(dir.x) > std::fabs(dir.y) && std::fabs(dir.x) > 0.5f;
  const bool vertical = std::fabs(dir.y) > std::fabs(dir.x) && std::fabs(dir.y) > 0.5f;
  GridSquare* closest = nullptr;
  float best = 999;
  for (GridSquare* s : allGrids) {
    const Vector2 at = s->transform().position();
    const float offX = std::fabs(at.x - target.x), offY = std::fabs(at.y - target.y);
    // Drops squares lying more to the side of the target than along the direction. An even
    // diagonal or a very short direction sets neither flag, and then distance alone decides.
    if ((horizontal && offY > offX) || (vertical && offX > offY)) continue;
    const float d = Vector2::Distance(at, target);
    if (d < best) {
      best = d;
      closest = s;
    }
  }
  return closest;
}

std::vector<Vector2> GridSquare::GetAllGridVectors() {
  std::vector<Vector2> out;
  out.reserve(allGrids.size());
  for (GridSquare* s : allGrids) out.push_back(s->transform().position());
  return out;
}

GridSquare* GridSquare::GetGridSquare(int x, int y) {
  for (GridSquare* s : allGrids) {
    const engine::Vector3 local = s->transform().localPosition();
    // An exact comparison: a square at local x 2.5 matches no whole number.
    if (local.x == float(x) && local.y == float(y)) return s;
  }
  return nullptr;
}

std::vector<GridSquare*> GridSquare::GetAllOpenSquares() {
  std::vector<GridSquare*> out;
  for (GridSquare* s : allGrids) {
    s->FetchRenderer();
    // Open means that the renderer is switched on; whether an item lies there is not asked.
    if (s->spriteRenderer && s->spriteRenderer->enabled()) out.push_back(s);
  }
  return out;
}

int GridSquare::IsRunicSquareInList(const std::vector<engine::GameObject*>& grids) {
  auto squares = SquaresOf(grids);
  return int(std::count_if(squares.begin(), squares.end(), [](GridSquare* s) { return s->isRunic; }));
}

int GridSquare::IsPouchSquareInList(const std::vector<engine::GameObject*>& grids, ItemPouch*& pouch) {
  auto squares = SquaresOf(grids);
  const int count = int(std::count_if(squares.begin(), squares.end(), [](GridSquare* s) { return s->isPouch; }));
  // The pouch is always written, and is null when no pouch square was found. It is the open pouch,
  // not one worked out from the squares.
  pouch = count != 0 ? ItemPouch::GetOpenPouch() : nullptr;
  return count;
}
