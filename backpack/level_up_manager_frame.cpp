// LevelUpManager: fitting the bag frame around the squares the bag holds.
#include <cmath>
#include <functional>

#include "backpack/grid_extension.h"
#include "backpack/level_up_manager.h"
#include "backpack/modular_backpack.h"
#include "backpack/pocket_manager.h"
#include "combat/player.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"

namespace {

using engine::Transform;
using engine::Vector3;

/// The children of the grid parent standing exactly on the line, in child order.
std::vector<Transform*> ChildrenOnLine(const Transform& gridParent, bool acceptExtension,
                                       const std::function<bool(Vector3)>& onLine) {
  std::vector<Transform*> out;
  for (Transform* child : gridParent.children()) {
    if (!onLine(child->localPosition())) continue;
    const auto* extension = child->gameObject().GetComponent<GridExtension>();
    // A bag square is recognised by its tag. An extension counts only when the caller accepts
    // extensions and it is selected, so a frame measured with extensions already stretches around
    // the chosen spaces and ignores the ones merely on offer.
    if (child->gameObject().CompareTag("GridSquare") || (acceptExtension && extension && extension->selected)) {
      out.push_back(child);
    }
  }
  return out;
}

/// The entry that beats every other strictly on `key` (ties keep the first), or none.
Transform* MostBy(const std::vector<Transform*>& spaces, float start, const std::function<bool(float, float)>& beats,
                  float (*key)(const Transform&)) {
  Transform* best = nullptr;
  float bestKey = start;
  for (Transform* space : spaces) {
    // With std::less and a start of 999, the keys 2, -1, -1 go as follows: 2 beats 999, the first
    // -1 beats 2, and the second -1 does not beat its equal, so the first one is returned. An
    // empty list returns null, which callers must check.
    if (beats(key(*space), bestKey)) {
      best = space;
      bestKey = key(*space);
    }
  }
  return best;
}

float LocalX(const Transform& t) { return t.localPosition().x; }
float LocalY(const Transform& t) { return t.localPosition().y; }

// This writes all three coordinates, so a caller that means to move a piece along one axis has to
// pass the current value of the other back in. A missing renderer is skipped.
void SetLocal(engine::SpriteRenderer* renderer, float x, float y, float z) {
  if (renderer) renderer->transform().SetLocalPosition({x, y, z});
}

}  // namespace

std::vector<Transform*> LevelUpManager::GetRowOfGrid(float y, bool acceptExtension, const Transform& gridParent) {
  // The comparison is exact. A child at y = 1.001 belongs to no row, so squares have to stand on
  // whole local coordinates; SetupSpaces rounds its candidates' positions for the same grid.
  return ChildrenOnLine(gridParent, acceptExtension, [y](Vector3 local) { return local.y == y; });
}

std::vector<Transform*> LevelUpManager::GetColumnOfGrid(float x, bool acceptExtension, const Transform& gridParent) {
  return ChildrenOnLine(gridParent, acceptExtension, [x](Vector3 local) { return local.x == x; });
}

Transform* LevelUpManager::GetLeftMostGrid(const std::vector<Transform*>& gridSpaces) {
  // The start value must lose to every real coordinate, hence 999 when looking for the smallest
  // and -999 when looking for the largest.
  return MostBy(gridSpaces, 999, std::less<float>(), LocalX);
}

Transform* LevelUpManager::GetRightMostGrid(const std::vector<Transform*>& gridSpaces) {
  return MostBy(gridSpaces, -999, std::greater<float>(), LocalX);
}

Transform* LevelUpManager::GetBottomMostGrid(const std::vector<Transform*>& gridSpaces) {
  return MostBy(gridSpaces, 999, std::less<float>(), LocalY);
}

Transform* LevelUpManager::GetTopMostGrid(const std::vector<Transform*>& gridSpaces) {
  return MostBy(gridSpaces, -999, std::greater<float>(), LocalY);
}

void LevelUpManager::ResizeAllBackpacks() {
  for (ModularBackpack* frame : engine::FindObjectsOfType<ModularBackpack>()) ResizeBackpack(*frame);
}

