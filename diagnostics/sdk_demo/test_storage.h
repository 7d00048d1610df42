#pragma once
// TestStorage: the SDK test pages' remembered fields, one JSON object of texts stored under the
// stored-settings key "vxsdk_demo_data", read once on first use.
#include <string>

namespace sdk_demo {

class TestStorage {
 public:
  static constexpr const char* kKey = "vxsdk_demo_data";

  /// The stored text; `defaultValue` when it is missing or empty.
  [[nodiscard]] static std::string Get(const std::string& key, const std::string& defaultValue = {});
  /// Puts the text and stores the whole record again.
  static void Save(const std::string& key, const std::string& value);
  /// Forgets what was read, so that the next use reads the stored record again (a new engine).
  static void Reload();
};

}  // namespace sdk_demo
