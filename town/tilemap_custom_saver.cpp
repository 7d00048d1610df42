// TilemapCustomSaver: the ground and the structures to and from text.
#include "town/tilemap_custom_saver.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "town/overworld_structure.h"

namespace {
/// "(x, y, z)" with two decimals each.
std::string FormatPosition(engine::Vector3 at) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", double(at.x), double(at.y), double(at.z));
  return text;
}

std::optional<engine::Vector3> ParsePosition(std::string_view text) {
  float at[3];
  if (std::sscanf(std::string(text).c_str(), "(%f, %f, %f)", &at[0], &at[1], &at[2]) != 3) return std::nullopt;
  return engine::Vector3{at[0], at[1], at[2]};
}
}  // namespace

std::optional<std::string> TilemapCustomSaver::ConvertToString(engine::Vector2Int& size, engine::Vector2Int& origin) const {
  if (!tilemap) return std::nullopt;
  tilemap->CompressBounds();
  const engine::BoundsInt& bounds = tilemap->cellBounds();
  size = {bounds.size.x, bounds.size.y};
  origin = {bounds.position.x, bounds.position.y};
  std::string text;
  text.reserve(size_t(std::max(0, size.x * size.y)));
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      const engine::TilePtr tile = tilemap->GetTile({origin.x + x, origin.y + y, 0});
      if (!tile) {
        text += kEmpty;
        continue;
      }
      const auto entry = std::find_if(palette.begin(), palette.end(), [&](const auto& p) { return p.second == tile; });
      if (entry == palette.end()) return std::nullopt;
      text += entry->first;
    }
  }
  return text;
}

void TilemapCustomSaver::ConvertFromString(std::string_view text, engine::Vector2Int size, engine::Vector2Int origin) {
  if (!tilemap) return;
  tilemap->ClearAllTiles();
  tilemap->SetOrigin({origin.x, origin.y, 0});
  tilemap->SetSize({size.x, size.y, 1});
  size_t index = 0;
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y && index < text.size(); ++y, ++index) {
      const auto entry =
          std::find_if(palette.begin(), palette.end(), [&](const auto& p) { return p.first == text[index]; });
      if (entry != palette.end()) tilemap->SetTile({origin.x + x, origin.y + y, 0}, entry->second);
    }
  }
}

std::string TilemapCustomSaver::StructureName(const engine::GameObject& structure) {
  std::string name = structure.name;
  constexpr std::string_view kClone = "(Clone)";
  if (name.ends_with(kClone)) name.erase(name.size() - kClone.size());
  return name;
}

std::optional<std::string> TilemapCustomSaver::ConvertStructuresToString(const engine::Transform& buildingsParent) {
  std::string text;
  for (int i = 0; i < buildingsParent.childCount(); ++i) {
    const engine::GameObject& child = buildingsParent.GetChild(i)->gameObject();
    if (!child.GetComponent<Overworld_Structure>()) continue;
    const std::string name = StructureName(child);
    if (name.empty()) return std::nullopt;
    text += ":";
    if (child.transform().localScale().x < 0) text += "-";
    text += name + "+" + FormatPosition(child.transform().position()) + ":";
  }
  return text;
}

void TilemapCustomSaver::ConvertStringToBuildings(engine::Transform& buildingsParent, std::string_view text) {
  if (text.empty()) return;
  for (int i = buildingsParent.childCount() - 1; i >= 0; --i)
    engine::DestroyImmediate(&buildingsParent.GetChild(i)->gameObject());
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find(':', start);
    const std::string_view entry = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? text.size() : end + 1;
    if (entry.empty()) continue;
    const bool mirrored = entry.front() == '-';
    const std::string_view body = mirrored ? entry.substr(1) : entry;
    const size_t plus = body.find('+');
    const std::optional<engine::Vector3> at = plus == std::string_view::npos ? std::nullopt : ParsePosition(body.substr(plus + 1));
    engine::GameObject* authored = at ? engine::Templates::Get(std::string(body.substr(0, plus))) : nullptr;
    if (!authored) {
      engine::Debug::LogWarning("The town has no structure for \"" + std::string(entry) + "\"");
      continue;
    }
    engine::GameObject* structure = engine::Instantiate(*authored, *at, 0, &buildingsParent);
    if (mirrored) {
      engine::Vector3 scale = structure->transform().localScale();
      structure->transform().SetLocalScale({-scale.x, scale.y, scale.z});
    }
  }
}
