#pragma once
// ModItemFile: the reading of one mod item file, section by section, into the item object made
// for it. Each section reads its keys of the file's JSON and fills the item's records.
#include <filesystem>
#include <string>
#include <vector>

#include "items/item2.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_loader.h"
#include "platform/core/math.h"
#include "platform/json/json.h"

class ModdedItem;

class ModItemFile {
 public:
  ModItemFile(ModItemLoader& loader, ModLoader::ModpackInfo& modpack, const engine::OrderedJson& json,
              std::filesystem::path folder, engine::GameObject& object, bool reload);

  /// Steps 7 to 20 of reading the file; the loader registers the item afterwards.
  void Read();

  engine::GameObject& object;
  Item2& item;
  ModdedItem& modded;
  std::string englishName;

 private:
  [[nodiscard]] const engine::OrderedJson* Member(std::string_view key) const;
  /// Registers a text of the file under `key` for this pack and item; its English text.
  std::string Register(const engine::OrderedJson& text, const std::string& key, const std::string& use, bool reloadFlag);
  /// A description: "hidden" for the hidden words, else the text under prefix + a new GUID.
  [[nodiscard]] std::string Description(const engine::OrderedJson* text, const std::string& prefix, const std::string& use,
                                        bool reloadFlag);

  void ReadName();
  void ReadDefinition();
  void ReadAvailability();
  void ReadUse();
  void ReadStatusEffects();
  void ReadTreatCard();

  // mod_item_shape.cpp
  void ReadShape();
  void ReadSprites();
  [[nodiscard]] engine::SpritePtr Placeholder() const;
  [[nodiscard]] engine::SpritePtr LoadSprite(const engine::OrderedJson& name, int spriteScale);

  // mod_item_costs.cpp
  [[nodiscard]] Item2::CostList Costs(const engine::OrderedJson* costs, ValueChangerEx::ValueType type);
  void ReadUseCosts();
  void ReadUseLimits();
  void ReadManaStone();
  void ReadCarving();
  void ReadAlternateUse();

  // mod_item_behaviours.cpp
  void ReadCombatEffects();
  void ReadCreateEffects();
  void ReadModifiers();
  void ReadAddModifiers();
  void ReadMovementEffects();

  ModItemLoader& loader_;
  ModLoader::ModpackInfo& modpack_;
  const engine::OrderedJson& json_;
  std::filesystem::path folder_;
  bool reload_;
  bool itemHasCosts_ = false;
  /// The item's cells, for its placeholder picture.
  std::vector<engine::Rect> cells_;
};

namespace mod_item {
/// Runs `read`; a failure in it becomes the cause of a SyntaxException named after the section.
template <class Read>
void Section(const std::string& message, Read&& read);
/// The entries of a list of objects: an array's, each of which must be an object; nothing for
/// a single plain value; an object in place of the list is refused.
[[nodiscard]] std::vector<const engine::OrderedJson*> Objects(const engine::OrderedJson* token, const std::string& what);
/// A JSON optional boolean: `def` for no value or null.
[[nodiscard]] bool OptionalBool(const engine::OrderedJson* token, bool def);
/// The names of a list, or `fallback` when it is null-or-empty.
template <class Enum>
[[nodiscard]] std::vector<Enum> NamesOr(const engine::OrderedJson* token, std::vector<Enum> fallback);
}  // namespace mod_item

#include "mods/mod_item_file_inl.h"
