#pragma once
// ModUtils: what every reader of mod files shares: the four kinds of mod error, the typed
// readers of JSON values (whole numbers, floats, booleans, texts and enumeration names, with or
// without a default), the empty and hidden tests, and the mod pictures and text hashes
// (mod_utils_images.cpp).
//
// A key that is absent is no value at all: the readers take `const OrderedJson*`, null for an
// absent key, which is not the same as a JSON null.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/authored_enum.h"
#include "platform/core/math.h"
#include "platform/json/json.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/text/text.h"

class ModUtils {
 public:
  ModUtils() = delete;

  /// What the four error kinds share: a message and the error that caused it, if any.
  class ModException : public std::runtime_error {
   public:
    explicit ModException(const std::string& message = {}, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    [[nodiscard]] const std::exception_ptr& inner() const noexcept { return inner_; }
    [[nodiscard]] virtual const char* kind() const noexcept = 0;

   private:
    std::exception_ptr inner_;
  };
  /// A modpack or file cannot be loaded at all.
  class LoadingException : public ModException {
   public:
    using ModException::ModException;
    [[nodiscard]] const char* kind() const noexcept override { return "LoadingException"; }
  };
  /// The JSON has the wrong shape: a required part is missing or a structure is malformed.
  class SyntaxException : public ModException {
   public:
    using ModException::ModException;
    [[nodiscard]] const char* kind() const noexcept override { return "SyntaxException"; }
  };
  /// A value cannot be converted to what its field needs, or a name cannot be resolved.
  class ParseException : public ModException {
   public:
    using ModException::ModException;
    [[nodiscard]] const char* kind() const noexcept override { return "ParseException"; }
  };
  /// A text key is registered twice.
  class DuplicateException : public ModException {
   public:
    using ModException::ModException;
    [[nodiscard]] const char* kind() const noexcept override { return "DuplicateException"; }
  };

  /// An error's full text as the mod log writes it: kind, message and every cause after " ---> ".
  [[nodiscard]] static std::string FullText(const std::exception_ptr& error);
  [[nodiscard]] static std::string FullText(const std::exception& error);

  // ---- reading JSON values (mod_utils.cpp) ----
  /// How deep a mod JSON file may nest; deeper input is refused before it is parsed.
  static constexpr int kMaxJsonDepth = 64;
  /// The parsed document; a file nested deeper than kMaxJsonDepth raises a SyntaxException, text
  /// that is no JSON a ParseException (both with `source` as message).
  [[nodiscard]] static engine::OrderedJson ParseJson(std::string_view text, const std::string& source);

  /// The key's value in an object, or null when the key is absent (or `object` is no object).
  [[nodiscard]] static const engine::OrderedJson* Member(const engine::OrderedJson& object, std::string_view key);
  [[nodiscard]] static const engine::OrderedJson* Member(const engine::OrderedJson* object, std::string_view key) {
    return object ? Member(*object, key) : nullptr;
  }

  /// True for no value, an empty array or object, JSON null and the empty text; never for a
  /// number, a boolean or a text of blanks.
  [[nodiscard]] static bool IsNullEmpty(const engine::OrderedJson* token);
  /// True for the texts "hide" and "hidden" in any letter case.
  [[nodiscard]] static bool IsTextHidden(const engine::OrderedJson& token);

  /// The token as text: a text as it stands, a number or boolean as written, null (or no value)
  /// as no text; an array or object cannot be text and raises std::invalid_argument.
  [[nodiscard]] static std::optional<std::string> AsText(const engine::OrderedJson* token);
  /// The entries of a list in file order: an array's elements, an object's property values, and
  /// nothing for a single value or no value.
  [[nodiscard]] static std::vector<const engine::OrderedJson*> Entries(const engine::OrderedJson* token);

  /// The member named by `text`, letter case ignored, or numbered by it; std::invalid_argument
  /// for anything else.
  template <class Enum>
  [[nodiscard]] static Enum ParseEnum(std::string_view text);
  /// A required enumeration key: no text fails like an unknown name.
  template <class Enum>
  [[nodiscard]] static Enum ParseEnum(const engine::OrderedJson* token) {
    const std::optional<std::string> text = AsText(token);
    if (!text) throw std::invalid_argument("a value is required");
    return ParseEnum<Enum>(*text);
  }
  /// `def` for no text; otherwise parsed as a required key, so an unknown name still fails.
  template <class Enum>
  [[nodiscard]] static Enum ParseEnumOrDefault(const std::optional<std::string>& text, Enum def) {
    return text ? ParseEnum<Enum>(*text) : def;
  }
  template <class Enum>
  [[nodiscard]] static Enum ParseEnumOrDefault(const engine::OrderedJson* token, Enum def) {
    return ParseEnumOrDefault<Enum>(AsText(token), def);
  }
  /// Each entry of a list of names, required.
  template <class Enum>
  [[nodiscard]] static std::vector<Enum> ParseEnums(const engine::OrderedJson* token) {
    std::vector<Enum> values;
    for (const engine::OrderedJson* entry : Entries(token)) values.push_back(ParseEnum<Enum>(entry));
    return values;
  }

