#pragma once
// The named sorting layers, back to front. Renderers of a later layer draw over earlier ones,
// whatever their order within the layer. "Default" always exists.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  SortingLayers() : names_{"Default"} {}
  /// Sets the layers back to front; "Default" is added at the back when missing.
  void SetLayers(std::vector<std::string> namesBackToFront);
  /// The layer's drawing value; an unknown name logs once and draws as "Default".
  [[nodiscard]] int ValueOf(std::string_view name) const;
  const std::vector<std::string>& names() const { return names_; }

  /// The running engine's layers.
  static SortingLayers& current();

 private:
  std::vector<std::string> names_;
};

}  // namespace engine
