#pragma once
// The town's item look-ups by display name. Storage panels, buttons and building windows ask
// for every name they show; the catalogue's items are indexed once by display name so a list
// of a thousand names asks a hash map instead of walking the catalogue for each.
#include <string>
#include <string_view>

class Item2;

namespace town {

/// The catalogue item whose display name is that of `name`, or none.
[[nodiscard]] Item2* CatalogueItem(std::string_view name);
/// The same for a name already in display form.
[[nodiscard]] Item2* CatalogueItemByDisplayName(const std::string& displayName);

}  // namespace town
