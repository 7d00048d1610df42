/*
 * Turns mod JSON into typed values and reports what does not fit as mod errors that keep their
 * cause. Text is checked for nesting depth and then parsed; the resulting tokens are looked up by
 * key or listed, and handed around as pointers into the document, which must outlive them. The
 * typed readers pass a token through one conversion per target type, which throws
 * std::invalid_argument, and wrap that in a ParseException. FullText later unrolls such a chain
 * into one line for the log.
 */
#include "mods/mod_utils.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

using engine::OrderedJson;

/// The token as the conversion messages show it: JSON text for arrays, objects and texts alike,
/// nothing for no value or null.
std::string Shown(const OrderedJson* value) {
  if (!value || value->is_null()) return "";
  // A text is shown bare, without JSON quotes.
  if (value->is_string()) return value->get<std::string>();
  return engine::JsonText::Write(*value, false);
}

// std::from_chars accepts neither leading blanks nor a '+', so both are removed first. The end
// check demands that the whole text is used: "12" and " +12 " parse, "12abc" and "1.5" do not.
bool ParseWhole(std::string_view text, int& out) {
  text = engine::Text::Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Works like ParseWhole and does not depend on the locale: the decimal sign is a point, so "1,5"
// fails at the comma.
bool ParseDecimal(std::string_view text, float& out) {
  text = engine::Text::Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The library's conversion of one token, as C#'s conversions do it: whole numbers round a
// fraction half to even, texts are parsed, booleans count as 1 and 0. Raises
// std::invalid_argument when the token does not convert.
template <class T>
T Convert(const OrderedJson& token);

template <>
int Convert<int>(const OrderedJson& token) {
  if (token.is_boolean()) return token.get<bool>() ? 1 : 0;
  if (token.is_number_integer()) {
    const auto number = token.get<long long>();
    // Unsigned tokens are compared as unsigned because a huge one would wrap when read as long
    // long: 18446744073709551615 would become -1 and pass the range test.
    if (token.is_number_unsigned() ? token.get<unsigned long long>() <= unsigned(std::numeric_limits<int>::max())
                                   : number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return int(number);
    }
  } else if (token.is_number_float()) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested before the
    // cast because converting an out-of-range double to int is undefined.
    const double rounded = std::nearbyint(token.get<double>());
    if (std::isfinite(rounded) && rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()) {
      return int(rounded);
    }
  } else if (token.is_string()) {
    int number = 0;
    if (ParseWhole(token.get_ref<const std::string&>(), number)) return number;
  }
  throw std::invalid_argument("not a whole number within range: " + engine::JsonText::Write(token, false));
}

template <>
float Convert<float>(const OrderedJson& token) {
  if (token.is_boolean()) return token.get<bool>() ? 1.0f : 0.0f;
  if (token.is_number()) return token.get<float>();
  if (token.is_string()) {
    float number = 0;
    if (ParseDecimal(token.get_ref<const std::string&>(), number)) return number;
  }
  throw std::invalid_argument("not a number: " + engine::JsonText::Write(token, false));
}

// Any number other than zero is true, but a text must spell true or false: the number 1 converts,
// the text "1" does not.
template <>
bool Convert<bool>(const OrderedJson& token) {
  if (token.is_boolean()) return token.get<bool>();
  if (token.is_number()) return token.get<double>() != 0;
  if (token.is_string()) {
    const std::string text = engine::Text::ToLower(engine::Text::Trim(token.get_ref<const std::string&>()));
    if (text == "true") return true;
    if (text == "false") return false;
  }
  throw std::invalid_argument("not a boolean: " + engine::JsonText::Write(token, false));
}

template <>
std::string Convert<std::string>(const OrderedJson& token) {
  std::optional<std::string> text = ModUtils::AsText(&token);
  return text ? std::move(*text) : std::string();
}

template <class T>
constexpr const char* TypeName() {
  if constexpr (std::is_same_v<T, int>) return "Int32";
  if constexpr (std::is_same_v<T, float>) return "Single";
  if constexpr (std::is_same_v<T, bool>) return "Boolean";
  return "String";
}

template <class T>
T Cast(const OrderedJson* value) {
  try {
    // A JSON null is refused for numbers and booleans but let through for std::string, where
    // Convert turns it into an empty text. An absent value fails for every type.
    if (!value || (value->is_null() && !std::is_same_v<T, std::string>)) throw std::invalid_argument("no value");
    return Convert<T>(*value);
  } catch (const std::exception&) {
    // std::current_exception has to be called inside the handler; it keeps the conversion error as
    // the cause that FullText appends.
    throw ModUtils::ParseException("Cannot convert value " + Shown(value) + " to " + TypeName<T>() + ".",
                                   std::current_exception());
  }
}

template <class T>
T CastOrDefault(const OrderedJson* value, T def) {
  // Only an absent value yields the default. A value that is present but does not convert throws,
  // so a modder's typing error is not hidden behind the default.
  if (!value) return def;
  try {
    if (value->is_null() && !std::is_same_v<T, std::string>) throw std::invalid_argument("null");
    return Convert<T>(*value);
  } catch (const std::exception&) {
    throw ModUtils::ParseException(std::string("Cannot convert value to ") + TypeName<T>() + ". Invalid type.",
                                   std::current_exception());
  }
}

/// The deepest nesting of arrays and objects in JSON text, counted outside strings; stops
/// counting once past `limit`.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets inside texts are not counted.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') {
      // Unbalanced brackets are not reported here, since that is left to the parser. "[[1],[2]]"
      // counts as 2, because closing the first inner array lowers the depth again.
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::string ModUtils::FullText(const std::exception& error) {
  std::string text;
  if (const auto* mod = dynamic_cast<const ModException*>(&error)) {
    text = std::string(mod->kind()) + ": " + mod->what();
    // Recurses through the causes, giving "ParseException: ... ---> ..." for a failed conversion.
    // An error that is not a ModException ends the chain with its bare message.
    if (mod->inner()) text += " ---> " + FullText(mod->inner());
  } else {
    text = error.what();
  }
  return text;
}

std::string ModUtils::FullText(const std::exception_ptr& error) {
  try {
    // An exception_ptr can only be read by rethrowing it. A null pointer skips the throw and ends
    // as an empty text.
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return FullText(e);
  } catch (...) {
    return "unknown error";
  }
  return "";
}

engine::OrderedJson ModUtils::ParseJson(std::string_view text, const std::string& source) {
  // 64 levels pass and the 65th is refused; the scan stops there instead of reading the rest.
  if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
    throw SyntaxException(source, std::make_exception_ptr(std::invalid_argument(
                                      "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels")));
  }
  std::string error;
  std::optional<OrderedJson> parsed = engine::JsonText::Parse(text, &error);
  if (!parsed) throw ParseException(source, std::make_exception_ptr(std::invalid_argument(error)));
  return std::move(*parsed);
}

