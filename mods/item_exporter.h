#pragma once
// ItemExporter: writes the game's own items in the mod item format, worked examples for
// modders. So far the item's name, rarity and types; its shape, costs, effects and pictures
// come with the mods.
#include <filesystem>
#include <string>

#include "platform/json/json.h"

class Item2;

class ItemExporter {
 public:
  ItemExporter() = delete;

  /// The item's document in the mod item format; its pictures are written under `dir`.
  [[nodiscard]] static engine::OrderedJson SerializeItem(const Item2& item, const std::filesystem::path& dir);
  /// The item's name in the current language, title-cased as English names are.
  [[nodiscard]] static std::string TitleName(const Item2& item);
};
