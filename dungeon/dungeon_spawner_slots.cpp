// DungeonSpawner: taking placeholder slots. Every search walks the enabled slots in the order
// they were enabled, which is the order the scene search gives.
#include <cmath>
#include <vector>

#include "dungeon/dungeon_placeholder.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/core/game_object.h"
#include "platform/util/random.h"

using SlotType = DungeonSpawner::DungeonEventSpawn::Type;

namespace {

engine::Vector2 Planar(const DungeonPlaceholder& slot) {
  const engine::Vector3 p = slot.transform().position();
  return {p.x, p.y};
}

}  // namespace

// Picks at random among the unused slots of the type that share the lowest priority, marks the
// pick as used, then shifts the priorities of other slots to steer later calls. Returns null, with
// nothing changed, when no slot qualifies.
DungeonPlaceholder* DungeonSpawner::FindDungeonPlaceholder(SlotType type) {
  const std::vector<DungeonPlaceholder*>& slots = DungeonPlaceholder::allPlaceholders;
  int limit = 999;
  std::vector<DungeonPlaceholder*> lowest;
  for (DungeonPlaceholder* slot : slots) {
    if (slot->used || slot->type != type || slot->priority > limit) continue;
    // One pass is enough: a strictly lower priority throws out the candidates so far, an equal one
    // joins them. Priorities 3, 1, 1 leave the two slots at 1. A slot above 999 is never a
    // candidate.
    if (slot->priority < limit) lowest.clear();
    limit = slot->priority;
    lowest.push_back(slot);
  }
  if (lowest.empty()) return nullptr;
  DungeonPlaceholder* chosen = lowest[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lowest.size())))];
  chosen->used = true;
  const engine::Vector2 at = Planar(*chosen);
  for (DungeonPlaceholder* slot : slots) {
    if (slot == chosen) continue;
    const float d = engine::Vector2::Distance(Planar(*slot), at);
    // A higher number is taken later, so same-type slots within 2 units become less likely and the
    // type spreads out.
    if (d <= 2 && slot->type == chosen->type) ++slot->priority;
    // Optional rooms near a dangerous one grow eager, far ones less so.
    if (chosen->type == SlotType::optionalDanger && slot->type == SlotType::optional) {
      // At distance 1 the priority drops by 3, at 4 it stays, and at 6 it rises by 2.
      slot->priority -= static_cast<int>(std::nearbyint(4 - d));
    }
  }
  return chosen;
}

// Ignores type and priority: any unused slot will do if its own object carries a room. The slot is
// marked as used, so a second call can't return it.
DungeonRoom* DungeonSpawner::ChooseRandomRoom() {
  std::vector<DungeonPlaceholder*> free;
  for (DungeonPlaceholder* slot : DungeonPlaceholder::allPlaceholders) {
    if (!slot->used && slot->gameObject().GetComponent<DungeonRoom>()) free.push_back(slot);
  }
  if (free.empty()) return nullptr;
  DungeonPlaceholder* chosen = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  chosen->used = true;
  return chosen->gameObject().GetComponent<DungeonRoom>();
}

void DungeonSpawner::MarkAllFilledRoomsAsUsed() {
  for (DungeonPlaceholder* slot : DungeonPlaceholder::allPlaceholders) {
    // The flag is rebuilt from the children both ways, so a slot taken by a search but still
    // without a child becomes free again.
    slot->used = slot->transform().childCount() > 0;
    // Each call takes off another 5, so a second call leaves a forced slot 10 lower.
    if (slot->forceFill) slot->priority -= 5;
  }
}

std::vector<DungeonPlaceholder*> DungeonSpawner::GetDungeonPlaceholdersOfType(SlotType type, bool includeUsed) {
  std::vector<DungeonPlaceholder*> found;
  for (DungeonPlaceholder* slot : DungeonPlaceholder::allPlaceholders) {
    if (slot->type == type && (includeUsed || !slot->used)) found.push_back(slot);
  }
  return found;
}
