// ModItemFile: the item's shape (its cells as colliders, its effect area as marker objects) and
// its pictures, a placeholder in the item's own colour where a picture is missing or fails.
#include <system_error>

#include "backpack/item_movement.h"
#include "heroes/item_sprite_changer.h"
#include "heroes/item_script_enum_names.h"
#include "mods/mod_item_file.h"
#include "mods/mod_log.h"
#include "mods/modded_item.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace {

using engine::OrderedJson;
using engine::Vector2;

// One mark of the shape in grid units. A 'B' yields two of these, one for the item and one for its
// effect area.
struct Cell {
  engine::Rect rect;
  bool area;
};

// Checks the form only. Rows may differ in length, and an empty array passes here but is refused
// by ReadShape, since it has no item cell.
std::vector<std::string> Rows(const OrderedJson* shape) {
  if (!shape || !shape->is_array()) throw ModUtils::SyntaxException("\"shape\" must be an array of strings");
  if (int(shape->size()) > ModItemLoader::kMaxShapeSide) {
    throw ModUtils::SyntaxException("A shape has at most " + std::to_string(ModItemLoader::kMaxShapeSide) + " rows");
  }
  std::vector<std::string> rows;
  for (const OrderedJson& row : *shape) {
    if (!row.is_string()) throw ModUtils::SyntaxException("\"shape\" must be an array of strings");
    if (int(row.get_ref<const std::string&>().size()) > ModItemLoader::kMaxShapeSide) {
      throw ModUtils::SyntaxException("A shape has at most " + std::to_string(ModItemLoader::kMaxShapeSide) + " columns");
    }
    rows.push_back(row.get<std::string>());
  }
  return rows;
}

/// The sprite file `name` names inside the pack: refused when it is absolute, climbs out with
/// "..", or leads out of the pack's folder through a link.
std::filesystem::path InsidePack(const std::filesystem::path& folder, const std::string& name, const std::string& packDir) {
  const std::filesystem::path relative(name);
  // The three tests differ on Windows, where a path with only a drive or only a leading slash
  // isn't absolute, yet joining it to `folder` would drop part or all of that folder.
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
    throw ModUtils::LoadingException("A sprite must be named relative to its item file: " + name);
  }
  // Compares whole path parts, so a file called "a..b.png" passes while "../b.png" is refused.
  for (const auto& part : relative) {
    if (part == "..") throw ModUtils::LoadingException("A sprite may not climb out of its folder: " + name);
  }
  const std::filesystem::path file = folder / relative;
  std::error_code error;
  const std::filesystem::path root = std::filesystem::weakly_canonical(packDir.empty() ? folder : std::filesystem::path(packDir), error);
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
  // Compares part by part, not as text: `end` reaches the end of `root` only if each of its parts
  // matches. With the root "Mods/Cat", "Mods/Cat/a.png" passes and "Mods/Cats/a.png" fails, though
  // the text begins alike.
  const auto [end, inside] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  if (error || end != root.end()) throw ModUtils::LoadingException("The sprite " + name + " leads out of its modpack");
  return file;
}

}  // namespace

// Turns the text rows into cells, finds the middle of the item cells, then places colliders and
// area markers around that middle. For the row "XX" the cells lie at x 0 and 1, the centre is 0.5,
// and the colliders get offsets -0.5 and 0.5.
void ModItemFile::ReadShape() {
  std::vector<Cell> cells;
  const std::vector<std::string> rows = Rows(Member("shape"));
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      // The first row is the top one, so y falls by one with each further row.
      const engine::Rect rect{float(c), -float(r), 1, 1};
      const char mark = rows[r][c];
      // Characters other than 'X', 'A' and 'B' add no cell and work as gaps.
      if (mark == 'X' || mark == 'B') cells.push_back({rect, false});
      if (mark == 'A' || mark == 'B') cells.push_back({rect, true});
    }
  }
  bool any = false;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (const Cell& cell : cells) {
    // Area cells don't count towards the centre, so a wider effect area never shifts the item. In
    // "XA" the centre stays at 0 and the marker lies at offset 1.
    if (cell.area) continue;
    // The first item cell sets all four bounds. Starting from the zeros would pull the corner at
    // 0,0 into the box even when no item cell lies there.
    minX = any ? std::min(minX, cell.rect.x) : cell.rect.x;
    minY = any ? std::min(minY, cell.rect.y) : cell.rect.y;
    maxX = any ? std::max(maxX, cell.rect.x) : cell.rect.x;
    maxY = any ? std::max(maxY, cell.rect.y) : cell.rect.y;
    any = true;
  }
  if (!any) throw ModUtils::SyntaxException("The shape has no item cell ('X' or 'B')");
  const Vector2 centre{(minX + maxX) / 2, (minY + maxY) / 2};

  for (const Cell& cell : cells) {
    const Vector2 offset{cell.rect.x - centre.x, cell.rect.y - centre.y};
    if (cell.area) {
      engine::GameObject* marker = engine::GameObject::Create("ItemEffectArea", &object.transform());
      marker->tag = "ItemEffectArea";
      marker->layer = object.layer;
      // Markers are placed by world position, hence the object's own position is added, whereas
      // colliders take the bare offset.
      marker->transform().SetPosition(object.transform().position() + engine::Vector3{offset.x, offset.y, 0});
      continue;
    }
    // Kept uncentred, in reading order, for the picture that Placeholder draws.
    cells_.push_back(cell.rect);
    engine::GameObject* holder = &object;
    // The first cell puts its collider on the object itself. Once it has one, each further cell
    // gets a child object with the "Item" tag and the same layer.
    if (object.GetComponent<engine::BoxCollider2D>()) {
      holder = engine::GameObject::Create("Additional Collider", &object.transform());
      holder->tag = "Item";
      holder->layer = object.layer;
    }
    auto* box = holder->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetOffset(offset);
  }
  if (auto* movement = object.GetComponent<ItemMovement>()) {
    // The object is a template and never starts: its collider list is filled here.
    movement->boxCollider2Ds.clear();
    for (engine::BoxCollider2D* box : object.GetComponentsInChildren<engine::BoxCollider2D>(true)) {
      movement->boxCollider2Ds.emplace_back(box);
    }
    // Called only after the list holds the colliders of all cells.
    movement->SetSize();
  }
}

