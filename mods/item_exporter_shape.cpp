// ItemExporter: the item's shape as cell rows and its pictures as PNG files.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "heroes/item_sprite_changer.h"
#include "mods/item_exporter.h"
#include "mods/sprite_exporter.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace {

using engine::OrderedJson;
using engine::Vector2;

/// Rounded to the nearest whole number, halves to even.
int Whole(float value) { return int(std::nearbyint(value)); }

// One cell centre in the item's frame, before it is moved to start at zero; the flag tells an
// effect-area marker from an item cell.
struct Point {
  Vector2 at;
  bool area;
};

/// The object and its active children, depth first.
void Walk(const engine::GameObject& object, std::vector<const engine::GameObject*>& objects) {
  // The object itself is taken without asking whether it is active, but an inactive child is left
  // out together with everything below it.
  objects.push_back(&object);
  for (const engine::Transform* child : object.transform().children()) {
    if (child->gameObject().activeSelf()) Walk(child->gameObject(), objects);
  }
}

// A missing sprite and a failed write both raise, so no document refers to a picture that was not
// written.
void WriteSprite(const engine::SpritePtr& sprite, const std::filesystem::path& file) {
  if (!sprite) throw std::runtime_error("It has no picture for " + file.filename().string());
  if (!SpriteExporter::ExportSprite(*sprite, file)) throw std::runtime_error("Cannot write the picture " + file.string());
}

}  // namespace

std::vector<Vector2> ItemExporter::NormalizeVectors(std::vector<Vector2> points) {
  // The least values start from the first point, which an empty list does not have.
  if (points.empty()) return points;
  float minX = points.front().x, minY = points.front().y;
  for (const Vector2& point : points) {
    minX = std::min(minX, point.x);
    minY = std::min(minY, point.y);
  }
  for (Vector2& point : points) point = {point.x - minX, point.y - minY};
  return points;
}

std::pair<float, float> ItemExporter::FindMaxValues(const std::vector<Vector2>& points) {
  // lowest() is the most negative float; min() would be the smallest positive one and would win
  // over negative coordinates.
  float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();
  for (const Vector2& point : points) {
    maxX = std::max(maxX, point.x);
    maxY = std::max(maxY, point.y);
  }
  return {maxX, maxY};
}

OrderedJson ItemExporter::SerializeShape(const Item2& item) {
  const engine::GameObject& root = item.gameObject();
  std::vector<const engine::GameObject*> objects;
  Walk(root, objects);
  std::vector<Point> points;
  for (const engine::GameObject* object : objects) {
    for (const engine::BoxCollider2D* box : object->GetComponents<engine::BoxCollider2D>()) {
      const Vector2 size = box->size(), offset = box->offset();
      // Splits the box into unit cells and takes their centres. A box of size 2 by 1 at offset 0
      // gives x = 0 - 1 + 0.5 = -0.5 and then 0.5, both with y = 0. A side that rounds to 0 gives
      // no cells.
      for (int a = 0; a < Whole(size.x); ++a) {
        for (int i = 0; i < Whole(size.y); ++i) {
          points.push_back({{offset.x + float(a) - size.x / 2 + 0.5f, offset.y + float(i) - size.y / 2 + 0.5f}, false});
        }
      }
    }
  }
  for (const engine::GameObject* object : objects) {
    if (!object->CompareTag("ItemEffectArea")) continue;
    // The marker's cell in the item's own frame, the frame of the collider offsets above: the
    // reader puts the markers back at these offsets from the item.
    const engine::Vector3 local = root.transform().InverseTransformPoint(object->transform().position());
    points.push_back({{local.x, local.y}, true});
  }
  // Must come before the grid is sized, since the largest values of no points cannot serve as
  // dimensions.
  if (points.empty()) return OrderedJson::array();

  std::vector<Vector2> positions;
  for (const Point& point : points) positions.push_back(point.at);
  // Cells and markers are moved together so they keep their places relative to each other. The
  // order is kept too: positions[p] belongs to points[p] below.
  positions = NormalizeVectors(std::move(positions));
  const auto [maxX, maxY] = FindMaxValues(positions);
  // Indices start at 0, so each side is the largest index plus one. The 2 by 1 box above with a
  // marker at (0.5, 1) has maxima of 1 and 1 and needs two rows of two.
  std::vector<std::string> rows(size_t(Whole(maxY) + 1), std::string(size_t(Whole(maxX) + 1), '-'));
  for (size_t p = 0; p < points.size(); ++p) {
    char& cell = rows.at(size_t(Whole(positions[p].y))).at(size_t(Whole(positions[p].x)));
    // The outcome does not depend on which point comes first: X then A and A then X both end as B,
    // and repeating the same kind changes nothing.
    if (points[p].area) {
      cell = cell == 'X' || cell == 'B' ? 'B' : 'A';
    } else {
      cell = cell == 'A' || cell == 'B' ? 'B' : 'X';
    }
  }
  // Row 0 holds the lowest y, but the file starts with the top row. The example above turns from
  // "XX", "-A" into "-A", "XX".
  std::reverse(rows.begin(), rows.end());
  OrderedJson written = OrderedJson::array();
  for (std::string& row : rows) written.push_back(std::move(row));
  return written;
}

OrderedJson ItemExporter::SerializeSprites(const Item2& item, const std::filesystem::path& dir, const std::string& name) {
  const engine::GameObject& object = item.gameObject();
  const auto* changer = object.GetComponent<ItemSpriteChanger>();
  // Without a changer the result is a single string, with one it is an array, even for a single
  // sprite. A missing renderer is treated like a missing picture and raises.
  if (!changer) {
    const auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    const std::string file = name + ".png";
    WriteSprite(renderer ? renderer->sprite : nullptr, dir / file);
    return file;
  }
  // The changer lists its sprites from the last state to the first; the file lists them in the
  // order the reader reverses again.
  OrderedJson files = OrderedJson::array();
  // Numbers follow the written order, not the changer's: sprites a, b, c become _0 for c, _1 for b
  // and _2 for a.
  size_t k = 0;
  for (auto sprite = changer->sprites.rbegin(); sprite != changer->sprites.rend(); ++sprite, ++k) {
    const std::string file = name + "_" + std::to_string(k) + ".png";
    WriteSprite(*sprite, dir / file);
    files.push_back(file);
  }
  return files;
}
