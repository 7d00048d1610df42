#pragma once
// LootRules: what the validity test of loot asks of the run, gathered once per draw and then
// read for every candidate: the identities of the items in play (live items and pouch contents,
// a mod item keyed with its modpack), the run properties the test reads, the mode, the hero and
// the zone. Item types are compared as bit masks.
//
// Nothing in it changes while a draw runs (no item is created in between), so one gathering
// serves every candidate of the draw; a draw that creates items gathers again.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dungeon/dungeon_level.h"
#include "heroes/character.h"
#include "items/item2.h"
#include "run/run_type.h"

class GameManager;

class LootRules {
 public:
  using Property = RunType::RunProperty;
  /// One bit per item type, by its number.
  using TypeMask = std::uint64_t;

  /// Gathers the state of the run now.
  explicit LootRules(const GameManager& run);
  // It holds views of its own keys.
  LootRules(const LootRules&) = delete;
  LootRules& operator=(const LootRules&) = delete;

  [[nodiscard]] static TypeMask MaskOf(const Item2::ItemTypes& types) noexcept;
  [[nodiscard]] static constexpr TypeMask Bit(Item2::ItemType type) noexcept {
    return TypeMask{1} << static_cast<int>(type);
  }
  /// Two type sets share a type: never when either is empty, always when either holds `Any`.
  [[nodiscard]] static bool Share(TypeMask a, TypeMask b) noexcept;
  /// The template's cell count, measured once per template (its colliders never change).
  [[nodiscard]] static int CellsOf(const engine::GameObject& itemTemplate);

  /// An item of the same identity is live in the run or lies in a pouch.
  [[nodiscard]] bool InPlay(Item2& item) const;
  /// The meta-progress lists hold the display name; both empty without meta progress. Only the
  /// few candidates that depend on them ask, so the lists are searched as they stand.
  [[nodiscard]] bool Unlocked(const std::string& displayName) const;
  [[nodiscard]] bool Discovered(const std::string& displayName) const;

  bool storyMode = false;
  /// The run properties the test reads, or none.
  const Property* storyModeProgressDisabled = nullptr;
  const Property* cannotFind = nullptr;
  const Property* cannotFindItemOfType = nullptr;
  const Property* stillFindItemsOfType = nullptr;
  const Property* itemSizeExact = nullptr;
  const Property* itemSizeLarger = nullptr;
  bool allItemsCommonOrUncommon = false;
  TypeMask cannotFindTypes = 0;
  TypeMask stillFindTypes = 0;
  /// The hero of the run and the current level's zone, when there are.
  std::optional<Character::CharacterName> hero;
  std::optional<DungeonLevel::Zone> zone;

 private:
  /// The key of a mod item: its modpack's name and its display name.
  [[nodiscard]] static std::string ModKey(const std::string& modpack, const std::string& displayName);

  // The names of the items in play are viewed where the items keep them (no item changes during
  // a draw); a mod item's key is made here and kept where a view of it stays valid.
  std::unordered_set<std::string_view> inPlay_;
  std::deque<std::string> modKeys_;
};
