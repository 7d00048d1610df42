// ConnectionManager: building the mana networks, paying and refunding across their stones, the
// mana lines, and the search for items of given types linked side by side.
#include "backpack/connection_manager.h"

#include <algorithm>

#include "backpack/grid_object.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "heroes/mana_stone.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/line_renderer.h"

// Keeps a cached list of mana networks and answers from it which stones an item can draw on. A
// requested rebuild waits, then groups the stones lying in the grid by what GameFlowManager's
// search reaches from them. Payment and its preview both walk the ordered stone list built from
// those networks, and a payment ends by redrawing the lines on show. The separate search by item
// type hands its filter to its callback through the static validTypes, which therefore has to be
// set before the search runs.
Item2::ItemTypes ConnectionManager::validTypes;
ConnectionManager* ConnectionManager::main = nullptr;

namespace {

bool IsManaStone(const Item2& item) {
  return std::find(item.itemType.begin(), item.itemType.end(), Item2::ItemType::ManaStone) != item.itemType.end();
}

// A stone counts while it and its item exist and the item is not disabled.
bool Counts(const ManaStone* stone) {
  // Disabled stones stay listed in their networks and are filtered here at query time, so
  // disabling or enabling one needs no rebuild.
  return stone && stone->item && !stone->item->CheckForStatusEffect(Item2::ItemStatusEffect::Type::disabled);
}

}  // namespace

void ConnectionManager::Awake() {
  // The first instance stays registered; a later one destroys its own object and leaves main
  // untouched.
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
}

void ConnectionManager::OnDestroy() {
  // A destroyed duplicate must not clear the pointer to the instance that is still registered.
  if (main == this) main = nullptr;
}

// ---- building ----

void ConnectionManager::FindManaNetworks() {
  // A new request cancels the one still waiting, so the wait starts over and only the latest
  // request builds.
  if (findManaNetworksRoutine) StopCoroutine(findManaNetworksRoutine);
  findManaNetworksRoutine = StartCoroutine(FindManaNetworksRoutine());
}

engine::Coroutine ConnectionManager::FindManaNetworksRoutine() {
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  BuildManaNetworks();
}

void ConnectionManager::BuildManaNetworks() {
  // This invalidates every ManaNetwork pointer handed out earlier by the queries, so callers must
  // not keep one across a rebuild.
  manaNetworks.clear();
  std::vector<ManaStone*> candidates;
  for (Item2* item : Item2::allItems) {
    if (!item || !IsManaStone(*item)) continue;
    const ItemMovement* movement = item->gameObject().GetComponent<ItemMovement>();
    // Stones outside the grid or inside a pouch start no network.
    if (!movement || !movement->inGrid || movement->inPouch) continue;
    if (auto* stone = item->gameObject().GetComponent<ManaStone>()) candidates.push_back(stone);
  }
  // A network is built from its first stone in list order; the stones it reaches are not built again.
  for (ManaStone* stone : candidates) {
    // The lookup reads the networks built so far in this same pass. If stone A's network already
    // lists stone B, B is skipped here; without this check the group would be built twice and its
    // mana counted twice.
    if (FindNetworkForManaStone(stone) || !stone->item) continue;
    ManaNetwork& network = manaNetworks.emplace_back();
    for (const PathFinding::TransformAndPath& found : GameFlowManager::FindAllItemsOfTypeConnected(stone->item.get())) {
      if (!found.t) continue;
      auto* reached = found.t->gameObject().GetComponent<Item2>();
      if (!reached) continue;
      // A stone goes into both lists: as a source of mana, and as an object the network touches,
      // so a query for the stone's own item finds its network too.
      if (auto* reachedStone = reached->gameObject().GetComponent<ManaStone>(); reachedStone && IsManaStone(*reached)) {
        network.connectedManaStones.emplace_back(reachedStone);
      }
      network.connectedObjects.emplace_back(reached);
    }
  }
}

// ---- queries ----

