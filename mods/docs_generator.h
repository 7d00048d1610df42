#pragma once
// DocsGenerator: a developer tool that writes the modders' JSON-Schema documents, one per
// enumeration that mod item files name by value, into "../KNWModDocs/schemas/Enum/". It writes
// them on the frame after `generateEnumSchemas` is set, and only in development mode.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/json/json.h"

class DocsGenerator : public engine::Cloneable<DocsGenerator> {
 public:
  /// One documented enumeration: its full type name, file name, description and value names.
  struct EnumDoc {
    std::string typeName;
    std::string fileName;
    std::string description;
    std::span<const std::string_view> values;
  };
  /// What the documents say of one value beyond its name.
  struct ValueDoc {
    std::string_view description;
    /// The not-documented mark: a deprecated value left out of the documents.
    bool noDocs = false;
  };

  static constexpr const char* kFolder = "../KNWModDocs/schemas/Enum/";

  /// The 21 enumerations, in writing order.
  std::vector<EnumDoc> enumDict = Enumerations();
  /// Set by hand; cleared as writing starts.
  bool generateEnumSchemas = false;

  [[nodiscard]] static std::vector<EnumDoc> Enumerations();
  /// The schema of one enumeration, without its top-level "description".
  [[nodiscard]] static engine::OrderedJson GenerateEnumSchema(const EnumDoc& enumeration, bool excludeDeprecated);
  [[nodiscard]] static ValueDoc Documentation(std::string_view fileName, std::string_view value);
  /// The whole document of an enumeration as written, ending with a line feed.
  [[nodiscard]] static std::string DocumentText(const EnumDoc& enumeration);
  /// Writes every document under `folder` (which must exist), stopping at the first that fails.
  void WriteAll(const std::filesystem::path& folder = kFolder);

 protected:
  void Update() override;
};
