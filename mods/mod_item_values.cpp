// ModItemLoader: numbers that may be value changers, and the placeholder objects and pictures
// that stand in for what a mod item names or lacks.
#include "mods/mod_item_loader.h"
#include "heroes/item2_enum_names.h"
#include "mods/mod_enum_names.h"
#include "mods/mod_item_references.h"
#include "mods/mod_utils.h"
#include "mods/modded_item.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"

namespace {

using engine::OrderedJson;
using ValueType = ValueChangerEx::ValueType;

// Empty when the object has no ModdedItem or that has no pack.
std::string PackOf(const engine::GameObject& item) {
  const ModdedItem* modded = item.GetComponent<ModdedItem>();
  return modded && modded->fromModpack ? modded->fromModpack->internalName : std::string();
}

}  // namespace

// A JSON object stands for a value changer, and anything else, a missing value included, goes to
// the plain cast. For a changer the result isn't the real value but the marker number
// AddValueChanger made, which the changer also keeps in `valueToReplace`.
template <class T>
T ModItemLoader::CastValueOrChanger(const OrderedJson* value, ValueType, engine::GameObject& item, int nesting) {
  if (!value || !value->is_object()) return ModUtils::CastValue<T>(value);
  return T(AddValueChanger(*value, item, nesting));
}

// The default serves only values that aren't objects. A faulty changer raises its error and
// doesn't fall back to `def`.
template <class T>
T ModItemLoader::CastValueOrChangerOrDefault(const OrderedJson* value, T def, ValueType type, engine::GameObject& item,
                                             int nesting) {
  if (value && value->is_object()) return CastValueOrChanger<T>(value, type, item, nesting);
  return ModUtils::CastValueOrDefault<T>(value, def);
}

// The template bodies are in this source file, so other sources can link only against the types
// instantiated here. A further number type needs its own lines.
template int ModItemLoader::CastValueOrChanger<int>(const OrderedJson*, ValueType, engine::GameObject&, int);
template float ModItemLoader::CastValueOrChanger<float>(const OrderedJson*, ValueType, engine::GameObject&, int);
template int ModItemLoader::CastValueOrChangerOrDefault<int>(const OrderedJson*, int, ValueType, engine::GameObject&, int);
template float ModItemLoader::CastValueOrChangerOrDefault<float>(const OrderedJson*, float, ValueType, engine::GameObject&,
                                                                 int);

// Adds one changer to the item and returns the marker number for the field it governs. On an item
// without changers, a changer whose "base_value" is a changer too gets kModPlaceholder and the
// nested one kModPlaceholder - 1, which ends up as the outer `baseValue`.
float ModItemLoader::AddValueChanger(const OrderedJson& json, engine::GameObject& item, int nesting) {
  // Stops the recursion through "base_value" and "multiplier", whose depth is set by the mod's
  // file.
  if (nesting >= kMaxValueChangerNesting) {
    throw ModUtils::SyntaxException("Value changers nest deeper than " + std::to_string(kMaxValueChangerNesting) +
                                    " levels");
  }
  // The changers are counted and the new one added before anything nested is read, so a changer
  // nested in this one comes right after it and gets the next lower number.
  const size_t existing = item.GetComponentsInChildren<ValueChangerEx>(true).size();
  auto* changer = item.AddComponent<ValueChangerEx>();
  const float placeholder = ValueChangerEx::kModPlaceholder - float(existing);
  changer->valueToReplace = placeholder;
  ModdedItem* modded = item.GetComponent<ModdedItem>();
  // This changer's references take its place in creation order, before those of changers
  // nested in it.
  const size_t refsSlot = modded ? modded->valueChangerRefs.size() : 0;
  // The slot is reserved now and filled later through its index. A reference to it could dangle,
  // because nested changers append to the same vector and may move its contents.
  if (modded) modded->valueChangerRefs.emplace_back();

  changer->replaceWithValue = ModUtils::ParseEnum<ValueChangerEx::ReplaceWithValue>(ModUtils::Member(json, "replace_with"));
  // "base_value" is read before "multiplier", and this order fixes the numbers: if both are
  // changers on a fresh item, they get kModPlaceholder - 1 and kModPlaceholder - 2.
  changer->baseValue =
      CastValueOrChangerOrDefault<float>(ModUtils::Member(json, "base_value"), 0, ValueType::ValueChangerBase, item, nesting + 1);
  changer->multiplier = CastValueOrChangerOrDefault<float>(ModUtils::Member(json, "multiplier"), 1,
                                                           ValueType::ValueChangerMultiplier, item, nesting + 1);
  changer->itemPrefabs.clear();
  std::vector<std::string> references;
  if (const OrderedJson* items = ModUtils::Member(json, "check_items")) {
    changer->itemPrefabs = ModItemReferences::Read(*this, items, item, PackOf(item), item.name, references);
  }
  if (modded) modded->valueChangerRefs[refsSlot].list = std::move(references);
  const OrderedJson* areas = ModUtils::Member(json, "check_area");
  // A missing or empty list means the board here, and any type for "check_types" below.
  changer->areas = ModUtils::IsNullEmpty(areas) ? std::vector<Item2::Area>{Item2::Area::board}
                                                : ModUtils::ParseEnums<Item2::Area>(areas);
  const OrderedJson* types = ModUtils::Member(json, "check_types");
  changer->types = ModUtils::IsNullEmpty(types) ? Item2::ItemTypes{Item2::ItemType::Any}
                                                : ModUtils::ParseEnums<Item2::ItemType>(types);
  changer->areaDistance =
      ModUtils::ParseEnumOrDefault<Item2::AreaDistance>(ModUtils::Member(json, "area_distance"), Item2::AreaDistance::all);
  return placeholder;
}

