#pragma once
// VXJsonUtil: the SDK's JSON helpers over JsonImpl.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "publisher/vx_json_impl.h"
#include "publisher/vx_members.h"
#include "publisher/vx_value.h"

class VXEntity;

class VXJsonUtil {
 public:
  /// The base JSON reading (a parameter record's "_result_" rule not applied).
  static void JsonStringToVXEntity(std::string_view text, VXEntity& entity);
  /// With members without a value written as null; "{}" without a record.
  [[nodiscard]] static std::string VXEntityToJsonString(const VXEntity* entity);
  [[nodiscard]] static std::string VXEntityToJsonStringWithoutNull(const VXEntity* entity);
  /// Each element's text form written verbatim between "[" and "]", joined by ",".
  [[nodiscard]] static std::string listToString(const std::vector<VXValue>& list);
  template <class T>
  [[nodiscard]] static std::string listToString(const std::optional<std::vector<T>>& list) {
    if (!list) return "[]";
    std::vector<VXValue> values(list->begin(), list->end());
    return listToString(values);
  }
  /// The elements of a JSON array text as M; text that does not parse gives none.
  template <class M>
  [[nodiscard]] static std::vector<M> parseList(std::string_view text);

 private:
  [[nodiscard]] static std::optional<engine::OrderedJson> ParseArray(std::string_view text);
};

template <class M>
std::vector<M> VXJsonUtil::parseList(std::string_view text) {
  std::vector<M> items;
  const auto array = ParseArray(text);
  if (!array) return items;
  for (const engine::OrderedJson& element : *array) {
    if constexpr (std::is_base_of_v<VXEntity, M>) {
      M record;
      record.fromJson(JsonImpl::ValueText(element));
      items.push_back(std::move(record));
    } else {
      if (const auto converted = JsonImpl::Convert(element, vx_detail::Plain<M>::Type())) items.push_back(*converted->template as<M>());
    }
  }
  return items;
}
