#pragma once
// TilemapCustomSaver: the town's layout as two texts inside the town save.
//
// The tile text is one token per cell of the path tilemap's bounds, x outer and y inner (column
// after column, bottom to top): a digit is the cell's kind's index in the palette `tiles`, "x"
// an empty cell or a kind the palette lacks. Its size and origin travel beside it.
//
// The structure text is one record per structure, simply joined:
//   ":" ["-" when mirrored] NAME "+" "(x, y, z)" ["+" ("~" item)*] ":"
// with the display name, two decimals and "." whatever the locale, and the stored items of a
// structure that keeps some. A record whose name the catalogue does not know is kept as it was
// read and written back unchanged, so its structure and items come back once it is known again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/tilemap.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TilemapCustomSaver : public engine::Cloneable<TilemapCustomSaver> {
 public:
  /// The tile text holds one digit per cell, so the palette holds ten kinds at most.
  static constexpr size_t kMaxPalette = 10;
  static constexpr char kEmpty = 'x';

  /// The palette: a kind's index is its token.
  std::vector<engine::TilePtr> tiles;
  engine::Ref<engine::Tilemap> tilemap;
  /// Records read whose structure the catalogue does not know, kept to be written back.
  std::vector<std::string> unknownRecords;

  /// The tile text, with the tilemap's size and origin; none without a tilemap or with a
  /// palette of more kinds than one digit can name.
  [[nodiscard]] std::optional<std::string> ConvertToString(engine::Vector2Int& size, engine::Vector2Int& origin) const;
  /// Sets the origin and size, empties the cells and reads one token per cell; a short text,
  /// an unknown character or a digit past the palette leave the cell empty.
  void ConvertFromString(std::string_view text, engine::Vector2Int size, engine::Vector2Int origin);
  void RemoveAllTiles();
  [[nodiscard]] std::string GetCharFromBase(const engine::TilePtr& tile) const;
  [[nodiscard]] engine::TilePtr GetTileBaseFromChar(char token) const;

  /// Every active structure under the parent, then the records kept unread; none when a name
  /// holds a character of the format.
  [[nodiscard]] std::optional<std::string> ConvertStructuresToString(const engine::Transform& buildingsParent) const;
  /// Nothing for an empty text; else replaces the parent's children with the text's structures.
  void ConvertStringToBuildings(engine::Transform& buildingsParent, std::string_view text);
  /// "(x, y, z)" in the invariant culture; none unless three numbers stand there.
  [[nodiscard]] static std::optional<engine::Vector3> StringToVector3(std::string_view text);
  /// The record of one structure.
  [[nodiscard]] static std::optional<std::string> StructureRecord(const engine::GameObject& structure);
};
