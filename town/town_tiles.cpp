/*
 * Reads the ground tile kinds from the content folder into shared, constant tiles and looks them
 * up by name. The set lives in a service of the current engine: All fetches it, and Get searches
 * what All returns. A failure is logged and leaves the set empty, so callers must be ready for an
 * empty list and a null tile.
 */
#include "town/town_tiles.h"

#include <string>

#include "core/pixel_art_sprites.h"
#include "heroes/authored_fields.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "town/town_enum_names.h"

namespace TownTiles {
namespace {

using Kinds = std::vector<std::shared_ptr<const OverworldTile>>;

Kinds Read() {
  const std::filesystem::path file = engine::Application::contentPath() / "town" / "tiles.json";
  Kinds kinds;
  std::string why;
  const std::optional<std::string> text = engine::File::ReadAllText(file);
  const std::optional<engine::OrderedJson> document = text ? engine::JsonText::Parse(*text, &why) : std::nullopt;
  // Covers both failures: no text, or text that does not parse. Only the second one fills in the
  // reason.
  if (!document) {
    engine::Debug::LogError(file.string() + ": " + (text ? why : "cannot be read"));
    return kinds;
  }
  try {
    authored::Fields::Each(*document, [&](const engine::OrderedJson& entry, size_t) {
      authored::Fields fields(entry);
      auto tile = std::make_shared<OverworldTile>();
      fields.Read("name", tile->name);
      fields.With("sprite", [&](const engine::OrderedJson& v) { tile->sprite = PixelArtSprites::Get(v.get<std::string>()); });
      fields.With("neighbourSprites", [&](const engine::OrderedJson& v) {
        for (const auto& name : authored::Fields::List(v)) tile->neighbourSprites.push_back(PixelArtSprites::Get(name.get<std::string>()));
      });
      fields.Read("tag", tile->tag);
      fields.With("color", [&](const engine::OrderedJson& v) {
        const auto& c = authored::Fields::List(v);
        // Checked before indexing: a colour such as [1, 0, 0] throws here instead of reading past
        // its end.
        if (c.size() != 4) throw std::invalid_argument("expected [r, g, b, a]");
        tile->color = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
      });
      fields.Done();
      kinds.push_back(std::move(tile));
    });
  } catch (const std::exception& error) {
    engine::Debug::LogError(file.string() + ": " + error.what());
    // One bad entry drops them all: if the third of five throws, the result is empty, not the
    // first two.
    kinds.clear();
  }
  return kinds;
}

/// One set per engine: the palette's tiles are compared by identity.
struct Service {
  Kinds kinds = Read();
};

}  // namespace

const Kinds& All() { return engine::Engine::current().Service<Service>().kinds; }

std::shared_ptr<const OverworldTile> Get(std::string_view name) {
  // The first match wins if a name occurs twice.
  for (const auto& tile : All()) {
    if (tile->name == name) return tile;
  }
  return nullptr;
}

}  // namespace TownTiles
