// Player: the starting backpack: a free-form bag for Vaduzur, a centred rectangle of odd width
// and height for every other hero.
#include <cmath>

#include "backpack/grid_square.h"
#include "backpack/level_up_manager.h"
#include "backpack/modular_backpack.h"
#include "backpack/path_finding.h"
#include "combat/player.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "run/run_type_manager.h"

namespace {

using Property = RunType::RunProperty::Type;

constexpr engine::Vector2 kFreeFormStart{0, 2.65f};
constexpr int kFreeFormReach = 10;
// Used when the run type sets no size; a set size counts in threes, so 3 gives the same 9 cells.
constexpr int kFreeFormCells = 9;

// Asks the physics world, so the point must be in world coordinates. Other colliders at the point
// are ignored.
bool GridSquareAt(engine::Vector3 world) {
  for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll({world.x, world.y})) {
    if (collider->gameObject().GetComponent<GridSquare>()) return true;
  }
  return false;
}

}  // namespace

void Player::SetBagSize() {
  engine::GameObject* gridParent = engine::GameObject::FindWithTag("GridParent");
  // Tested before any cell is destroyed, so a missing parent or template leaves the present bag as
  // it is.
  if (!gridParent || !gridPrefab) {
    engine::Debug::LogWarning("The starting backpack needs a grid parent and a cell template");
    return;
  }
  // The old cells go at the end of the frame; until then the occupancy tests below still see them.
  for (engine::Transform* child : gridParent->transform().children()) engine::Destroy(&child->gameObject());

  if (characterName == Character::CharacterName::Vaduzur) {
    BuildFreeFormBag(gridParent->transform());
  } else {
    BuildRectangularBag(gridParent->transform());
  }
  // Sprites and sizes depend on the finished set of cells, so both updates follow the building.
  ModularBackpack::SetAllBackpackSprites();
  if (auto* levelUpManager = engine::FindObjectOfType<LevelUpManager>()) levelUpManager->ResizeAllBackpacks();
}

void Player::BuildFreeFormBag(engine::Transform& gridParent) {
  const auto* size = RunTypeManager::CheckForRunProperty(Property::startingBackpackSize);
  // A size of 4 gives 12 cells.
  const int cells = size ? 3 * size->value : kFreeFormCells;
  std::vector<PathFinding::Location> places;
  PathFinding::FindRandomConnectedSpaces(kFreeFormStart, kFreeFormReach, &PathFinding::OpenGridSpace, places, cells);
  for (const PathFinding::Location& place : places) {
    // The cell is created at the found position, then its local position is rounded to whole
    // numbers, so that it lines up with the parent's grid.
    engine::GameObject* cell = engine::Instantiate(*gridPrefab, {place.position.x, place.position.y, 0}, 0, &gridParent);
    const engine::Vector3 local = cell->transform().localPosition();
    cell->transform().SetLocalPosition(
        {engine::Numbers::RoundHalfEven(local.x), engine::Numbers::RoundHalfEven(local.y), engine::Numbers::RoundHalfEven(local.z)});
  }
}

void Player::BuildRectangularBag(engine::Transform& gridParent) {
  // Without a chosen hero the bag is 3 by 3.
  const engine::Vector2 bag = chosenCharacter ? chosenCharacter->defaultBagSize : engine::Vector2{3, 3};
  const auto* size = RunTypeManager::CheckForRunProperty(Property::startingBackpackSize);
  // The loops run from -half to +half, so the width is always odd. A hero width of 4 gives half 2
  // and five columns; a run type size of 4 gives half 1 and three columns. The run type changes
  // the width only, never the height.
  const int halfWidth = size ? (size->value - 1) / 2 : engine::Numbers::FloorToInt(bag.x * 0.5f);
  const int halfHeight = engine::Numbers::FloorToInt(bag.y * 0.5f);
  for (int x = -halfWidth; x <= halfWidth; ++x) {
    for (int y = -halfHeight; y <= halfHeight; ++y) {
      const engine::Vector3 local{static_cast<float>(x), static_cast<float>(y), 0};
      // Cells are placed in the parent's local space but tested in world space, hence the
      // conversion.
      if (GridSquareAt(gridParent.TransformPoint(local))) continue;
      engine::GameObject* cell = engine::Instantiate(*gridPrefab, &gridParent);
      cell->transform().SetLocalPosition(local);
    }
  }
}