const engine::OrderedJson* ModUtils::Member(const engine::OrderedJson& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  // The pointer refers into the object and is valid only while that object lives unchanged. A key
  // whose value is null still gives a non-null pointer.
  return found == object.end() ? nullptr : &*found;
}

bool ModUtils::IsNullEmpty(const engine::OrderedJson* token) {
  if (!token || token->is_null()) return true;
  if (token->is_array() || token->is_object()) return token->empty();
  return token->is_string() && token->get_ref<const std::string&>().empty();
}

bool ModUtils::IsTextHidden(const engine::OrderedJson& token) {
  if (!token.is_string()) return false;
  const std::string text = engine::Text::ToLower(token.get_ref<const std::string&>());
  // The text is not trimmed, so " hide" does not count as hidden.
  return text == "hide" || text == "hidden";
}

std::optional<std::string> ModUtils::AsText(const engine::OrderedJson* token) {
  if (!token || token->is_null()) return std::nullopt;
  if (token->is_string()) return token->get<std::string>();
  if (token->is_array() || token->is_object()) {
    throw std::invalid_argument("cannot read " + engine::JsonText::Write(*token, false) + " as text");
  }
  return engine::JsonText::Write(*token, false);
}

std::vector<const engine::OrderedJson*> ModUtils::Entries(const engine::OrderedJson* token) {
  std::vector<const engine::OrderedJson*> entries;
  if (token && (token->is_array() || token->is_object())) {
    // For an object this visits the values and drops the property names. The pointers refer into
    // the token, so it must outlive the list.
    for (const auto& entry : *token) entries.push_back(&entry);
  }
  return entries;
}

// The conversion templates are local to this file, so other files can use only the types
// specialised here. A new type needs its own Convert, these two specialisations and their
// declarations in the header.
template <>
int ModUtils::CastValue<int>(const engine::OrderedJson* value) { return Cast<int>(value); }
template <>
float ModUtils::CastValue<float>(const engine::OrderedJson* value) { return Cast<float>(value); }
template <>
bool ModUtils::CastValue<bool>(const engine::OrderedJson* value) { return Cast<bool>(value); }
template <>
std::string ModUtils::CastValue<std::string>(const engine::OrderedJson* value) { return Cast<std::string>(value); }
template <>
int ModUtils::CastValueOrDefault<int>(const engine::OrderedJson* value, int def) { return CastOrDefault(value, def); }
template <>
float ModUtils::CastValueOrDefault<float>(const engine::OrderedJson* value, float def) { return CastOrDefault(value, def); }
template <>
bool ModUtils::CastValueOrDefault<bool>(const engine::OrderedJson* value, bool def) { return CastOrDefault(value, def); }
template <>
std::string ModUtils::CastValueOrDefault<std::string>(const engine::OrderedJson* value, std::string def) {
  return CastOrDefault(value, std::move(def));
}
