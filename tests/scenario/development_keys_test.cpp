// The run screen's development keys act only in development mode, and the item export writes
// one file per catalogue item inside its folder, whatever a (mod's) name text holds.
#include <filesystem>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/tutorial_manager.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace scenario {
namespace {

using engine::KeyCode;
using PlayType = TutorialManager::PlayType;

class DevelopmentKeys : public BattleScene {
 protected:
  int Curse() const { return hero->stats->GetStatusEffectValue(StatusEffect::Type::curse); }
};

TEST_F(DevelopmentKeys, ActOnlyInDevelopmentMode) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  Singleton::Instance->isTestingMode = true;
  for (const bool development : {false, true}) {
    SCOPED_TRACE(development ? "development mode" : "a player's build");
    Singleton::Instance->developmentMode = development;
    TutorialManager::main->playType = PlayType::release;
    const auto curse = [&](float value) {
      hero->stats->AddStatusEffect(StatusEffect::Type::curse, value, Item2::Effect::MathematicalType::summative);
    };
    curse(-999);
    engine.RunFrames(1);  // a removed status goes at the end of the frame
    curse(1);
    ASSERT_EQ(Curse(), 1);
    TapKey(KeyCode::V);
    EXPECT_EQ(Curse() >= 1, !development) << "the curse choice takes the curse status";
    TapKey(KeyCode::L);
    EXPECT_EQ(TutorialManager::main->playType, development ? PlayType::testing : PlayType::release);
    const int points = hero->AP;
    run->CheatButton();
    EXPECT_EQ(hero->AP, points + (development ? 99 : 0));
    hero->AP = points;
  }
}

TEST_F(DevelopmentKeys, TheItemExportNamesItsFilesSafelyInsideItsFolder) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  const std::filesystem::path data = engine::Application::persistentDataPath();
  const std::filesystem::path folder = data / "exportedItems";
  std::filesystem::create_directories(folder);
  // A mod may supply any text for an item's name.
  LanguageTerms& texts = *LangaugeManager::main->languageTerms;
  texts[NormaliseLanguageKey("RUSTY CLEAVER")] = "../../Escaped";
  texts[NormaliseLanguageKey("OAK BUCKLER")] = "..";
  texts[NormaliseLanguageKey("RED TONIC")] = "RED tonic";
  Singleton::Instance->developmentMode = true;
  TutorialManager::main->playType = PlayType::testing;

  engine::LogCapture log;
  TapKey(KeyCode::Alpha0);
  EXPECT_TRUE(std::filesystem::exists(folder / ".._.._Escaped.item.json"));
  EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "Escaped.item.json"));
  EXPECT_FALSE(std::filesystem::exists(folder / "..item.json"));
  EXPECT_TRUE(log.Contains("Not exported: Oak Buckler"));
  const auto tonic = engine::File::ReadAllText(folder / "Red Tonic.item.json");
  ASSERT_TRUE(tonic);
  EXPECT_NE(tonic->find("\"name\": \"Red Tonic\""), std::string::npos);
  size_t written = 0;
  for ([[maybe_unused]] const auto& file : std::filesystem::directory_iterator(folder)) ++written;
  EXPECT_GT(written, 50u) << "every other catalogue item has its file";
}

}  // namespace
}  // namespace scenario
