#pragma once
// JsonImpl: how the SDK's records become JSON and URL query text and are read back.
//
// Writing: declared members in declaration order under their output keys, then free texts,
// then free values, as compact JSON; numbers as plain decimal text; a member or element without
// a value is left out, or written as null when writing with nulls. A later key equal to an
// earlier one replaces its value in place.
//
// Reading: each key of a JSON object in document order, nulls skipped. A declared member takes
// the key when one of its names equals it ignoring case and the value converts to its type;
// every other key goes to the free maps: an object as a nested parameter record, a non-empty
// array as a list whose first element decides its kind, anything else as text ("True"/"False"
// for booleans).
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"
#include "publisher/vx_value.h"

class VXEntity;

class JsonImpl {
 public:
  static void Read(VXEntity& entity, std::string_view text);
  [[nodiscard]] static std::string Write(const VXEntity& entity, bool withNulls);
  [[nodiscard]] static engine::OrderedJson ToNode(const VXEntity& entity, bool withNulls);
  [[nodiscard]] static std::string ToUrlQuery(const VXEntity& entity);

  /// A JSON value as the declared type takes it; none when it does not convert.
  [[nodiscard]] static std::optional<VXValue> Convert(const engine::OrderedJson& value, const VXType& type);
  /// A JSON value's text: a string's content, a number's digits, "True"/"False", an object's
  /// compact JSON, "" for an array.
  [[nodiscard]] static std::string ValueText(const engine::OrderedJson& value);
  /// A value as JSON by the type's rule (its own kind when `type` is none); none when the type is
  /// not supported.
  [[nodiscard]] static std::optional<engine::OrderedJson> ToJson(const VXValue& value, const VXType* type, bool withNulls);
};
