#pragma once
// A settings file of the content folder: one JSON object whose keys the reader knows. A key it
// does not know, or a value of the wrong kind, is logged with the file and the key, and the
// default stands; a missing file leaves every default.
//
//   ReadContentSettings("config/web_requests.json", {
//       {"extraCaFile", "a text", [&](const OrderedJson& value) {
//          if (value.is_string()) extraCaFile = value.get<std::string>();
//          return value.is_string();
//        }}});
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/json/json.h"

namespace engine {

struct ContentSetting {
  std::string_view key;
  std::string_view expected;                      // what a good value is, for the log line
  std::function<bool(const OrderedJson&)> read;  // false: the value is refused
};

void ReadContentSettings(const std::filesystem::path& relativePath, std::initializer_list<ContentSetting> settings);

}  // namespace engine
