#pragma once
// DialogueText: the text fields of a spoken line or a choice, and the text the runner hands the
// game for it.
#include <string>
#include <string_view>

namespace engine {

struct DialogueText {
  /// Prefix that turns a line's keys off: the authored text is shown as it stands.
  static constexpr std::string_view kNoKey = "nokey";
  /// Marks a key that is looked up as it stands, without the graph's prefix.
  static constexpr std::string_view kExternal = "EXT#";

  /// The authored text, shown when keys are off.
  std::string text;
  std::string key;
  std::string keyPrefix;
  bool externalKey = false;

  /// "EXT#" and the key for an external key, the authored text when keys are off, else the
  /// prefix followed by the key.
  [[nodiscard]] std::string Spoken() const {
    if (externalKey) return std::string(kExternal) + key;
    if (keyPrefix == kNoKey) return text;
    return keyPrefix + key;
  }
  /// The localisation key looked up for it; empty when keys are off.
  [[nodiscard]] std::string LookedUpKey() const {
    if (externalKey) return key;
    if (keyPrefix == kNoKey) return {};
    return keyPrefix + key;
  }
};

}  // namespace engine
