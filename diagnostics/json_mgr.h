#pragma once
// JsonMgr: one record per JSON file of the data folder ("<name>.json"), written whole; a read
// looks first at a copy shipped with the game. A record converts through nlohmann's to_json and
// from_json; JsonUtlity writes it on one line, the object mapper indented.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/application.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"

class JsonMgr {
 public:
  enum class JsonType { JsonUtlity = 0, LitJson = 1 };

  static JsonMgr instance;

  /// Replaces "<data>/<fileName>.json" with the record; a converter the game does not know
  /// writes an empty file.
  template <class T>
  bool SaveData(const T& data, std::string_view fileName, JsonType type) const {
    std::string text;
    if (type == JsonType::JsonUtlity) text = engine::JsonText::Write(engine::Json(data), false);
    if (type == JsonType::LitJson) text = engine::JsonText::Write(engine::Json(data));
    return engine::File::WriteAllText(DataPath(fileName), text);
  }

  /// The record of the shipped copy, else of the data folder's file; a default record when
  /// neither exists (no file is made) or an unknown converter is asked for. Throws the parser's
  /// error for a file that does not hold the record.
  template <class T>
  T LoadData(std::string_view fileName, JsonType type) const {
    std::filesystem::path path = engine::Application::contentPath() / (std::string(fileName) + ".json");
    if (!engine::File::Exists(path)) path = DataPath(fileName);
    if (!engine::File::Exists(path) || (type != JsonType::JsonUtlity && type != JsonType::LitJson)) return T{};
    const std::optional<std::string> text = engine::File::ReadAllText(path);
    return engine::Json::parse(text.value_or("")).template get<T>();
  }

  [[nodiscard]] static std::filesystem::path DataPath(std::string_view fileName) {
    return engine::Application::persistentDataPath() / (std::string(fileName) + ".json");
  }
};

inline JsonMgr JsonMgr::instance;
