#include "platform/json/json.h"

#include <charconv>

namespace engine {
namespace {
template <class Document>
std::string Dump(const Document& document, bool indented) {
  return document.dump(indented ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// How deep a document may nest: far beyond any file the game writes or ships, and shallow
// enough that the readers walking a document recursively (and the messages that print a part
// of it) stay within the stack.
constexpr int kMaxDepth = 256;

// Whether the text opens more arrays and objects at once than kMaxDepth, strings aside.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}
}  // namespace

namespace JsonText {
std::optional<OrderedJson> Parse(std::string_view text, std::string* error) {
  if (NestsTooDeep(text)) {
    if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  try {
    return OrderedJson::parse(text);
  } catch (const OrderedJson::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string Write(const OrderedJson& document, bool indented) { return Dump(document, indented); }
std::string Write(const Json& document, bool indented) { return Dump(document, indented); }
}  // namespace JsonText

double JsonFloat(float value) {
  char digits[32];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  double widened = value;
  std::from_chars(digits, end, widened);  // locale-free, unlike strtod
  return widened;
}

}  // namespace engine
