#pragma once
// ModTextGen: writes card texts for mod items that leave theirs out, and offers every card the
// phrase that "[rotation]" stands for in a rotated item's text.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class ModTextGen : public engine::Cloneable<ModTextGen> {
 public:
  /// The live generator, or none.
  static inline ModTextGen* main = nullptr;

  /// The card windows of mod carvings and treats.
  engine::Ref<engine::GameObject> carvingCardPrefab;
  engine::Ref<engine::GameObject> treatCardPrefab;

  /// The phrases of "[rotation]", in the order in which they win when a text names several areas.
  static constexpr std::array<std::pair<Item2::Area, std::string_view>, 6> rotationalStrings{{
      {Item2::Area::top, "[above] "},
      {Item2::Area::bottom, "[below] "},
      {Item2::Area::left, "[to the left] "},
      {Item2::Area::right, "[to the right] "},
      {Item2::Area::column, "[in this column] "},
      {Item2::Area::row, "[in this row] "},
  }};

  /// The phrase of the first area of the table that the list holds; "" when it holds none.
  [[nodiscard]] static std::string GetModifierRotation(const std::vector<Item2::Area>& areas);

 protected:
  void Awake() override {
    if (!main) main = this;
  }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
