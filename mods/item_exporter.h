#pragma once
// ItemExporter: writes the game's own items in the mod item format, worked examples for modders
// and a check of what the mod reader accepts. One item becomes one JSON object (the keys the
// reader reads, from the item's fields) and its pictures become PNG files beside it.
//
// Non-reentrant: the item being written and whether it has an alternate use are kept in static
// fields while its parts are written (the value changers are searched on its object).
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "items/item2.h"
#include "platform/core/math.h"
#include "platform/json/json.h"

class ItemExporter {
 public:
  ItemExporter() = delete;

  /// The object of the item being written.
  static inline engine::GameObject* currentItemToWorkOn = nullptr;
  /// Set while the item's triggers are written when one is a combo or alternate use.
  static inline bool hasAlternateUse = false;
  /// The pack name that references to the game's own items carry.
  static constexpr std::string_view exportedPackName = "RuvuRaveDirizi";

  /// Writes every item of `items` as `dir` / file name + ".item.json", with its pictures. An
  /// item that cannot be exported is passed over (the shell's debug level, which writes nothing);
  /// the folder is not created.
  static void ExportItems(const std::vector<engine::Ref<Item2>>& items, const std::filesystem::path& dir);

  /// True when every component of the object itself is of a kind an item file can describe;
  /// logs each other component.
  static bool CheckIfItemSupported(const engine::GameObject& object);
  /// The item's document in the mod item format; its pictures are written under `dir`. Raises
  /// "Cannot export <object name> <why>".
  [[nodiscard]] static engine::OrderedJson SerializeItem(const Item2& item, const std::filesystem::path& dir);
  /// The item's cells as rows: 'X' item cell, 'A' effect-area cell, 'B' both, '-' empty.
  [[nodiscard]] static engine::OrderedJson SerializeShape(const Item2& item);

  [[nodiscard]] static engine::OrderedJson SerializeTrigger(const Item2::Trigger& trigger);
  [[nodiscard]] static engine::OrderedJson SerializeEffect(const Item2::Effect& effect);
  [[nodiscard]] static engine::OrderedJson SerializeCreateEffect(const Item2::CreateEffect& createEffect);
  [[nodiscard]] static engine::OrderedJson SerializeModifier(const Item2::Modifier& mod);
  [[nodiscard]] static engine::OrderedJson SerializeAddModifier(const Item2::AddModifier& addModifier);
  [[nodiscard]] static engine::OrderedJson SerializeMovementEffect(const Item2::MovementEffect& movementEffect);
  [[nodiscard]] static engine::OrderedJson SerializeItemStatusEffects(
      const std::vector<std::shared_ptr<Item2::ItemStatusEffect>>& effects);

  /// An effect value: the value-changer object of the item's changer that stands for it, else
  /// the number.
  [[nodiscard]] static engine::OrderedJson ConsiderValueChanger(float value);
  /// A JSON integer for a whole value, else a floating number.
  [[nodiscard]] static engine::OrderedJson ConsiderIntOrFloat(float value);

  /// The points moved so that the least x and the least y are 0.
  [[nodiscard]] static std::vector<engine::Vector2> NormalizeVectors(std::vector<engine::Vector2> points);
  /// The largest x and y; the most negative float for both when there are no points.
  [[nodiscard]] static std::pair<float, float> FindMaxValues(const std::vector<engine::Vector2>& points);

  /// The item's name in the current language, title-cased as English names are.
  [[nodiscard]] static std::string TitleName(const Item2& item);
  /// The title name as one file name: only letters (of any script), digits, blanks and "'-_(),!&+"
  /// stay, anything else (path separators, dots, characters file systems refuse) becomes "_";
  /// blanks at either end go. Empty when nothing is left.
  [[nodiscard]] static std::string FileName(const Item2& item);
  [[nodiscard]] static std::string SafeFileName(std::string_view name);

 private:
  /// "sprite": the picture's file name, or the sprite changer's file names, last sprite first.
  [[nodiscard]] static engine::OrderedJson SerializeSprites(const Item2& item, const std::filesystem::path& dir,
                                                            const std::string& name);
  /// The whole document; SerializeItem wraps its failures.
  [[nodiscard]] static engine::OrderedJson SerializeFields(const Item2& item, const std::filesystem::path& dir);
};
