#pragma once
// What the value changers and the extended value changers share: their area search and how the
// items, squares, pockets, pouches and curses in it are counted, and the walk that resets them
// before a save.
#include <vector>

#include "items/item2.h"

class GridSquare;

namespace ValueChangerCounts {

struct Found {
  std::vector<Item2*> items;
  std::vector<GridSquare*> grids;
};

/// The changer's area search: ghostly items allowed, pouches left out, connecting items allowed.
[[nodiscard]] Found Search(Item2& item, const std::vector<Item2::Area>& areas, Item2::AreaDistance areaDistance);
/// The found items that are copies of each template, template by template (an item copying two
/// templates is listed twice).
[[nodiscard]] std::vector<Item2*> Copies(const std::vector<engine::Ref<engine::GameObject>>& itemPrefabs,
                                         const std::vector<Item2*>& found);
/// The found items matching the types.
[[nodiscard]] std::vector<Item2*> OfTypes(const Item2::ItemTypes& types, const std::vector<Item2*>& found);
/// The cells the found items other than `item` need.
[[nodiscard]] int SizeOfOthers(const Item2& item, const std::vector<Item2*>& found);
[[nodiscard]] int NumOfPockets();
/// The spaces of the pockets the item lies in.
[[nodiscard]] int SpacesInThisPocket(Item2& item);
/// The active squares of the scene outside those pockets.
[[nodiscard]] int SpacesInAllOtherPockets(Item2& item);
/// The distinct pockets of the found squares; squares outside pockets are ignored.
[[nodiscard]] int PocketsInArea(const std::vector<GridSquare*>& grids);
/// The items inside the pouch on the object; 0 without one.
[[nodiscard]] int ItemsInThisPouch(const engine::GameObject& object);
/// Curse modifiers and curse item status effects on the item.
[[nodiscard]] int CursesOnItem(const Item2& item);
/// Highlights the items in the changer's colour.
void Highlight(const std::vector<Item2*>& items);

/// The walk before a save: every child of the run's item parent and their children, then the
/// children of each dungeon event, each handed to `reset` (switched on meanwhile when inactive).
void ResetForSaving(void (*reset)(engine::GameObject&));
/// Runs `reset` on the object, switching an inactive object on for it and off again.
void ResetOn(engine::Transform* t, void (*reset)(engine::GameObject&));

}  // namespace ValueChangerCounts