// ReadShape must have run first, because the picture is drawn from `cells_` and needs at least one
// cell. The copy is needed since CreatePlaceholderSprite shifts the rectangles it is given. The
// colour comes from pack and item name, so an item keeps it from load to load.
engine::SpritePtr ModItemFile::Placeholder() const {
  std::vector<engine::Rect> cells = cells_;
  return loader_.CreatePlaceholderSprite(cells, ModUtils::ColorFromTextHash(modpack_.internalName + englishName));
}

// A picture that can't be loaded costs the item only that picture: the error is logged and the
// placeholder is returned in its place.
engine::SpritePtr ModItemFile::LoadSprite(const OrderedJson& name, int spriteScale) {
  try {
    const std::string file = ModUtils::AsText(&name).value_or("");
    return ModUtils::LoadNewSprite(InsidePack(folder_, file, modpack_.baseDir), float(spriteScale));
  } catch (const std::exception& error) {
    ModLog::LogError(modpack_.internalName, englishName, "Could not load sprite -->" + ModUtils::FullText(error));
    return Placeholder();
  }
}

void ModItemFile::ReadSprites() {
  modded.spriteScale = ModUtils::CastValueOrDefault<int>(Member("sprite_scale"), 16);
  // Checked before any picture is loaded, so a bad scale refuses the item instead of turning each
  // picture into a placeholder.
  if (modded.spriteScale <= 0) throw ModUtils::ParseException("\"sprite_scale\" must be at least 1");
  auto* renderer = object.GetComponent<engine::SpriteRenderer>();
  const OrderedJson* sprite = Member("sprite");
  if (ModUtils::IsNullEmpty(sprite)) {
    renderer->sprite = Placeholder();
    ModLog::LogWarning(modpack_.internalName, englishName, "No sprite specified, adding placeholder. Please add one!");
    return;
  }
  // Emptied so that the loop below can tell whether the first picture has been set yet.
  renderer->sprite = nullptr;
  std::vector<engine::SpritePtr> sprites;
  if (sprite->is_array()) {
    for (const OrderedJson& name : *sprite) {
      engine::SpritePtr loaded = LoadSprite(name, modded.spriteScale);
      if (!renderer->sprite) renderer->sprite = loaded;
      // A failed picture still takes its place in the list as a placeholder, so the number and
      // order of the pictures stay as written.
      sprites.push_back(std::move(loaded));
    }
  } else {
    renderer->sprite = LoadSprite(*sprite, modded.spriteScale);
  }
  // A single name leaves the list empty and a list of one gives size 1. Neither has anything to
  // switch between, so no changer is added.
  if (sprites.size() < 2) return;
  auto* changer = object.AddComponent<ItemSpriteChanger>();
  // The changer holds the pictures in reverse: "a", "b", "c" become c, b, a, while the renderer
  // starts with a.
  changer->sprites.assign(sprites.rbegin(), sprites.rend());
  changer->mode = ModUtils::ParseEnumOrDefault<ItemSpriteChanger::SpriteChangerMode>(Member("sprite_change_mode"),
                                                                                    ItemSpriteChanger::SpriteChangerMode::Auto);
}
