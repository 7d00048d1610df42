#include "platform/json/json.h"

#include <charconv>

namespace engine {
namespace {
template <class Document>
std::string Dump(const Document& document, bool indented) {
  return document.dump(indented ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

namespace JsonText {
std::optional<OrderedJson> Parse(std::string_view text, std::string* error) {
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
