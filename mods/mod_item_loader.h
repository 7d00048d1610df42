#pragma once
// ModItemLoader: builds item objects from the item files of the loaded modpacks and keeps them:
// `modItems` in load order, `modItemLookup` by lookup name. The mod item objects are templates
// (under `modItemParent`), spawned into a run like the catalogue's items.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "items/item2.h"
#include "items/value_changer_ex.h"
#include "mods/mod_loader.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/json/json.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

class ModdedItem;

class ModItemLoader : public engine::Cloneable<ModItemLoader> {
 public:
  /// How deep value changers may nest inside each other's base value or multiplier.
  static constexpr int kMaxValueChangerNesting = 8;
  /// The largest item file read, and the most rows and columns an item's shape may have.
  static constexpr std::uintmax_t kMaxItemFileBytes = 1u << 20;
  static constexpr int kMaxShapeSide = 16;
  /// The most live items one swap walks over before it gives up.
  static constexpr int kMaxLiveItemsSwapped = 500;

  /// The live loader, or none where no mods can be loaded.
  static inline ModItemLoader* main = nullptr;

  /// Item objects an item reference may name directly, by lower-cased reference; nothing fills
  /// it, so every reference goes through a placeholder.
  std::unordered_map<std::string, engine::Ref<engine::GameObject>> gameItemLookup;
  /// Every loaded mod item under its lookup name.
  std::unordered_map<std::string, engine::Ref<Item2>> modItemLookup;
  /// The loaded mod items, in load order.
  std::vector<engine::Ref<Item2>> modItems;
  /// The loaded mod items by the path of their file, so a reload finds its old item at once.
  std::unordered_map<std::string, engine::Ref<Item2>> modItemFiles;
  /// The template each mod item is made from, and the one of placeholder objects.
  engine::Ref<engine::GameObject> baseItem;
  engine::Ref<engine::GameObject> placeholderItem;
  /// Where mod item objects are made (a template root: they are never live themselves).
  engine::Ref<engine::Transform> modItemParent;
  /// The parent of the items live in a run.
  engine::Ref<engine::Transform> itemParent;
  /// The cell picture of placeholder sprites: its pure white pixels take the item's colour.
  engine::TexturePtr itemPlayerholderTile;

  /// Builds the item object of one item file of `modpack` (a template under `modItemParent`)
  /// and registers it; an unchanged file gives the object it gave before. Raises the mod errors
  /// of the file (a half-built object is destroyed first).
  engine::GameObject* LoadItemFromFile(ModLoader::ModpackInfo& modpack, const std::string& path);

  /// Replaces each placeholder of the item's create effects and value changers by the item it
  /// names; raises a ParseException at the first that names no loaded item.
  void ResolvePlaceholders(Item2& item);
  /// The same for one list, in place.
  void ResolvePlaceholders(std::vector<engine::Ref<engine::GameObject>>& itemList);

  /// Forgets a mod item (from every index) and destroys its object.
  void UnloadItem(engine::GameObject& obj);
  /// Generates the card text of every mod item's create effects that bring none.
  void ResolveCreateEffectDescriptions(bool reload);
  /// Swaps each live mod item under `itemParent` (the run's object tagged "ItemParent" when
  /// unset) for a copy of its fresh version, in the same place; logs the items it cannot find.
  void ReplaceSpawnedItems();

  /// The trigger whose keys stand in `triggerJson`. `self`: the trigger is the item's own (or
  /// its area holds self); without declared use costs an own use trigger adds a free energy cost.
  std::shared_ptr<Item2::Trigger> ProcessTrigger(const engine::OrderedJson& triggerJson, Item2& item,
                                                 ModLoader::ModpackInfo& modpack, bool self = true,
                                                 ModdedItem* modded = nullptr, bool itemHasCosts = true);
  std::shared_ptr<Item2::Effect> ProcessEffect(const engine::OrderedJson& effectJson, Item2& item,
                                               ModLoader::ModpackInfo& modpack, ModdedItem* modded);
  std::shared_ptr<Item2::Modifier> ProcessModifier(const engine::OrderedJson& modJson, Item2& item,
                                                   ModLoader::ModpackInfo& modpack, ModdedItem* modded = nullptr,
                                                   bool itemHasCosts = true);
  /// The item status effects of an "item_status_effects" value (none for no value); any fault
  /// in one raises "Error parsing item status effect".
  std::vector<std::shared_ptr<Item2::ItemStatusEffect>> ProcessItemStatusEffects(const engine::OrderedJson* effectJsonArray,
                                                                                 Item2& item);

  /// The number in `value`, or, for a value-changer object, a new ValueChangerEx on `item` and
  /// its placeholder number (-1337000 less the changers already on the item), nested changers
  /// in "base_value" and "multiplier" following it.
  template <class T>
  [[nodiscard]] T CastValueOrChanger(const engine::OrderedJson* value, ValueChangerEx::ValueType type,
                                     engine::GameObject& item) {
    return CastValueOrChanger<T>(value, type, item, 0);
  }
  /// As CastValueOrChanger for an object, else ModUtils::CastValueOrDefault.
  template <class T>
  [[nodiscard]] T CastValueOrChangerOrDefault(const engine::OrderedJson* value, T def, ValueChangerEx::ValueType type,
                                              engine::GameObject& item) {
    return CastValueOrChangerOrDefault<T>(value, def, type, item, 0);
  }
  /// A new placeholder object standing for the reference `itemStr`, held by `parent`.
  engine::GameObject* CreatePlaceholder(const std::string& itemStr, engine::GameObject& parent);
  /// A picture of the item's cells in `blockColor`, 16 pixels a cell; moves `rects` so that the
  /// cells start at (0, 0).
  [[nodiscard]] engine::SpritePtr CreatePlaceholderSprite(std::vector<engine::Rect>& rects, engine::Color blockColor) const;

 protected:
  void Awake() override {
    if (!main) main = this;
  }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }

 private:
  /// The loaded item a placeholder's reference names, or none.
  [[nodiscard]] Item2* FindReferenced(const ModdedItem& placeholder) const;
  /// The loaded item that a live copy stems from: same name, else file, number, item name.
  [[nodiscard]] Item2* FreshVersionOf(const engine::GameObject& live, const ModdedItem& modded) const;
  template <class T>
  T CastValueOrChanger(const engine::OrderedJson* value, ValueChangerEx::ValueType type, engine::GameObject& item,
                       int nesting);
  template <class T>
  T CastValueOrChangerOrDefault(const engine::OrderedJson* value, T def, ValueChangerEx::ValueType type,
                                engine::GameObject& item, int nesting);
  /// Builds the changer of a value-changer object; its placeholder number.
  float AddValueChanger(const engine::OrderedJson& json, engine::GameObject& item, int nesting);
};
