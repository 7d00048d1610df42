#pragma once
// JSON through nlohmann/json. `OrderedJson` keeps keys in the order they were written (files
// people read or diff: exports, schemas, settings); `Json` sorts them.
//
// Written JSON is indented two blanks per level, UTF-8 as is (no \u escapes), and numbers use
// the shortest digits that read back to the same value; a float keeps its decimal point even
// when whole ("2.0"), so it reads back as a float, not an integer.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace JsonText {
/// The parsed document, or nothing (with the parser's message in `error`) for malformed text.
[[nodiscard]] std::optional<OrderedJson> Parse(std::string_view text, std::string* error = nullptr);

/// The document as indented text; `indented` false gives one line without blanks. Text that is
/// not valid UTF-8 is written with U+FFFD in place of the bad bytes rather than failing.
[[nodiscard]] std::string Write(const OrderedJson& document, bool indented = true);
[[nodiscard]] std::string Write(const Json& document, bool indented = true);
}  // namespace JsonText

/// A single-precision value as the JSON number with its shortest float digits: 0.1f is written
/// "0.1", where the widened double would be written "0.10000000149011612".
[[nodiscard]] double JsonFloat(float value);

}  // namespace engine
