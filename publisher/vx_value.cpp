/*
 * Answers what a VXValue holds and turns it into text. Both questions are settled by the active
 * alternative of the variant, by its index in kind() and by its type in Text(). Records and lists
 * pass the work on to their own writers, and floating-point numbers go through one shared
 * template.
 */
#include "publisher/vx_value.h"

#include <charconv>
#include <cmath>

#include "publisher/vx_entity.h"
#include "publisher/vx_json_util.h"

namespace {
template <class Number>
std::string Shortest(Number value) {
  // These are handled first because std::to_chars would write "nan" and "inf".
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  // The shortest text that reads back as the same value, which may be in exponent form: 100000.0
  // gives "1e+05".
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}
}  // namespace

std::string VXNumberText(double value) { return Shortest(value); }
// Must not widen to double: 0.1f gives "0.1" here, but "0.10000000149011612" as a double.
std::string VXNumberText(float value) { return Shortest(value); }

bool VXValue::has() const { return !std::holds_alternative<std::monostate>(v); }

VXKind VXValue::kind() const {
  // The numbers follow the order of the alternatives in v, so a change there must be repeated
  // here. A null also gives Unsupported; has() tells the two apart.
  switch (v.index()) {
    case 1: return VXKind::String;
    case 2: return VXKind::Int32;
    case 3: return VXKind::Float;
    case 4: return VXKind::Double;
    case 5: return VXKind::Int64;
    case 6: return VXKind::Bool;
    case 7: return VXKind::Enum;
    case 8: return VXKind::Record;
    case 9: return VXKind::List;
    default: return VXKind::Unsupported;
  }
}

std::string VXValue::Text() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int32_t number) const { return std::to_string(number); }
    std::string operator()(float number) const { return VXNumberText(number); }
    std::string operator()(double number) const { return VXNumberText(number); }
    std::string operator()(int64_t number) const { return std::to_string(number); }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const VXEnumValue& value) const {
      // The sign is tested before the cast to size_t. With three names, 1 gives the second name,
      // while 5 and -1 give "5" and "-1".
      if (value.names && value.value >= 0 && size_t(value.value) < value.names->size()) return (*value.names)[size_t(value.value)];
      return std::to_string(value.value);
    }
    std::string operator()(const std::shared_ptr<VXEntity>& record) const { return record ? record->toJson() : ""; }
    std::string operator()(const VXListValue& list) const { return VXJsonUtil::listToString(list.items); }
    std::string operator()(const VXUnsupportedValue& value) const { return value.typeName; }
  };
  return std::visit(Visitor{}, v);
}
