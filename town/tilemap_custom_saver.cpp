// TilemapCustomSaver: the ground and the structures to and from text.
#include "town/tilemap_custom_saver.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/text/text.h"
#include "run/item_storage.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_structure.h"
#include "town/overworld_tile_manager.h"

using engine::Vector3;

namespace {

/// "(x, y, z)" with two decimals and ".", whatever the locale (printf's "C" locale).
std::string FormatPosition(Vector3 at) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", double(at.x), double(at.y), double(at.z));
  return text;
}

// ":" encloses a record, "+" divides its fields and "~" leads each stored item. A name holding one
// of them would be cut apart when read back.
bool HoldsFormatCharacter(std::string_view name) { return name.find_first_of(":+~") != std::string_view::npos; }

// Empty pieces are kept: ":a::b:" split at ":" gives "", "a", "", "b" and "". There is always at
// least one piece, so callers may use the first without a test. The pieces are views into the
// text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

// ---- the tile text ----

std::string TilemapCustomSaver::GetCharFromBase(const engine::TilePtr& tile) const {
  if (!tile) return std::string(1, kEmpty);
  const auto found = std::find(tiles.begin(), tiles.end(), tile);
  // The token is the tile's index in the palette, so reordering tiles changes what existing texts
  // mean. A tile that is not in the palette is written like an empty cell.
  return found == tiles.end() ? std::string(1, kEmpty) : std::to_string(found - tiles.begin());
}

engine::TilePtr TilemapCustomSaver::GetTileBaseFromChar(char token) const {
  // The inverse of GetCharFromBase for one-digit tokens. Any other character, or a digit beyond
  // the palette, gives an empty cell.
  if (token < '0' || token > '9') return nullptr;
  const size_t index = size_t(token - '0');
  return index < tiles.size() ? tiles[index] : nullptr;
}

std::optional<std::string> TilemapCustomSaver::ConvertToString(engine::Vector2Int& size, engine::Vector2Int& origin) const {
  if (!tilemap) return std::nullopt;
  if (tiles.size() > kMaxPalette) {
    // Two-digit tokens could not be read back one character a cell.
    engine::Debug::LogError("The town's ground has " + std::to_string(tiles.size()) + " tile kinds; a save holds 10");
    return std::nullopt;
  }
  // The bounds are compressed before they are read, and the size, the origin and the cells of the
  // text all come from those same bounds.
  tilemap->CompressBounds();
  const engine::BoundsInt& bounds = tilemap->cellBounds();
  size = {bounds.size.x, bounds.size.y};
  origin = {bounds.position.x, bounds.position.y};
  std::string text;
  text.reserve(size_t(std::max(0, size.x * size.y)));
  // Cells are written column by column, with y running fastest. ConvertFromString must walk in the
  // same order: in an area of 2 by 3 cells at origin (0, 0), the character at index 4 belongs to x
  // 1, y 1.
  for (int x = bounds.min().x; x < bounds.max().x; ++x) {
    for (int y = bounds.min().y; y < bounds.max().y; ++y) text += GetCharFromBase(tilemap->GetTile({x, y, 0}));
  }
  return text;
}

void TilemapCustomSaver::RemoveAllTiles() {
  if (!tilemap) return;
  // Works on a copy of the bounds, so the range of the loops stays fixed while tiles are being
  // set.
  const engine::BoundsInt bounds = tilemap->cellBounds();
  for (int x = bounds.min().x; x < bounds.max().x; ++x) {
    for (int y = bounds.min().y; y < bounds.max().y; ++y) tilemap->SetTile({x, y, 0}, nullptr);
  }
}

void TilemapCustomSaver::ConvertFromString(std::string_view text, engine::Vector2Int size, engine::Vector2Int origin) {
  if (!tilemap) return;
  // The new area is set before the clearing, so RemoveAllTiles covers the cells about to be
  // filled. A text that is too short leaves the remaining cells empty, and surplus characters are
  // ignored.
  tilemap->SetOrigin({origin.x, origin.y, 0});
  tilemap->SetSize({size.x, size.y, 0});
  RemoveAllTiles();
  size_t index = 0;
  for (int x = origin.x; x < origin.x + size.x; ++x) {
    for (int y = origin.y; y < origin.y + size.y; ++y, ++index) {
      if (index < text.size()) tilemap->SetTile({x, y, 0}, GetTileBaseFromChar(text[index]));
    }
  }
  if (text.size() != size_t(std::max(0, size.x * size.y))) {
    engine::Debug::LogWarning("The town's ground text has " + std::to_string(text.size()) + " cells for " +
                              std::to_string(size.x) + "x" + std::to_string(size.y));
  }
  // Runs after the last tile is set, so the tile manager sees the finished ground.
  if (Overworld_TileManager::main) Overworld_TileManager::main->SyncCellEntries();
}

// ---- the structure text ----