ConnectionManager::ManaNetworks ConnectionManager::FindManaNetworks(const Item2& item, bool isSummoning) const {
  (void)isSummoning;
  ManaNetworks found;
  for (const ManaNetwork& network : manaNetworks) {
    const auto& objects = network.connectedObjects;
    // Items are matched by identity, and a network is added once even if it lists the item several
    // times.
    if (std::any_of(objects.begin(), objects.end(), [&](const engine::Ref<Item2>& o) { return o.get() == &item; })) {
      found.push_back(&network);
    }
  }
  return found;
}

const ConnectionManager::ManaNetwork* ConnectionManager::FindNetworkForManaStone(const ManaStone* manaStone) const {
  for (const ManaNetwork& network : manaNetworks) {
    const auto& stones = network.connectedManaStones;
    if (std::any_of(stones.begin(), stones.end(), [&](const engine::Ref<ManaStone>& s) { return s.get() == manaStone; })) {
      return &network;
    }
  }
  return nullptr;
}

int ConnectionManager::SumAvailableMana(const Item2& item, bool isSummoning) const {
  (void)isSummoning;
  return SumAvailableMana(FindManaNetworks(item, false));
}

int ConnectionManager::SumAvailableMana(const ManaNetworks& networks) {
  int sum = 0;
  for (const ManaNetwork* network : networks) {
    for (const engine::Ref<ManaStone>& stone : network->connectedManaStones) {
      if (Counts(stone.get())) sum += stone->currentPower;
    }
  }
  return sum;
}

std::vector<ManaStone*> ConnectionManager::ConnectedManaStones(const Item2& item) const {
  // Every stone of a network lies in the grid with its movement component (the rebuild and the
  // connection search only take such items).
  std::vector<ItemMovement*> movements;
  // Sorting works on movement components, so each counted stone is mapped to its item's movement,
  // sorted, and mapped back to the stone on the same object.
  for (const ManaNetwork* network : FindManaNetworks(item, false)) {
    for (const engine::Ref<ManaStone>& stone : network->connectedManaStones) {
      if (!Counts(stone.get())) continue;
      if (auto* movement = stone->item->gameObject().GetComponent<ItemMovement>()) movements.push_back(movement);
    }
  }
  std::vector<ManaStone*> stones;
  for (ItemMovement* movement : ItemMovement::SortByHighestLeftGridPosition(movements)) {
    stones.push_back(movement->gameObject().GetComponent<ManaStone>());
  }
  return stones;
}

// ---- paying and refunding ----

void ConnectionManager::ChangePowerInManaNetwork(Item2& item, int powerToAddOrRemove) {
  const bool refunding = powerToAddOrRemove > 0;
  std::vector<ManaStone*> stones = ConnectedManaStones(item);
  const ManaStone* last = nullptr;
  // Each pass moves one unit or steps to the next stone, so the loop ends when the amount reaches
  // zero or the stones run out. Paying -3 from stones holding 2 and 5 takes the first to 1 and 0,
  // steps on, and leaves the second at 4.
  for (auto s = stones.begin(); powerToAddOrRemove != 0 && s != stones.end();) {
    ManaStone* stone = *s;
    if (refunding ? stone->currentPower == stone->maxPower : stone->currentPower == 0) {
      ++s;
      continue;
    }
    // The flow effect is started once for each stone used, not once for each unit, and before that
    // stone's power changes.
    if (stone != last) {
      if (GameFlowManager::main) GameFlowManager::main->FlowMana(item, stone->transform(), refunding);
      last = stone;
    }
    stone->currentPower += refunding ? 1 : -1;
    powerToAddOrRemove += refunding ? -1 : 1;
  }
  // Lines are refreshed once, after the last unit, so they reflect the final stone contents.
  ConsiderReplacingLines();
}

