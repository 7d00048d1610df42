/*
 * Turns layer names into their positions in a back-to-front list, which renderers use as the first
 * part of their sort key.
 */
#include "platform/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

void SortingLayers::SetLayers(std::vector<std::string> namesBackToFront) {
  // Adding "Default" in front moves the given layers up by one. ValueOf depends on it being there:
  // its fallback calls itself with that name and would otherwise never end.
  if (std::find(namesBackToFront.begin(), namesBackToFront.end(), "Default") == namesBackToFront.end()) {
    namesBackToFront.insert(namesBackToFront.begin(), "Default");
  }
  names_ = std::move(namesBackToFront);
}

int SortingLayers::ValueOf(std::string_view name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  if (it != names_.end()) return int(it - names_.begin());
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second) Debug::LogWarning("Unknown sorting layer: " + std::string(name));
  return ValueOf("Default");
}

SortingLayers& SortingLayers::current() { return Engine::current().Service<SortingLayers>(); }

}  // namespace engine