std::optional<std::string> TilemapCustomSaver::StructureRecord(const engine::GameObject& structure) {
  // A mirrored structure with two stored items gives ":-Hut+(1.50, -2.00, 0.00)+~Rope~Lamp:". Only
  // an x scale of exactly -1 counts as mirrored, and no other scale is recorded. Positions are
  // rounded to two decimals.
  const std::string name = Item2::GetDisplayName(structure.name);
  std::string record = ":";
  if (structure.transform().localScale().x == -1) record += "-";
  record += name + "+" + FormatPosition(structure.transform().position());
  if (const auto* storage = structure.GetComponent<ItemStorage>()) {
    record += "+";
    for (const std::string& item : storage->storedItems) {
      if (HoldsFormatCharacter(item)) {
        engine::Debug::LogError("A stored item's name holds \":\", \"+\" or \"~\": " + item);
        return std::nullopt;
      }
      record += "~" + item;
    }
  }
  if (HoldsFormatCharacter(name)) {
    engine::Debug::LogError("A structure's name holds \":\", \"+\" or \"~\": " + name);
    return std::nullopt;
  }
  return record + ":";
}

std::optional<std::string> TilemapCustomSaver::ConvertStructuresToString(const engine::Transform& buildingsParent) const {
  std::string text;
  for (const Overworld_Structure* structure : buildingsParent.gameObject().GetComponentsInChildren<Overworld_Structure>()) {
    // A structure being pulled down is refunded already: written, it would come back as well.
    if (structure->InRemoval()) continue;
    const std::optional<std::string> record = StructureRecord(structure->gameObject());
    // One record that cannot be written gives up the whole text, so the caller never receives a
    // town with a structure silently left out.
    if (!record) return std::nullopt;
    text += *record;
  }
  // Records whose building was not found on loading are written back unchanged, so saving does not
  // lose them.
  for (const std::string& kept : unknownRecords) text += ":" + kept + ":";
  engine::Debug::Log("Saving town as: " + text);
  return text;
}

// The parentheses are optional and values after the third are ignored. Each number is trimmed
// first, since from_chars accepts no leading blank, and must be used up to its end: " -2.00" is
// read as -2, while "1.5x" refuses the whole position.
std::optional<Vector3> TilemapCustomSaver::StringToVector3(std::string_view text) {
  if (text.starts_with("(") && text.ends_with(")")) text = text.substr(1, text.size() - 2);
  const std::vector<std::string_view> parts = Split(text, ',');
  if (parts.size() < 3) return std::nullopt;
  float at[3];
  for (size_t i = 0; i < 3; ++i) {
    const std::string_view number = engine::Text::Trim(parts[i]);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), at[i]);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  }
  return Vector3{at[0], at[1], at[2]};
}

void TilemapCustomSaver::ConvertStringToBuildings(engine::Transform& buildingsParent, std::string_view text) {
  // An empty text returns before anything is destroyed, so the structures already standing remain.
  if (text.empty()) return;
  // Runs backwards because each child is destroyed at once, and the indices still to come must
  // stay valid.
  for (int i = buildingsParent.childCount() - 1; i >= 0; --i) {
    engine::DestroyImmediate(&buildingsParent.GetChild(i)->gameObject());
  }
  // Cleared on each load, or records kept from an earlier text would be saved into this town as
  // well.
  unknownRecords.clear();
  engine::Debug::Log("Loading town from: " + std::string(text));
  for (std::string_view record : Split(text, ':')) {
    // Each record has a ":" on both sides, so the split yields an empty piece between neighbours
    // and at both ends.
    if (record.empty()) continue;
    const std::vector<std::string_view> fields = Split(record, '+');
    const bool mirrored = fields[0].starts_with("-");
    const std::string name(mirrored ? fields[0].substr(1) : fields[0]);
    const std::optional<Vector3> at = fields.size() > 1 ? StringToVector3(fields[1]) : std::nullopt;
    if (!at) {
      engine::Debug::LogError("A town record without a position is skipped: " + std::string(record));
      continue;
    }
    engine::GameObject* source = Overworld_BuildingManager::main ? Overworld_BuildingManager::main->GetBuilding(name) : nullptr;
    if (!source) {
      engine::Debug::LogError("Building not found: " + name);
      unknownRecords.emplace_back(record);
      continue;
    }
    engine::GameObject* structure = engine::Instantiate(*source, *at, 0, &buildingsParent);
    if (mirrored) structure->transform().SetLocalScale({-1, 1, 1});
    if (auto* storage = structure->GetComponent<ItemStorage>()) {
      // Field 0 is the name and field 1 the position; stored items start at field 2. The empty
      // piece before the first "~" is left out.
      for (size_t i = 2; i < fields.size(); ++i) {
        std::vector<std::string> items;
        for (std::string_view item : Split(fields[i], '~')) {
          if (!item.empty()) items.emplace_back(item);
        }
        storage->AddStoredItems(items);
      }
    }
    // The copy gets the plain name from the record, so that the next save writes a name
    // GetBuilding can find again.
    structure->name = name;
  }
}
