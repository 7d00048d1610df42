// The run screen's development keys act only in development mode, and the item export writes
// one file and picture per catalogue item inside its folder, whatever a (mod's) name text holds.
#include <filesystem>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/tutorial_manager.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/json/json.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"

namespace scenario {
namespace {

using engine::KeyCode;
using PlayType = TutorialManager::PlayType;

// Fixture for the keys of the run screen; each test opens its own battle and sets the modes
// itself.
class DevelopmentKeys : public BattleScene {
 protected:
  int Curse() const { return hero->stats->GetStatusEffectValue(StatusEffect::Type::curse); }
};

TEST_F(DevelopmentKeys, ActOnlyInDevelopmentMode) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  // Testing mode stays on in both rounds, which leaves developmentMode as the only switch that
  // differs between them.
  Singleton::Instance->isTestingMode = true;
  for (const bool development : {false, true}) {
    SCOPED_TRACE(development ? "development mode" : "a player's build");
    Singleton::Instance->developmentMode = development;
    // Reset in each round, so that the L key's change to testing is seen from the same starting
    // point.
    TutorialManager::main->playType = PlayType::release;
    const auto curse = [&](float value) {
      hero->stats->AddStatusEffect(StatusEffect::Type::curse, value, Item2::Effect::MathematicalType::summative);
    };
    // Clears what the previous round left. In the player's round the curse survives at 1, and
    // adding another on top would make 2 and fail the assertion below.
    curse(-999);
    engine.RunFrames(1);  // a removed status goes at the end of the frame
    curse(1);
    ASSERT_EQ(Curse(), 1);
    TapKey(KeyCode::V);
    // The expectation flips with the mode: the curse stays at 1 or more for a player and falls
    // below 1 in development mode.
    EXPECT_EQ(Curse() >= 1, !development) << "the curse choice takes the curse status";
    TapKey(KeyCode::L);
    EXPECT_EQ(TutorialManager::main->playType, development ? PlayType::testing : PlayType::release);
    const int points = hero->AP;
    run->CheatButton();
    EXPECT_EQ(hero->AP, points + (development ? 99 : 0));
    // Takes back the 99 points the cheat gave, so the hero's points are unchanged by the round.
    hero->AP = points;
  }
}

TEST_F(DevelopmentKeys, TheItemExportWritesEachItemAndItsPictureUnderASafeName) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  const std::filesystem::path data = engine::Application::persistentDataPath();
  const std::filesystem::path folder = data / "exportedItems";
  std::filesystem::create_directories(folder);
  LangaugeManager::main->SetLanguage("English");
  // A mod may supply any text for an item's name.
  LanguageTerms& texts = *LangaugeManager::main->languageTerms;
  // Each of the six characters in "../../" becomes an underscore in the file name, giving
  // "______Escaped".
  texts[NormaliseLanguageKey("RUSTY CLEAVER")] = "../../Escaped";
  // A name made only of dots would mean the parent folder; it is expected to come out as "__".
  texts[NormaliseLanguageKey("OAK BUCKLER")] = "..";
  // Mixed capitals are evened out: both the file name and the exported "name" field read "Red
  // Tonic".
  texts[NormaliseLanguageKey("RED TONIC")] = "RED tonic";
  Singleton::Instance->developmentMode = true;
  TutorialManager::main->playType = PlayType::testing;

  TapKey(KeyCode::Alpha0);
  // From the export folder, "../../" would climb past the data folder into its parent, so that is
  // where a stray file would appear.
  EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "Escaped.item.json"));
  const auto escaped = engine::File::ReadAllText(folder / "______Escaped.item.json");
  ASSERT_TRUE(escaped);
  // The document must refer to its picture by the cleaned name, or the reference would not match
  // the file written beside it.
  EXPECT_NE(escaped->find("\"sprite\": \"______Escaped.png\""), std::string::npos) << "the picture has the file's name";
  EXPECT_TRUE(std::filesystem::exists(folder / "______Escaped.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "__.item.json"));
  const auto tonic = engine::File::ReadAllText(folder / "Red Tonic.item.json");
  ASSERT_TRUE(tonic);
  EXPECT_NE(tonic->find("\"name\": \"Red Tonic\""), std::string::npos);

  // The whole item: a turn of a quarter on use and its damage when turned.
  const auto top = engine::File::ReadAllText(folder / "Spinning Top.item.json");
  ASSERT_TRUE(top);
  const auto document = engine::JsonText::Parse(*top);
  ASSERT_TRUE(document);
  // The checks compare whole objects where they can, so an extra or missing key in the cost or the
  // combat effect fails as well as a wrong value.
  EXPECT_EQ((*document)["use_costs"], engine::OrderedJson({{"energy", 1}}));
  EXPECT_EQ((*document)["movement_effects"][0]["rotation"], 1.0);
  EXPECT_EQ((*document)["combat_effects"][0],
            engine::OrderedJson({{"trigger", "onRotate"}, {"type", "Damage"}, {"value", 4}, {"target", "enemy"}}));
  const engine::TexturePtr picture = engine::Texture2D::Load(folder / "Spinning Top.png");
  ASSERT_TRUE(picture);
  const Item2* item = DebugItemManager::main->GetItem2ByName("Spinning Top");
  ASSERT_TRUE(item && item->spriteRenderer && item->spriteRenderer->sprite);
  // The width is compared with the sprite's own rectangle, not with its texture, which may be
  // larger when it holds several sprites.
  EXPECT_EQ(picture->width(), int(item->spriteRenderer->sprite->rect().width));

  size_t written = 0;
  // Documents and pictures are both counted, so at two files an item the bound of 100 needs more
  // than fifty items.
  for ([[maybe_unused]] const auto& file : std::filesystem::directory_iterator(folder)) ++written;
  EXPECT_GT(written, 100u) << "the catalogue's items have their files and pictures";
}

}  // namespace
}  // namespace scenario
