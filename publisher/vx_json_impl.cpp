/*
 * Turns records into JSON or query text and fills them from JSON, driven by each record's member
 * table. Read matches every key against the members, passes the value through Convert and hands
 * the result to the member's setter; keys that no member takes go to the record's free maps. Write
 * goes the other way through ToNode, which calls ToJson for each value. Nested records recurse:
 * ToJson calls ToNode again, and Convert calls the nested record's own fromJson. Nothing is shared
 * between calls, as all state is in the record.
 */
#include "publisher/vx_json_impl.h"

#include <cmath>
#include <exception>
#include <limits>

#include "platform/core/log.h"
#include "platform/text/text.h"
#include "publisher/vx_entity.h"
#include "publisher/vx_json_util.h"
#include "publisher/vx_param.h"
#include "publisher/vx_url_impl.h"

namespace {
using engine::OrderedJson;

constexpr size_t kMostNames = 100;

bool Has(const VXMember& member, VXKeyKind kind) {
  for (const VXKeyAnnotation& key : member.annotations) {
    if (key.kind == kind) return true;
  }
  return false;
}

// Cuts a key at its bars: "uid|userId" gives "uid" and "userId". An empty key gives one empty
// name, so the result is never empty and callers may take front(). Names after the hundredth are
// dropped.
std::vector<std::string> SplitNames(const std::string& key) {
  std::vector<std::string> names;
  size_t start = 0;
  while (names.size() < kMostNames) {
    const size_t bar = key.find('|', start);
    names.push_back(key.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return names;
}

/// The names a member is read under: its input keys' names and its own.
bool ReadsKey(const VXMember& member, const std::string& jsonKey) {
  if (engine::Text::EqualsIgnoreCase(member.name, jsonKey)) return true;
  for (const VXKeyAnnotation& key : member.annotations) {
    if (key.kind != VXKeyKind::JsonKey && key.kind != VXKeyKind::JsonKeyIn) continue;
    for (const std::string& name : SplitNames(key.Key)) {
      if (engine::Text::EqualsIgnoreCase(name, jsonKey)) return true;
    }
  }
  return false;
}

/// The whole Key a member is written under: its output key, else its key (as seen before the
/// first output key), else its name.
std::string OutputKey(const VXMember& member) {
  std::string key;
  // The first output key ends the search either way: when its Key is empty, a JsonKey listed
  // before it is used, and one listed after it is not seen.
  for (const VXKeyAnnotation& annotation : member.annotations) {
    if (annotation.kind == VXKeyKind::JsonKeyOut) {
      if (!annotation.Key.empty()) return annotation.Key;
      break;
    }
    if (annotation.kind == VXKeyKind::JsonKey && key.empty()) key = annotation.Key;
  }
  return key.empty() ? member.name : key;
}

void LogUnsupported(const std::string& typeName, bool freeValue) {
  engine::Debug::Log(std::string(freeValue ? "\n" : "") + "VXJson not surpport type: " + typeName);
}

/// A number as JSON: whole numbers as integers, so that they are written "1", not "1.0".
OrderedJson Number(double value) {
  // The bound lies just under the int64_t maximum of about 9.223e18, so the cast cannot overflow;
  // larger or fractional values stay floating point.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.2e18) return static_cast<int64_t>(value);
  return value;
}

// Values that are not JSON numbers go through their text, so a string holding a number can fill a
// numeric member.
std::optional<double> NumberOf(const OrderedJson& value) {
  if (value.is_number()) return value.get<double>();
  return vx_detail::ParseNumber(JsonImpl::ValueText(value));
}

// The array must not be empty, because front() is read at once; Read skips empty arrays before
// calling. Later elements are forced to the kind of the first one.
VXValue FreeList(const OrderedJson& array, bool& remove) {
  const OrderedJson& first = array.front();
  VXListValue list;
  if (first.is_string()) {
    list.elementType = VXTypes::String();
    for (const OrderedJson& item : array) list.items.emplace_back(JsonImpl::ValueText(item));
  } else if (first.is_number()) {
    // Only the first number decides: [1, 2.7] becomes an Int32 list holding 1 and 2, while [1.5,
    // 2] becomes a Double list. Numbers that do not convert are left out.
    const bool fractional = JsonImpl::ValueText(first).find('.') != std::string::npos;
    list.elementType = fractional ? VXTypes::Double() : VXTypes::Int32();
    for (const OrderedJson& item : array) {
      if (const auto converted = JsonImpl::Convert(item, list.elementType)) list.items.push_back(*converted);
    }
  } else if (first.is_boolean()) {
    list.elementType = VXTypes::Bool();
    // Convert gives a value for any input when the type is Bool, so the result can be dereferenced
    // unchecked.
    for (const OrderedJson& item : array) list.items.emplace_back(*JsonImpl::Convert(item, list.elementType));
  } else if (first.is_object()) {
    list.elementType = VXTypes::Record<VXParam>();
    for (const OrderedJson& item : array) {
      auto param = std::make_shared<VXParam>();
      param->fromJson(JsonImpl::ValueText(item));
      list.items.emplace_back(std::shared_ptr<VXEntity>(std::move(param)));
    }
  } else {
    // A first element that is null or itself an array has no list kind; the flag tells Read to
    // erase the key rather than store the empty list.
    remove = true;
  }
  return list;
}
}  // namespace

std::string JsonImpl::ValueText(const OrderedJson& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  // Unsigned values take their own branch because those above the int64_t maximum would not
  // survive a read as int64_t.
  if (value.is_number_integer()) return value.is_number_unsigned() ? std::to_string(value.get<uint64_t>())
                                                                   : std::to_string(value.get<int64_t>());
  if (value.is_number_float()) return VXNumberText(value.get<double>());
  if (value.is_object()) return engine::JsonText::Write(value, false);
  return {};
}

// The declared type decides, not the JSON kind. Int32, Float, Double and List can refuse a value,
// and Unsupported does so every time; the other kinds fall back to a default such as 0 or false.
std::optional<VXValue> JsonImpl::Convert(const OrderedJson& value, const VXType& type) {
  switch (type.kind) {
    case VXKind::String: return VXValue(ValueText(value));
    case VXKind::Int32: {
      const auto number = NumberOf(value);
      // The range check must come before the cast, which is undefined for values that do not fit.
      // 2147483647.9 passes and is cut to 2147483647; a magnitude of 2147483648 or more is
      // refused, -2147483648 included. The fraction is cut toward zero, so -2.7 gives -2.
      if (!number || !std::isfinite(*number) || std::fabs(*number) >= 2147483648.0) return std::nullopt;
      return VXValue(static_cast<int32_t>(std::trunc(*number)));
    }
    case VXKind::Float: {
      const auto number = NumberOf(value);
      if (!number) return std::nullopt;
      return VXValue(static_cast<float>(*number));
    }
    case VXKind::Double: {
      const auto number = NumberOf(value);
      if (!number) return std::nullopt;
      return VXValue(*number);
    }
    // Going through text rather than double keeps every digit of a large integer. Text that does
    // not parse gives 0, not a refusal.
    case VXKind::Int64: return VXValue(static_cast<int64_t>(vx_detail::ParseInteger(ValueText(value)).value_or(0)));
    case VXKind::Bool:
      if (value.is_string()) return VXValue(vx_detail::ParseBool(value.get<std::string>()));
      // Only the number 1 is true; 2 or -1 gives false, as do objects and arrays.
      if (value.is_number()) return VXValue(value.get<double>() == 1.0);
      return VXValue(value.is_boolean() && value.get<bool>());
    case VXKind::Record: {
      std::shared_ptr<VXEntity> record = type.make();
      // ValueText gives a string's content, so a nested record may come as an object or as a
      // string holding its JSON. fromJson is virtual, so the record type's own reading applies.
      record->fromJson(ValueText(value));
      return VXValue(std::move(record));
    }
    case VXKind::Enum: {
      const std::string text = ValueText(value);
      // Names are tried first and give their position in enumNames. Other text is read as a
      // number, and text that is neither gives 0.
      for (size_t i = 0; type.enumNames && i < type.enumNames->size(); ++i) {
        if (engine::Text::EqualsIgnoreCase((*type.enumNames)[i], text)) return VXValue(VXEnumValue{int(i), type.enumNames});
      }
      return VXValue(VXEnumValue{static_cast<int>(vx_detail::ParseInteger(text).value_or(0)), type.enumNames});
    }
    case VXKind::List: {
      if (!value.is_array() || !type.element) return std::nullopt;
      VXListValue list{*type.element, {}};
      for (const OrderedJson& item : value) {
        // Elements that do not convert are dropped, so the list can be shorter than the array and
        // later elements move up.
        if (auto converted = Convert(item, *type.element)) list.items.push_back(std::move(*converted));
      }
      return VXValue(std::move(list));
    }
    case VXKind::Unsupported: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<OrderedJson> JsonImpl::ToJson(const VXValue& value, const VXType* type, bool withNulls) {
  if (!value.has()) return withNulls ? std::optional<OrderedJson>(nullptr) : std::nullopt;
  // The declared type wins over the value's own kind. If the value does not hold what that type
  // expects, as<> finds nothing and the result is none, even when writing with nulls.
  const VXKind kind = type ? type->kind : value.kind();
  switch (kind) {
    case VXKind::String: return OrderedJson(value.Text());
    case VXKind::Int32:
      if (const auto* n = value.as<int32_t>()) return Number(*n);
      break;
    case VXKind::Float:
      if (const auto* n = value.as<float>()) return Number(static_cast<double>(*n));
      break;
    case VXKind::Double:
      if (const auto* n = value.as<double>()) return Number(*n);
      break;
    case VXKind::Int64:
      if (const auto* n = value.as<int64_t>()) return Number(static_cast<double>(*n));
      break;
    case VXKind::Bool:
      if (const auto* b = value.as<bool>()) return OrderedJson(*b);
      break;
    case VXKind::Enum:
      if (const auto* e = value.as<VXEnumValue>()) return OrderedJson(e->value);
      break;
    case VXKind::Record:
      if (const auto* record = value.as<std::shared_ptr<VXEntity>>(); record && *record) return ToNode(**record, withNulls);
      break;
    case VXKind::List:
      if (const auto* list = value.as<VXListValue>()) {
        // A declared element type comes first; a free list, written without a type, uses the one
        // stored in the list.
        const VXType& element = type && type->element ? *type->element : list->elementType;
        OrderedJson array = OrderedJson::array();
        for (const VXValue& item : list->items) {
          if (auto written = ToJson(item, &element, withNulls)) array.push_back(std::move(*written));
        }
        return array;
      }
      break;
    case VXKind::Unsupported: break;
  }
  return std::nullopt;
}

void JsonImpl::Read(VXEntity& entity, std::string_view text) {
  // The shortest JSON object, "{}", has two characters, so shorter text is not worth parsing.
  if (text.size() < 2) return;
  const std::optional<OrderedJson> document = engine::JsonText::Parse(text);
  if (!document || !document->is_object()) return;
  for (const auto& item : document->items()) {
    const std::string& key = item.key();
    const OrderedJson& value = item.value();
    // A null leaves the old value in place; it does not clear the member or the free entry.
    if (value.is_null()) continue;
    bool taken = false;
    for (const VXMember& member : entity.Members()) {
      if (Has(member, VXKeyKind::JsonKeyIgnore) || Has(member, VXKeyKind::JsonKeyInIgnore) || !ReadsKey(member, key)) continue;
      const VXType* target = &member.type;
      if (const VXType* parsed = entity.getParseKeyType(member.name);
          parsed && member.type.kind == VXKind::Record && member.type.accepts(*parsed->make()))
        target = parsed;
      if (target->kind == VXKind::Unsupported) {
        LogUnsupported(target->name, false);
        // The key is not marked as taken here, so a later member or the free maps can still
        // receive it.
        continue;
      }
      // Set before the conversion, so a value that fails to convert is logged and the member keeps
      // its old value; the key does not fall through to the free maps.
      taken = true;
      try {
        const std::optional<VXValue> converted = Convert(value, *target);
        // Throwing sends a refused conversion to the same handler as an exception from the setter,
        // so one bad value does not stop the remaining keys.
        if (!converted) throw std::invalid_argument("the value does not convert to " + target->name);
        member.set(entity, *converted);
      } catch (const std::exception& failure) {
        engine::Debug::Log("VXJson SetValue(" + entity.toJson() + ", " + ValueText(value) + ") err: " + failure.what());
      }
      break;
    }
    if (taken) continue;
    if (value.is_object()) {
      auto param = std::make_shared<VXParam>();
      param->fromJson(ValueText(value));
      entity._mapObj.set(key, std::shared_ptr<VXEntity>(std::move(param)));
    } else if (value.is_array()) {
      // An empty array has no first element to give the list a kind, so an existing free value
      // under this key stays.
      if (value.empty()) continue;
      bool remove = false;
      VXValue list = FreeList(value, remove);
      if (remove) {
        entity._mapObj.erase(key);
      } else {
        entity._mapObj.set(key, std::move(list));
      }
    } else {
      entity._mapStr.set(key, ValueText(value));
    }
  }
}

OrderedJson JsonImpl::ToNode(const VXEntity& entity, bool withNulls) {
  OrderedJson node = OrderedJson::object();
  for (const VXMember& member : entity.Members()) {
    if (Has(member, VXKeyKind::JsonKeyIgnore) || Has(member, VXKeyKind::JsonKeyOutIgnore)) continue;
    if (member.type.kind == VXKind::Unsupported) {
      LogUnsupported(member.type.name, false);
      continue;
    }
    // Only the first name is written: "uid|userId" writes "uid", though reading accepts both.
    if (auto written = ToJson(member.get(entity), &member.type, withNulls)) node[SplitNames(OutputKey(member)).front()] = std::move(*written);
  }
  // These assignments replace a member written under exactly the same key but keep its position.
  // The node's keys are case-sensitive, unlike the free maps, so "UID" and "uid" both appear.
  for (const auto& [key, text] : entity._mapStr) node[key] = text;
  for (const auto& [key, value] : entity._mapObj) {
    if (const auto* unsupported = value.as<VXUnsupportedValue>()) {
      LogUnsupported(unsupported->typeName, true);
      continue;
    }
    if (auto written = ToJson(value, nullptr, withNulls)) node[key] = std::move(*written);
  }
  return node;
}

std::string JsonImpl::Write(const VXEntity& entity, bool withNulls) {
  return engine::JsonText::Write(ToNode(entity, withNulls), false);
}

std::string JsonImpl::ToUrlQuery(const VXEntity& entity) {
  std::string query;
  const auto add = [&query](const std::string& key, const std::string& value) {
    if (!query.empty()) query += '&';
    query += VXUrlImpl::UrlEncode(key) + "=" + VXUrlImpl::UrlEncode(value);
  };
  for (const VXMember& member : entity.Members()) {
    // JsonKeyOutIgnore is not consulted here, so a member marked with it is left out of the JSON
    // but still appears in the query.
    if (Has(member, VXKeyKind::JsonKeyIgnore)) continue;
    // The whole key is used, bars included, where ToNode takes its first name. Repeated keys are
    // not merged: a member and a free text of the same name both appear.
    const std::string key = OutputKey(member);
    const VXValue value = member.get(entity);
    if (value.has() && !key.empty()) add(key, value.Text());
  }
  for (const auto& [key, text] : entity._mapStr) {
    if (!key.empty()) add(key, text);
  }
  for (const auto& [key, value] : entity._mapObj) {
    if (!key.empty() && value.has()) add(key, value.Text());
  }
  return query;
}
