// The modders' schema documents: one per enumeration of the item format, the deprecated values
// left out, descriptions only where the format's documentation gives them.
#include <algorithm>

#include "mods/docs_generator.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

// fileName has to be one the generator lists, since the search result is dereferenced directly.
// The static list is built once and lives to the end of the run, so the returned reference stays
// valid.
const DocsGenerator::EnumDoc& Enumeration(const std::string& fileName) {
  static const std::vector<DocsGenerator::EnumDoc> all = DocsGenerator::Enumerations();
  return *std::find_if(all.begin(), all.end(), [&](const auto& e) { return e.fileName == fileName; });
}

std::vector<std::string> Listed(const std::string& fileName) {
  std::vector<std::string> names;
  // The schema is kept in a named local because the loop below iterates over a reference into it.
  const engine::OrderedJson schema = DocsGenerator::GenerateEnumSchema(Enumeration(fileName), true);
  for (const auto& entry : schema["anyOf"]) {
    names.push_back(entry["const"].get<std::string>());
  }
  return names;
}

TEST(DocsGenerator, TheAreaDistanceDocumentIsWrittenByteForByte) {
  const auto golden = engine::File::ReadAllText(fs::path(SATCHEL_TESTS_DIR) / "mods" / "golden" / "AreaDistance.schema.json");
  ASSERT_TRUE(golden);
  // Compares raw text, so key order, indentation and line ends count, not just the JSON's meaning.
  EXPECT_EQ(DocsGenerator::DocumentText(Enumeration("AreaDistance")), *golden);
}

TEST(DocsGenerator, DeprecatedValuesAreLeftOutAndOnlySpriteChangeModeDescribesItsValues) {
  EXPECT_EQ(DocsGenerator::Enumerations().size(), 21u);
  const auto triggers = Listed("TriggerType");
  EXPECT_EQ(triggers.size(), 59u);
  EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "whenScripted"), 0);
  const auto effects = Listed("EffectType");
  EXPECT_EQ(effects.size(), 67u);
  // An old-looking name is not what leaves a value out: xxxOLD2xxx is still listed, while
  // whenScripted is not.
  EXPECT_EQ(std::count(effects.begin(), effects.end(), "xxxOLD2xxx"), 1);
  EXPECT_EQ(engine::JsonText::Parse(DocsGenerator::DocumentText(Enumeration("EffectType")))->at("description"), "");
  for (const auto& enumeration : DocsGenerator::Enumerations()) {
    const engine::OrderedJson schema = DocsGenerator::GenerateEnumSchema(enumeration, true);
    for (const auto& entry : schema["anyOf"]) {
      // The equality checks both directions: entries of SpriteChangeMode must have a description,
      // and entries of the other documents must have none.
      EXPECT_EQ(entry.contains("description"), enumeration.fileName == "SpriteChangeMode") << entry.dump();
    }
  }
}

class DocsGeneratorSwitch : public ModsTest {
 protected:
  // The tool writes beside the program's working folder: here that is a folder inside the
  // test's data folder, so the documents land in it.
  void SetUp() override {
    ModsTest::SetUp();
    fs::create_directories(DataFolder() / "game");
    fs::create_directories(DataFolder() / "KNWModDocs" / "schemas" / "Enum");
    workingFolder_ = fs::current_path();
    // The working folder belongs to the whole process, so the old one is saved first and TearDown
    // puts it back before the base class finishes.
    fs::current_path(DataFolder() / "game");
  }
  void TearDown() override {
    fs::current_path(workingFolder_);
    ModsTest::TearDown();
  }

 private:
  fs::path workingFolder_;
};

TEST_F(DocsGeneratorSwitch, TheSwitchWritesEveryDocumentOnTheNextFrameInDevelopmentModeOnly) {
  const fs::path folder = DataFolder() / "KNWModDocs" / "schemas" / "Enum";
  auto* docs = engine::GameObject::Create("Docs")->AddComponent<DocsGenerator>();
  // The pass with development mode off has to come first: both share the folder, and the 21
  // documents of the other pass would break the count of 0.
  for (const bool development : {false, true}) {
    global->developmentMode = development;
    docs->generateEnumSchemas = true;
    engine.RunFrames(1);
    // The switch clears itself in both modes, even when nothing is written.
    EXPECT_FALSE(docs->generateEnumSchemas);
    EXPECT_EQ(engine::Directory::GetFiles(folder, "*.schema.json").size(), development ? 21u : 0u)
        << (development ? "development mode" : "a player's build");
  }
  const auto areaDistance = engine::File::ReadAllText(folder / "AreaDistance.schema.json");
  ASSERT_TRUE(areaDistance);
  EXPECT_EQ(*areaDistance, DocsGenerator::DocumentText(Enumeration("AreaDistance")));
}

}  // namespace
}  // namespace mods_test