  /// The token as T (int, float, bool or std::string); no value, null or a value that does not
  /// convert raises a ParseException "Cannot convert value ... to ...".
  template <class T>
  [[nodiscard]] static T CastValue(const engine::OrderedJson* value);
  /// `def` for no value; otherwise as CastValue, failing with "Cannot convert value to ...
  /// Invalid type." (a JSON null fails for numbers and booleans and is no text for a text).
  template <class T>
  [[nodiscard]] static T CastValueOrDefault(const engine::OrderedJson* value, T def);

  // ---- pictures and text hashes (mod_utils_images.cpp) ----
  /// The largest image file a mod may bring, and the largest side of its picture: a file is
  /// refused from its header before its pixels are decoded.
  static constexpr std::size_t kMaxImageFileBytes = 8u << 20;
  static constexpr int kMaxImageSide = 2048;

  /// A texture of the image, point-filtered and upright, or none after the mod log's line
  /// "Could not load sprite. ----> " and the cause.
  [[nodiscard]] static engine::TexturePtr LoadTexture(std::span<const std::uint8_t> fileData);
  [[nodiscard]] static engine::TexturePtr LoadTexture(const std::filesystem::path& filePath);
  /// A sprite of the whole image, pivot at the centre; raises a LoadingException when no texture
  /// could be made (after the loader's log line).
  [[nodiscard]] static engine::SpritePtr LoadNewSprite(std::span<const std::uint8_t> bytes, float pixelsPerUnit = 100);
  [[nodiscard]] static engine::SpritePtr LoadNewSprite(const std::filesystem::path& filePath, float pixelsPerUnit = 100);
  /// Writes `source` over `destination` at (posX, posY), moved inside so that it fits whole.
  static void CopyTexture(const engine::Texture2D& source, engine::Texture2D& destination, int posX, int posY);
  static void ReplaceColorInTexture(engine::Texture2D& textureToModify, engine::Color32 colorToReplace,
                                    engine::Color32 replacementColor);

  /// The text's hash over its UTF-16 code units: stable on every run and machine.
  [[nodiscard]] static std::uint64_t CalculateHashInt(std::string_view read);
  [[nodiscard]] static std::string CalculateHash(std::string_view read);
  /// An opaque colour from the hash's three lowest bytes.
  [[nodiscard]] static engine::Color ColorFromTextHash(std::string_view text);
};

template <class Enum>
Enum ModUtils::ParseEnum(std::string_view text) {
  const auto& names = EnumNames<Enum>::names;
  const std::string wanted = engine::Text::ToLower(engine::Text::Trim(text));
  for (size_t i = 0; i < names.size(); ++i) {
    if (engine::Text::ToLower(names[i]) == wanted) return static_cast<Enum>(i);
  }
  // A number selects the member of that place; one past the list names nothing.
  if (!wanted.empty() && std::all_of(wanted.begin(), wanted.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
      wanted.size() < 6) {
    const size_t number = std::stoul(wanted);
    if (number < names.size()) return static_cast<Enum>(number);
  }
  throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

template <>
int ModUtils::CastValue<int>(const engine::OrderedJson* value);
template <>
float ModUtils::CastValue<float>(const engine::OrderedJson* value);
template <>
bool ModUtils::CastValue<bool>(const engine::OrderedJson* value);
template <>
std::string ModUtils::CastValue<std::string>(const engine::OrderedJson* value);
template <>
int ModUtils::CastValueOrDefault<int>(const engine::OrderedJson* value, int def);
template <>
float ModUtils::CastValueOrDefault<float>(const engine::OrderedJson* value, float def);
template <>
bool ModUtils::CastValueOrDefault<bool>(const engine::OrderedJson* value, bool def);
template <>
std::string ModUtils::CastValueOrDefault<std::string>(const engine::OrderedJson* value, std::string def);
