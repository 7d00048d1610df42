// LevelUpManager: offering blocks of spaces and loose spaces around the bag.
#include <vector>

#include "backpack/grid_extension.h"
#include "backpack/grid_square.h"
#include "backpack/level_up_manager.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/util/random.h"

namespace {

/// How far from the bag the space search walks.
constexpr int kSpaceSearchDistance = 24;

engine::Transform* GridParentByTag() {
  engine::GameObject* parent = engine::GameObject::FindWithTag("GridParent");
  return parent ? &parent->transform() : nullptr;
}

/// A dropped candidate leaves the physics queries at once, though its object goes at the end of
/// the frame: the search right after must not take it for a candidate still standing.
void Discard(GridExtension& extension) {
  extension.transform().SetParent(nullptr);
  extension.gameObject().SetActive(false);
  engine::Destroy(&extension.gameObject());
}

engine::Vector3 Rounded(engine::Vector3 v) {
  return {engine::Numbers::RoundHalfEven(v.x), engine::Numbers::RoundHalfEven(v.y), engine::Numbers::RoundHalfEven(v.z)};
}

}  // namespace

void LevelUpManager::SetupBlocks() {
  engine::Transform* parent = GridParentByTag();
  // The first offer draws two different blocks; until one is placed, a repeat offers the same two.
  const bool firstOffer = chosenBlockPrefabs.empty();
  std::vector<engine::Ref<engine::GameObject>> pool;
  for (const auto& block : firstOffer ? gridBlockPrefabs : chosenBlockPrefabs) {
    if (block) pool.push_back(block);
  }
  if (pool.size() < 2) engine::Debug::LogWarning("Level-up: fewer than two blocks to offer");
  for (int i = 0; i < 2 && !pool.empty(); ++i) {
    const auto pick = pool.begin() + engine::Random::Range(0, int(pool.size()));
    const engine::Vector3 at = firstOffer ? engine::Vector3{10.0f * float(i) - 5, 0, 0}
                                          : engine::Vector3{13.5f * float(i) - 5.5f, -2.5f, 0};
    engine::Instantiate(**pick, at, 0, parent);
    if (firstOffer) chosenBlockPrefabs.push_back(*pick);
    pool.erase(pick);
  }
  ResizeAllBackpacks();
}

void LevelUpManager::SetupSpaces() {
  for (GridExtension* extension : std::vector<GridExtension*>(GridExtension::gridExtensions)) {
    if (!extension->gameObject().activeSelf()) continue;  // dropped already
    if (extension->selected) {
      extension->isConnected = false;
    } else {
      Discard(*extension);
    }
  }

  engine::Transform* bag = GridParentByTag();
  if (!bag || bag->childCount() == 0) {
    engine::Debug::LogWarning("Level-up: no bag squares to offer spaces around");
    return;
  }
  // The first search marks the selected candidates it reaches as connected; the second then
  // reaches those linked to the bag only through such candidates.
  const auto valid = [this](PathFinding::Location& location, bool isDest) { return isValid(location, isDest); };
  std::vector<PathFinding::Location> locations;
  const engine::Vector3 start = bag->GetChild(0)->position();
  PathFinding::FindAvailableSpaces({start.x, start.y}, kSpaceSearchDistance, valid, locations);
  PathFinding::FindAvailableSpaces({start.x, start.y}, kSpaceSearchDistance, valid, locations);

  // A selected candidate cut off from the bag gives its space back.
  for (engine::Transform* child : std::vector<engine::Transform*>(bag->children())) {
    auto* extension = child->gameObject().GetComponent<GridExtension>();
    if (!extension || extension->isConnected) continue;
    Discard(*extension);
    ChangeSpaces(extension->runicType == GridExtension::RunicType::isRunicNotOnGrid ? 2 : 1);
  }

  for (const PathFinding::Location& location : locations) {
    const engine::Vector3 world{location.position.x, location.position.y, 0};
    const engine::Vector3 local = bag->InverseTransformPoint(world);
    if (local.x < float(-maxSizeX - 1) || local.x > float(maxSizeX + 1) || local.y < float(-maxSizeY) ||
        local.y > float(maxSizeY + 1)) {
      continue;
    }
    bool rune = false;
    bool taken = false;
    for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(location.position)) {
      if (auto* square = collider->gameObject().GetComponent<GridSquare>()) {
        // The carving-deck hero may lay a space over a rune square.
        if (square->isRunic && HeroIs(Character::CharacterName::Zodo)) {
          rune = true;
        } else {
          taken = true;
        }
      }
      if (collider->gameObject().GetComponent<GridExtension>()) taken = true;
      if (taken) break;
    }
    if (taken || !gridExtensionPrefab) continue;
    engine::GameObject* candidate = engine::Instantiate(*gridExtensionPrefab, world, 0, gridParent.get());
    candidate->transform().SetLocalPosition(Rounded(candidate->transform().localPosition()));
    if (rune) {
      if (auto* extension = candidate->GetComponent<GridExtension>()) extension->MakeRunic();
    }
  }
  ResizeAllBackpacks();
}

bool LevelUpManager::isValid(PathFinding::Location& location, bool) {
  static constexpr engine::Vector2 kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (engine::Vector2 offset : kNeighbours) {
    for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(location.position + offset)) {
      const engine::GameObject& object = collider->gameObject();
      const auto* extension = object.GetComponent<GridExtension>();
      if (!object.GetComponent<GridSquare>() && !(extension && extension->selected && extension->isConnected)) continue;
      for (engine::Collider2D* here : engine::Physics2D::OverlapPointAll(location.position)) {
        if (auto* own = here->gameObject().GetComponent<GridExtension>()) own->isConnected = true;
      }
      return true;
    }
  }
  return false;
}