std::vector<ManaStone*> ConnectionManager::FindManaStonesForItem(const Item2& item, int powerToAddOrRemove) const {
  std::vector<ManaStone*> result;
  if (powerToAddOrRemove == 0) return result;
  const bool refunding = powerToAddOrRemove > 0;
  const std::vector<ManaStone*> stones = ConnectedManaStones(item);
  // Units already assigned to the current stone. It stands in for the change to currentPower that
  // a real payment would make, and restarts at zero for the next stone. For -3 with stones A
  // holding 2 and B holding 5, the result is A, A, B.
  int taken = 0;
  for (auto s = stones.begin(); powerToAddOrRemove != 0 && s != stones.end();) {
    ManaStone* stone = *s;
    const bool gives = refunding ? taken + stone->currentPower < stone->maxPower : stone->currentPower - taken > 0;
    if (!gives) {
      ++s;
      taken = 0;
      continue;
    }
    result.push_back(stone);
    ++taken;
    powerToAddOrRemove += refunding ? -1 : 1;
  }
  return result;
}

// ---- lines ----

void ConnectionManager::DrawLine(std::vector<engine::Vector2>& vecs, bool reverse, ItemMovement* im) {
  // The shown item is recorded even when there is no prefab to draw with; ConsiderReplacingLines
  // relies on it.
  showingLinesOfIM = im;
  if (!linePrefab) return;
  engine::GameObject* line = engine::Instantiate(*linePrefab, &transform());
  if (reverse) std::reverse(vecs.begin(), vecs.end());
  if (auto* renderer = line->GetComponent<engine::LineRenderer>()) {
    std::vector<engine::Vector3> points;
    points.reserve(vecs.size());
    for (engine::Vector2 v : vecs) points.push_back({v.x, v.y, 0});
    renderer->SetPositions(std::move(points));
  }
  lines.emplace_back(line);
}

void ConnectionManager::RemoveAllLines() {
  showingLinesOfIM = nullptr;
  for (const engine::Ref<engine::GameObject>& line : lines) {
    if (line) engine::Destroy(line.get());
  }
  lines.clear();
}

void ConnectionManager::ConsiderReplacingLines() {
  if (!showingLinesOfIM) return;
  // RemoveAllLines clears showingLinesOfIM, so the item is held in a local first to be still
  // reachable for the redraw.
  ItemMovement* shown = showingLinesOfIM.get();
  RemoveAllLines();
  shown->ResetHighlights();
}

// ---- items of given types linked side by side ----

engine::Transform* ConnectionManager::AcceptableItem(PathFinding::Location& location) {
  // Several objects can share a cell; the first that qualifies in list order decides. The
  // components are looked up through the parents because a grid object may sit on a child of its
  // item.
  for (GridObject* entry : GridObject::ObjectsAtCell(GridObject::WorldToCell(location.position))) {
    auto* item = entry->gameObject().GetComponentInParent<Item2>();
    auto* movement = entry->gameObject().GetComponentInParent<ItemMovement>();
    if (item && movement && movement->inGrid && Item2::ShareItemTypes(item->itemType, validTypes, {})) {
      return &item->transform();
    }
  }
  return nullptr;
}

std::vector<PathFinding::TransformAndPath> ConnectionManager::FindAllItemsOfTypeConnected(Item2* activeItem,
                                                                                        const Item2::ItemTypes& types) {
  // The filter stays set after the search, so a later call of the overload without types reuses
  // it.
  validTypes = types;
  return FindAllItemsOfTypeConnected(activeItem);
}

std::vector<PathFinding::TransformAndPath> ConnectionManager::FindAllItemsOfTypeConnected(Item2* activeItem) {
  if (!activeItem || !activeItem->itemMovement) return {};
  // The search starts from one cell of the item, the first its movement reports; an item without
  // cells gives an empty result.
  const std::vector<engine::Vector2> cells = activeItem->itemMovement->FindAllColliders();
  if (cells.empty()) return {};
  // Only the four sides link items; touching at a corner does not.
  static constexpr std::string_view kDirections[] = {"n", "s", "e", "w"};
  // SearchForItems reports each transform once already.
  return PathFinding::SearchForItems(&activeItem->transform(), cells.front(), 30, AcceptableItem, AcceptableItem,
                                     kDirections);
}
