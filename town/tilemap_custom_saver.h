#pragma once
// TilemapCustomSaver: the town's layout as text. The ground is one character per cell (x outer,
// y inner, over the compressed cell bounds); the structures are ":" ["-" when mirrored] name "+"
// position ":" each. So far the least the town save needs: tiles by a palette of characters,
// structures rebuilt from the templates named after them; the town's own tiles, stored items
// and placement rules come with the town.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/tilemap.h"

namespace engine {
class Transform;
}

class TilemapCustomSaver : public engine::Cloneable<TilemapCustomSaver> {
 public:
  /// The character of an empty cell.
  static constexpr char kEmpty = '.';

  engine::Ref<engine::Tilemap> tilemap;
  /// Each ground tile and the character that stands for it.
  std::vector<std::pair<char, engine::TilePtr>> palette;

  /// The ground as text, with the tilemap's size and origin; none without a tilemap or for a
  /// tile the palette does not hold.
  [[nodiscard]] std::optional<std::string> ConvertToString(engine::Vector2Int& size, engine::Vector2Int& origin) const;
  /// Sets the origin and size, removes every tile and sets one per character.
  void ConvertFromString(std::string_view text, engine::Vector2Int size, engine::Vector2Int origin);
  /// Every structure under the parent; none for a structure without a name.
  [[nodiscard]] static std::optional<std::string> ConvertStructuresToString(const engine::Transform& buildingsParent);
  /// Nothing for an empty text; else replaces the parent's children with the text's structures.
  static void ConvertStringToBuildings(engine::Transform& buildingsParent, std::string_view text);
  /// A structure's name as the layout names it: the object's, without a copy's "(Clone)".
  [[nodiscard]] static std::string StructureName(const engine::GameObject& structure);
};
