#include "town/storage_catalogue.h"

#include <unordered_map>

#include "heroes/debug_item_manager.h"
#include "items/item2.h"

namespace town {
namespace {

/// The index, rebuilt when the catalogue or its item list changes.
struct Index {
  engine::Ref<DebugItemManager> catalogue;
  const void* items = nullptr;
  size_t count = 0;
  std::unordered_map<std::string, engine::Ref<Item2>> byName;

  void Refresh() {
    DebugItemManager* now = DebugItemManager::main;
    if (now && catalogue.get() == now && items == now->item2s.data() && count == now->item2s.size()) return;
    byName.clear();
    catalogue = now;
    items = now ? now->item2s.data() : nullptr;
    count = now ? now->item2s.size() : 0;
    if (!now) return;
    // The first item of a name answers, as the catalogue's own look-up does.
    for (const engine::Ref<Item2>& item : now->item2s) {
      if (item) byName.emplace(item->DisplayName(), item);
    }
  }
};

Index& TheIndex() {
  static Index index;
  return index;
}

}  // namespace

Item2* CatalogueItemByDisplayName(const std::string& displayName) {
  Index& index = TheIndex();
  index.Refresh();
  const auto found = index.byName.find(displayName);
  return found != index.byName.end() ? found->second.get() : nullptr;
}

Item2* CatalogueItem(std::string_view name) { return CatalogueItemByDisplayName(Item2::GetDisplayName(name)); }

}  // namespace town
