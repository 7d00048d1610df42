/*
 * Thin helpers that pass records to JsonImpl and arrays to the JSON parser, giving plain results
 * where a record or array is lacking.
 */
#include "publisher/vx_json_util.h"

#include "publisher/vx_entity.h"

void VXJsonUtil::JsonStringToVXEntity(std::string_view text, VXEntity& entity) { JsonImpl::Read(entity, text); }

std::string VXJsonUtil::VXEntityToJsonString(const VXEntity* entity) {
  return entity ? JsonImpl::Write(*entity, true) : "{}";
}

std::string VXJsonUtil::VXEntityToJsonStringWithoutNull(const VXEntity* entity) {
  return entity ? JsonImpl::Write(*entity, false) : "{}";
}

// No quotes or escapes are added, so the texts a and b give [a,b], which is not valid JSON.
std::string VXJsonUtil::listToString(const std::vector<VXValue>& list) {
  std::string text = "[";
  for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + list[i].Text();
  return text + "]";
}

// Valid JSON that is not an array, such as an object, also gives none.
std::optional<engine::OrderedJson> VXJsonUtil::ParseArray(std::string_view text) {
  auto document = engine::JsonText::Parse(text);
  if (!document || !document->is_array()) return std::nullopt;
  return document;
}
