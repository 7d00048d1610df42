/*
 * Stores an entity's loose values in two maps, one of texts and one of objects, beside the members
 * its class declares, and converts the whole through JsonImpl. get searches these places in a
 * fixed order, while getObj looks at the object map alone. The parsers in vx_detail turn text into
 * numbers and flags.
 */
#include "publisher/vx_entity.h"

#include <charconv>

#include "platform/text/text.h"
#include "publisher/vx_json_impl.h"
#include "publisher/vx_json_util.h"

namespace vx_detail {
// The whole trimmed text must be a number in range: " +42 " gives 42, "42x" and an overflow give
// none. The plus sign is removed by hand because from_chars rejects it.
std::optional<int64_t> ParseInteger(std::string_view text) {
  text = engine::Text::Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> ParseNumber(std::string_view text) {
  text = engine::Text::Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

bool ParseBool(std::string_view text) { return text == "1" || engine::Text::EqualsIgnoreCase(text, "true"); }
}  // namespace vx_detail

const VXMemberTable& VXEntity::Members() const {
  static const VXMemberTable none;
  return none;
}

void VXEntity::fromJson(std::string_view text) { JsonImpl::Read(*this, text); }

std::string VXEntity::toJson() const { return JsonImpl::Write(*this, false); }

// A missing value removes the key, and a missing key changes nothing.
VXEntity& VXEntity::put(const std::optional<std::string>& key, const std::optional<std::string>& value) {
  if (!key) return *this;
  if (value) {
    _mapStr.set(*key, *value);
  } else {
    _mapStr.erase(*key);
  }
  return *this;
}

VXEntity& VXEntity::putObj(const std::optional<std::string>& key, VXValue value) {
  if (!key) return *this;
  if (value.has()) {
    _mapObj.set(*key, std::move(value));
  } else {
    _mapObj.erase(*key);
  }
  return *this;
}

// Search order: text map, member by exact name, member ignoring case, object map. An empty key
// skips the members.
std::optional<std::string> VXEntity::get(const std::optional<std::string>& key) const {
  if (!key) return std::nullopt;
  if (const std::string* text = _mapStr.find(*key)) return *text;
  if (!key->empty()) {
    const VXMemberTable& members = Members();
    for (const VXMember& member : members) {
      if (member.name != *key) continue;
      const VXValue value = member.get(*this);
      // An exact match settles the answer even without a value; a match that only ignores case
      // must have one, or the search goes on.
      return value.has() ? std::optional(value.Text()) : std::nullopt;
    }
    for (const VXMember& member : members) {
      if (!engine::Text::EqualsIgnoreCase(member.name, *key)) continue;
      if (const VXValue value = member.get(*this); value.has()) return value.Text();
    }
  }
  if (const VXValue* value = _mapObj.find(*key)) return value->Text();
  return std::nullopt;
}

const VXValue* VXEntity::getObj(const std::optional<std::string>& key) const { return key ? _mapObj.find(*key) : nullptr; }

// Copies by way of JSON, so only what is written there and read back arrives.
VXEntity& VXEntity::from(const VXEntity* other) {
  if (other) fromJson(other->toJson());
  return *this;
}

std::string VXEntity::ToUrlQuery() const { return JsonImpl::ToUrlQuery(*this); }

std::string VXEntity::FillUrl(const std::optional<std::string>& url) const {
  const std::string address = url.value_or("null");
  // An address that already has a query is continued: "page?x=1" gets "&", "page" gets "?".
  return address + (address.find('?') != std::string::npos ? "&" : "?") + ToUrlQuery();
}