engine::GameObject* ModItemLoader::CreatePlaceholder(const std::string& itemStr, engine::GameObject& parent) {
  engine::GameObject* placeholderObject = placeholderItem ? engine::Instantiate(*placeholderItem, modItemParent.get())
                                                          : engine::GameObject::Create("Placeholder", modItemParent.get());
  ModdedItem* modded = placeholderObject->GetComponent<ModdedItem>();
  // A bare object, made when there is no `placeholderItem`, has no ModdedItem yet.
  if (!modded) modded = placeholderObject->AddComponent<ModdedItem>();
  modded->placeholder = engine::Text::ToLower(itemStr);
  modded->thisObj = &parent;
  return placeholderObject;
}

// Draws one tile per cell and colours it. `rects` must not be empty, and the caller's rectangles
// are changed: they are shifted so that the lowest x and y become 0.
engine::SpritePtr ModItemLoader::CreatePlaceholderSprite(std::vector<engine::Rect>& rects, engine::Color blockColor) const {
  constexpr int kCell = 16;
  const auto whole = [](float value) { return int(std::nearbyint(value)); };
  int minX = whole(rects.front().x), minY = whole(rects.front().y), maxX = minX, maxY = minY;
  for (const engine::Rect& rect : rects) {
    minX = std::min(minX, whole(rect.x));
    minY = std::min(minY, whole(rect.y));
    maxX = std::max(maxX, whole(rect.x));
    maxY = std::max(maxY, whole(rect.y));
  }
  for (engine::Rect& rect : rects) {
    // ReadShape's rows run downwards from 0, so two rows at y 0 and -1 become 1 and 0. The top row
    // keeps the higher y, as a texture counted from the bottom needs.
    rect.x -= float(minX);
    rect.y -= float(minY);
  }
  // The bounds are cell corners, hence the added one: cells at x 0 and 1 give a width of 2, which
  // is 32 pixels.
  const int width = maxX - minX + 1, height = maxY - minY + 1;
  auto texture = std::make_shared<engine::Texture2D>(kCell * width, kCell * height);
  texture->filterMode = engine::FilterMode::Point;
  for (int i = 0; i < height; ++i) {
    for (int j = 0; j < width; ++j) {
      const bool covered = std::any_of(rects.begin(), rects.end(), [&](const engine::Rect& rect) {
        // The upper edges are excluded, so a cell at x 0 with width 1 covers column 0 and not
        // column 1.
        return float(j) >= rect.x && float(j) < rect.x + rect.width && float(i) >= rect.y && float(i) < rect.y + rect.height;
      });
      if (covered && itemPlayerholderTile) ModUtils::CopyTexture(*itemPlayerholderTile, *texture, kCell * j, kCell * i);
    }
  }
  // Clamping comes first, since a value above 1 wouldn't fit the byte: 1.2 gives 255, and 0.5
  // gives 128.
  const auto channel = [](float value) { return std::uint8_t(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
  const engine::Color32 fill{channel(blockColor.r), channel(blockColor.g), channel(blockColor.b), channel(blockColor.a)};
  // Only opaque white is handed over for replacement, so the tile's other colours aren't tinted.
  ModUtils::ReplaceColorInTexture(*texture, {255, 255, 255, 255}, fill);
  // With 16 pixels to a unit, one cell of the picture is as large as its 1 by 1 collider, and the
  // pivot in the middle fits the centred offsets.
  return engine::Sprite::Create(texture, {0, 0, float(texture->width()), float(texture->height())}, {0.5f, 0.5f}, kCell);
}
