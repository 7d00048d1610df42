#pragma once
// What the card's decision lists share: a row names an exact set of one or two areas and one or
// two item types, and rows compete only with the rows of the same pair. The index finds a list's
// rows without trying every row of the table, keeping their listed order.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "items/item2.h"

namespace card_rows {

/// One or two members of an enumeration; `undefined` marks the member not given.
template <class Enum>
struct Pair {
  Enum first = Enum::undefined;
  Enum second = Enum::undefined;
};

/// A set of members of an enumeration of at most 64 members; empty stands for "any".
template <class Enum>
class Mask {
 public:
  constexpr Mask() = default;
  constexpr Mask(std::initializer_list<Enum> members) {
    for (Enum member : members) bits_ |= Bit(member);
  }
  [[nodiscard]] constexpr bool Holds(Enum member) const noexcept { return (bits_ & Bit(member)) != 0; }
  [[nodiscard]] constexpr bool Any() const noexcept { return bits_ == 0; }
  /// True for any member when the set is empty.
  [[nodiscard]] constexpr bool Allows(Enum member) const noexcept { return Any() || Holds(member); }

 private:
  static constexpr uint64_t Bit(Enum member) noexcept { return uint64_t{1} << static_cast<int>(member); }
  uint64_t bits_ = 0;
};

/// The exact-set test of the card builders: the list holds `first`, and `second` and `third`
/// unless they are `undefined`; with one member given it holds no other entry, with two at most
/// two entries, with three any number.
template <class Enum>
[[nodiscard]] bool HoldsExactly(const std::vector<Enum>& list, Enum first, Enum second, Enum third) {
  const auto holds = [&](Enum member) { return std::find(list.begin(), list.end(), member) != list.end(); };
  if (!holds(first)) return false;
  if (second == Enum::undefined) return list.size() <= 1;
  if (!holds(second)) return false;
  if (third == Enum::undefined) return list.size() <= 2;
  return holds(third);
}

/// The index key of an (area set, type set) pair: each set as its one member, or its two in
/// ascending order. Sets of other shapes have no key.
using Key = uint32_t;
inline constexpr Key kNoKey = ~Key{0};

template <class Enum>
[[nodiscard]] constexpr uint32_t SetKey(Pair<Enum> set) noexcept {
  const auto a = uint32_t(set.first), b = uint32_t(set.second);
  if (set.second == Enum::undefined) return a | (0xFFu << 8);
  return a < b ? a | (b << 8) : b | (a << 8);
}

/// The key of an authored list, as the exact-set tests read it: a list matches a one-member set
/// only when it holds that one entry, a two-member set only when it holds both and no more.
template <class Enum>
[[nodiscard]] uint32_t ListKey(const std::vector<Enum>& list) noexcept {
  if (list.empty() || list.size() > 2) return kNoKey;
  if (std::find(list.begin(), list.end(), Enum::undefined) != list.end()) return kNoKey;
  if (list.size() == 1) return SetKey(Pair<Enum>{list[0]});
  if (list[0] == list[1]) return kNoKey;
  return SetKey(Pair<Enum>{list[0], list[1]});
}

[[nodiscard]] constexpr Key PairKey(uint32_t areas, uint32_t types) noexcept {
  return areas == kNoKey || types == kNoKey ? kNoKey : areas | (types << 16);
}

/// The rows of a decision list, looked up by the pair of sets a card line names.
template <class Row>
class Index {
 public:
  explicit Index(std::span<const Row> rows) {
    entries_.reserve(rows.size());
    for (const Row& row : rows) entries_.push_back({PairKey(SetKey(row.areas), SetKey(row.types)), &row});
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  }

  /// The first row, in listed order, of the lists' pair for which `holds(row)` is true; none
  /// when none is.
  template <class Holds>
  [[nodiscard]] const Row* Find(const std::vector<Item2::Area>& areas, const Item2::ItemTypes& types, Holds holds) const {
    const Key key = PairKey(ListKey(areas), ListKey(types));
    if (key == kNoKey) return nullptr;
    auto at = std::lower_bound(entries_.begin(), entries_.end(), key, [](const Entry& e, Key k) { return e.key < k; });
    for (; at != entries_.end() && at->key == key; ++at) {
      if (holds(*at->row)) return at->row;
    }
    return nullptr;
  }

 private:
  struct Entry {
    Key key;
    const Row* row;
  };
  std::vector<Entry> entries_;
};

}  // namespace card_rows
