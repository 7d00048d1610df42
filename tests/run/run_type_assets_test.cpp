// The authored modes and missions: the shipped ones read whole, with their titles in every
// table; a file with a key no record has, or a name nothing carries, is refused and named.
#include <gtest/gtest.h>

#include <fstream>

#include "core/langauge_manager.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "run/run_type_assets.h"

namespace {

using Type = RunType::RunProperty::Type;

// Fixture for reading authored modes and missions. The engine runs over the repository's content,
// which serves the shipped files, while Write fills a separate folder under the data path for
// hand-made ones. The engine is declared before root, so it is constructed before root asks the
// Application for that path.
class RunTypeAssetsTest : public ::testing::Test {
 protected:
  // The folder is created first because an output stream does not make missing directories. The
  // stream is a temporary, so it is flushed and closed at the end of its statement and the file is
  // whole before a test calls Read.
  void Write(const std::string& folder, const std::string& file, const std::string& json) {
    std::filesystem::create_directories(root / folder);
    std::ofstream(root / folder / file) << json;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  std::filesystem::path root = engine::Application::persistentDataPath() / "authored";
};

TEST_F(RunTypeAssetsTest, TheShippedModesAndMissionsReadWholeWithTheirTitlesInEveryLanguage) {
  // The capture has to be in place before Get, so that an error logged during that call is seen by
  // the loop below.
  engine::LogCapture log;
  const RunTypeAssets& assets = RunTypeAssets::Get();
  for (const auto& [type, text] : log.lines()) EXPECT_NE(type, engine::LogType::Error) << text;
  const auto standard = assets.FindRunType("Standard");
  // An ASSERT, since the following checks dereference the result and index its list.
  ASSERT_NE(standard, nullptr);
  ASSERT_EQ(standard->runProperties.size(), 1u);
  EXPECT_EQ(standard->runProperties[0].type, Type::runEndsAfterZone3) << "the quick run ends at the third zone's boss";
  const auto heirloom = assets.FindRunType("Heirloom");
  ASSERT_NE(heirloom, nullptr);
  EXPECT_TRUE(heirloom->hardMode);
  // This compares shared pointers, so the requirement must be the very object that FindRunType
  // returned, not an equal copy of it.
  EXPECT_EQ(heirloom->requiredToUnlock, (std::vector<std::shared_ptr<RunType>>{standard}));
  ASSERT_EQ(heirloom->runProperties.size(), 3u);
  EXPECT_EQ(heirloom->runProperties[0].type, Type::mustKeep);
  ASSERT_EQ(heirloom->runProperties[0].assignedPrefabs.size(), 1u);
  EXPECT_EQ(heirloom->runProperties[0].assignedPrefabs[0]->name, "Vigor Charm");
  const auto mission = assets.FindMission("The First Descent");
  ASSERT_NE(mission, nullptr);
  ASSERT_NE(mission->validForCharacter, nullptr);
  EXPECT_EQ(mission->validForCharacter->characterName, Character::CharacterName::Dadod);
  // The story's first run: the intro, and the backpack the tutorial lays beside the hero.
  ASSERT_EQ(mission->conditionalRunProperties.size(), 2u);
  EXPECT_FALSE(mission->conditionalRunProperties[0].runProperty.showOnCard);
  EXPECT_EQ(mission->conditionalRunProperties[1].runProperty.type, Type::doTutorial);
  ASSERT_EQ(mission->conditionalRunProperties[1].runProperty.assignedPrefabs.size(), 1u);
  EXPECT_EQ(mission->conditionalRunProperties[1].runProperty.assignedPrefabs[0]->name, "ClickItemBackpack");

  auto* language = engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
  // Each number selects one language table. A missing title is reported with the name of its mode
  // or mission, but without the number of the language.
  for (int number = 0; number < 3; ++number) {
    language->ChooseLanague(number);
    for (const auto& mode : assets.runTypes) EXPECT_TRUE(language->KeyExists(mode->runTypeLanguageKey)) << mode->name;
    for (const auto& each : assets.missions) EXPECT_TRUE(language->KeyExists(each->runTypeLanguageKey)) << each->name;
  }
}

TEST_F(RunTypeAssetsTest, EveryShippedMissionNamesItsHero) {
  // The mission list shows a mission only to its hero: one naming none would never be listed.
  for (const auto& mission : RunTypeAssets::Get().missions) EXPECT_NE(mission->validForCharacter, nullptr) << mission->name;
}

TEST_F(RunTypeAssetsTest, AFileWithAnUnknownKeyOrAnUnknownNameIsRefusedAndNamed) {
  // "Good" requires "Later", whose file is written after it and also sorts after it, so a name has
  // to resolve whichever file comes first. The two records give their kind once by name and once
  // by number; 26 must read as oneFloorBeforeBoss.
  Write("modes", "Good.json", R"({"name": "Good", "requiredToUnlock": ["Later"],
                                  "runProperties": [{"type": "bossRush"}, {"type": 26, "value": 3}]})");
  Write("modes", "Later.json", R"({"name": "Later"})");
  // One misspelt field inside one record is enough to refuse the whole file. Of the four mode
  // files, "Good" and "Later" remain.
  Write("modes", "Typo.json", R"({"name": "Typo", "runProperties": [{"type": "bossRush", "valeu": 3}]})");
  Write("modes", "Unnamed.json", R"({"runTypeLanguageKey": "rt1"})");
  Write("missions", "Odd.json", R"({"name": "Odd", "rewards": ["No Such Item"]})");
  // "Next" points at a mission that is refused for its reward and at one that does not exist, so
  // neither link can resolve.
  Write("missions", "Next.json", R"({"name": "Next", "rewardsMissions": ["Odd", "Missing"]})");
  engine::LogCapture log;
  // Read builds a separate set from the two given folders, so the shipped modes do not count
  // towards the sizes below.
  const RunTypeAssets assets = RunTypeAssets::Read(root / "modes", root / "missions");
  ASSERT_EQ(assets.runTypes.size(), 2u);
  const auto good = assets.FindRunType("Good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->requiredToUnlock, (std::vector<std::shared_ptr<RunType>>{assets.FindRunType("Later")}));
  ASSERT_EQ(good->runProperties.size(), 2u);
  EXPECT_EQ(good->runProperties[1].type, Type::oneFloorBeforeBoss);
  EXPECT_TRUE(log.Contains("Typo.json"));
  // The message gives the place inside the file: the list, the record's index counted from 0, then
  // the field.
  EXPECT_TRUE(log.Contains("runProperties[0]: unknown field \"valeu\""));
  EXPECT_TRUE(log.Contains("Unnamed.json"));
  EXPECT_TRUE(log.Contains("Odd.json"));
  EXPECT_TRUE(log.Contains("no template named \"No Such Item\""));
  EXPECT_TRUE(log.Contains("Next: rewardsMissions: nothing named \"Missing\""));
  // A link to an unknown mission is reported and dropped but the mission itself stays, whereas an
  // unknown reward refuses its whole file.
  ASSERT_NE(assets.FindMission("Next"), nullptr);
  EXPECT_TRUE(assets.FindMission("Next")->rewardsMissions.empty());  // "Odd" was refused too
}

}  // namespace