void LevelUpManager::ResizeBackpack(ModularBackpack& modBack) {
  if (!player || !player->chosenCharacter || !modBack.gridParent) return;
  // These members are overwritten for each frame, so after ResizeAllBackpacks they refer to the
  // pieces of the last frame resized.
  topBackpackSprite = modBack.topRenderer;
  leftBackpackSprite = modBack.leftRenderer;
  rightBackpackSprite = modBack.rightRenderer;
  bottomBackpackSprite = modBack.bottomRenderer;
  backgroundBackpackSprite = modBack.backgroundRenderer;
  const Transform& squares = *modBack.gridParent;
  // The free-form bag keeps one frame whatever its squares.
  const bool fixedFrame = HeroIs(Character::CharacterName::Vaduzur);

  float minX = 999, maxX = -999;
  // Each row gives its own two ends, and the widest of them win. Selected extensions are included.
  for (int y = -maxSizeY; y <= maxSizeY; ++y) {
    const auto row = GetRowOfGrid(float(y), true, squares);
    if (Transform* left = GetLeftMostGrid(row); left && LocalX(*left) < minX) minX = LocalX(*left);
    if (Transform* right = GetRightMostGrid(row); right && LocalX(*right) > maxX) maxX = LocalX(*right);
  }
  // This has to follow the scan, because it replaces whatever was measured: the width becomes 10
  // around a centre of 0.
  if (fixedFrame) maxX = 5, minX = -5;
  // The squares' span (the sum of the two ends' distances from the centre column only while
  // the squares reach both sides of it); a bag without squares gets no width.
  const float centreX = (minX + maxX) / 2;
  // The span runs between square centres. Squares from x = -1 to x = 3 give a centre of 1 and a
  // width of 4; the top piece adds 1, half a cell beyond each end, and becomes 5 wide.
  const float width = minX <= maxX ? maxX - minX : 0;

  engine::SpriteRenderer* top = topBackpackSprite.get();
  engine::SpriteRenderer* bottom = bottomBackpackSprite.get();
  engine::SpriteRenderer* left = leftBackpackSprite.get();
  engine::SpriteRenderer* right = rightBackpackSprite.get();
  engine::SpriteRenderer* background = backgroundBackpackSprite.get();
  if (top) {
    // Only x is settled here. The current y is carried over until the columns have been measured
    // further down.
    SetLocal(top, centreX, top->transform().localPosition().y, 0);
    top->size = {width + 1, top->size.y};
  }
  if (bottom) {
    SetLocal(bottom, centreX, bottom->transform().localPosition().y, -1);
    bottom->size = {width + 1.25f, bottom->size.y};
  }
  // minX is the centre of the leftmost square, so 1.5 puts the side piece's centre one unit
  // outside that square's edge.
  if (left) SetLocal(left, minX - 1.5f, left->transform().localPosition().y, 0);
  if (right) SetLocal(right, maxX + 1.5f, right->transform().localPosition().y, 0);

  float minY = 999, maxY = -999;
  for (int x = -maxSizeX; x <= maxSizeX; ++x) {
    const auto column = GetColumnOfGrid(float(x), true, squares);
    if (Transform* low = GetBottomMostGrid(column); low && LocalY(*low) < minY) minY = LocalY(*low);
    if (Transform* high = GetTopMostGrid(column); high && LocalY(*high) > maxY) maxY = LocalY(*high);
  }
  if (fixedFrame) maxY = 2, minY = -2;
  const float centreY = (minY + maxY) / 2;
  const float height = minY <= maxY ? maxY - minY : 0;

  for (engine::SpriteRenderer* side : {left, right}) {
    if (!side) continue;
    // The extra 0.5 and 3 make the sides reach further up than down. For minY = -1 and maxY = 1,
    // the centre is 0.5 and the size 5, so an unscaled side runs from -2, the height of the bottom
    // piece's centre, up to 3.
    SetLocal(side, side->transform().localPosition().x, centreY + 0.5f, 0);
    side->size = {side->size.x, height + 3};
  }
  // The depth of -1 is repeated because SetLocal would otherwise replace the one set with x above.
  if (bottom) SetLocal(bottom, bottom->transform().localPosition().x, minY - 1, -1);
  if (top) SetLocal(top, top->transform().localPosition().x, maxY + 1.25f, 0);
  if (background) {
    // One extra unit in each direction covers the outer squares up to their edges, since the span
    // stops at their centres.
    background->size = {width + 1, height + 1};
    SetLocal(background, centreX, centreY, 1);
  }
  if (fixedFrame && PocketManager::main) PocketManager::main->DeterminePockets();
}
