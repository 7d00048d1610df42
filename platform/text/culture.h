#pragma once
// The few culture rules the game asks for, with one fixed culture so that every machine sorts
// and names alike.
//
// Title case follows "en-US": the first letter of every word upper case (title case proper for
// the few digraph letters), the rest lower case; a word written wholly in capitals (an
// acronym) stays as it is. A word is a run of letters, digits and combining marks; an
// apostrophe inside a word does not start a new one ("don't" gives "Don't").
//
// Culture-aware comparison: texts are compared first by their NFKC case-folded form, code point
// by code point, so case and compatibility forms (full-width letters, ligatures) do not decide
// the order; texts equal under that form are ordered by their bytes, so the order is total and
// stable. This is not a locale's collation (accented letters sort after z, for one), but it
// is the same everywhere.
#include <string>
#include <string_view>

namespace engine::Text {

[[nodiscard]] std::string ToTitleCase(std::string_view text);

/// Negative, zero or positive as `a` sorts before, with or after `b`.
[[nodiscard]] int CompareCulture(std::string_view a, std::string_view b);
/// `CompareCulture(a, b) < 0`, for std::sort and ordered containers.
struct CultureLess {
  bool operator()(std::string_view a, std::string_view b) const { return CompareCulture(a, b) < 0; }
};

}  // namespace engine::Text
