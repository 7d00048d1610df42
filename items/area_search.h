#pragma once
// The area search behind Item2::FindItemsAndGridsinArea: which items and backpack squares a rule
// of an item reaches, from the cells the item covers, its rotation and its areas.
//
// Every rule that reaches other things asks this search, many times per consideration of the
// effect queue, so it reads the cell index without copying and drops repeats as it goes with
// reusable hash sets rather than scans of the result lists.
#include <cstdint>
#include <vector>

#include "backpack/grid_object.h"
#include "items/item2.h"

class GridSquare;

/// A set of pointers that empties in constant time, reused from search to search.
class PointerSet {
 public:
  void Clear();
  /// Adds the pointer; false when it was there already. Inline: the search's innermost step.
  bool Insert(const void* p);
  [[nodiscard]] bool Contains(const void* p) const;

 private:
  struct Slot {
    const void* key = nullptr;
    uint32_t stamp = 0;
  };
  void Grow();
  /// Objects sit at regular strides in memory: a multiplicative hash spreads them over the slots.
  [[nodiscard]] size_t Home(const void* p) const {
    return size_t((uint64_t(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  std::vector<Slot> slots_;
  int shift_ = 64;
  uint32_t stamp_ = 1;
  size_t count_ = 0;
};

inline bool PointerSet::Insert(const void* p) {
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  for (size_t i = Home(p);; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.stamp != stamp_) {
      slot = {p, stamp_};
      ++count_;
      return true;
    }
    if (slot.key == p) return false;
  }
}

/// One run of the search for one item. Duct tape runs the search again for the taped item into
/// the same lists, so runs nest; each holds its own scratch sets while it lives.
class AreaSearch {
 public:
  /// What one search works in, kept from search to search so that a search allocates nothing.
  struct Scratch {
    PointerSet seenItems;
    std::vector<GridSquare*> ownSquares;       // the squares under the searching item
    std::vector<engine::Vector2> cellOrigins;  // their world positions
    std::vector<Item2*> candidates;            // a line's or a cell's items before a distance rule picks
  };

  AreaSearch(Item2& searcher, std::vector<Item2*>& items, std::vector<GridSquare*>& grids);
  ~AreaSearch();
  AreaSearch(const AreaSearch&) = delete;
  AreaSearch& operator=(const AreaSearch&) = delete;

  void Run(const std::vector<Item2::Area>& areas, Item2::AreaDistance areaDistance,
           std::vector<Item2*>& connectingItems, const Item2::ItemTypes& validTypes, bool allowGhostly,
           bool allowConnectingItems);

  /// The 15 cells from the cell of `from` in the rounded `direction`: every square on them, and
  /// the items the distance rule lets through.
  void Line(engine::Vector2 from, engine::Vector2 direction, Item2::AreaDistance distance,
            const Item2::ItemTypes* itemTypes, const Item2::ItemTypes* excludedTypes);

 private:
  void SearchArea(Item2::Area area, Item2::AreaDistance distance, const Item2::ItemTypes& validTypes);
  void Neighbour(engine::Vector2 at);
  void PlaySpace(engine::Vector2 at, Item2::AreaDistance distance);
  void AddItemsOutsidePocket(engine::Vector2 at);
  void AddEveryItem(bool onlyOthersInGrid);
  void AddEverySquare();
  void AddItem(Item2* item);
  void AddSquare(GridSquare* square);
  /// Marks the square as listed by this search; false when it was already.
  bool Mark(GridSquare* square) const;

  /// What a full search keeps of what it meets: set once its areas are known, and applied as
  /// things are met rather than in a pass over the lists afterwards.
  struct Reach {
    bool active = false;  // a bare line test keeps everything
    bool keepGhosts = false;
    bool anywhere = false;
    bool searcherInPouch = false;
    bool dropOwnSquares = false;
    const engine::Transform* grid = nullptr;
    const engine::Transform* lastGrid = nullptr;
  };
  void SetReach(const std::vector<Item2::Area>& callerAreas, const std::vector<Item2::Area>& areas, bool allowGhostly);
  [[nodiscard]] bool Reaches(const Item2* item) const;
  [[nodiscard]] bool Reaches(const GridSquare* square) const;

  Item2& searcher_;
  std::vector<Item2*>& items_;
  std::vector<GridSquare*>& grids_;
  Scratch& scratch_;
  uint64_t squareMark_;                 // squares carry the mark of the search that listed them
  GridObject::CellMapping cellOf_;      // nothing moves while a search runs
  Reach reach_;
  engine::Vector2 right_, up_;          // one step sideways and up, scaled by the item
};

/// The squares under the item, one per registered cell: the first grid entry there with a square.
void SquaresUnderItem(Item2& item, std::vector<GridSquare*>& squares);
