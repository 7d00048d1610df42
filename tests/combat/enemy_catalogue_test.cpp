// Authored enemy files: the whole record they read into, and the file and field a refused file
// is blamed for.
#include "combat/enemy_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>

#include "combat/enemy.h"
#include "combat/status_effect.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"

namespace {

// Gives each test an empty folder for its enemy files and removes it afterwards, so a file written
// by one test is not read by the next. Tests put JSON there with Write and load the folder through
// EnemyCatalogue::LoadAll.
class EnemyCatalogueTest : public testing::Test {
 protected:
  EnemyCatalogueTest() { std::filesystem::create_directories(folder); }
  ~EnemyCatalogueTest() override { std::filesystem::remove_all(folder); }

  // The temporary stream closes at the end of the statement, so the text is on disk before a test
  // goes on to load the folder. Writing the same name again replaces the file.
  void Write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }

  // Declared before folder on purpose. Members are built in this order, so the engine is running
  // when the data path is asked for, and it is still alive while the destructor removes the
  // folder.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  std::filesystem::path folder = engine::Application::persistentDataPath() / "enemies";
};

// Loads two files that depend on each other and then reads the warden's template back field by
// field. A field that the reader drops or misplaces shows up here, even if no fight would notice
// it.
TEST_F(EnemyCatalogueTest, ReadsTheWholeRecordWithItsPowersEffectsAndOutfits) {
  // The record mixes the accepted spellings. Enemy properties appear both as a bare name and as an
  // object with a value, powers are written out in place, and another enemy is referred to by
  // name.
  Write("Warden.json", R"({
    "name": "Warden", "health": 20, "xp": 6, "metaProgressMarkerOnDefeating": "kingDefeated",
    "conditionsForCreateEncounter": [{"type": "Integer", "marker": "runsWon", "greaterThanOrEqualToValue": 3}],
    "statusEffectsToStartWithPrefabs": [
      {"type": "Wary", "value": 6, "secondaryValue": 4, "isNumeric": true,
       "possibleAttacks": [{"attacks": [{"type": "attack", "powerRange": [7, 7]}]}]},
      {"type": "Dependent", "enemyScriptsRelated": ["Squire"]}],
    "combattEffects": [{"trigger": {"trigger": "onTakeDamage"}, "effect": {"type": "Block", "value": 2, "target": "enemy"}}],
    "onDeathEffects": [{"type": "summonOnKill", "objs": ["Squire"]}],
    "alternateOutfitAnimators": [{"type": "randomChance", "value": 25, "animator": "EnemyFigureEnraged"}],
    "enemyProperties": ["blocking", {"type": "cowardly", "value": 1}],
    "possibleAttacks": [{"coolDown": 2, "attacks": [
      {"type": "addStatusEffect", "isNumeric": true, "powerRange": [2, 2], "prefabs": [{"type": "AutoShield", "value": 2}]},
      {"type": "changeAnimator", "animator": "EnemyFigureEnraged", "hideIntention": true}]}],
    "validForCharacters": ["Dadod"], "displayDesc": ["A guard."], "deathAbruptlyEndsCombat": false
  })");
  // The warden names this enemy twice, as the one it depends on and as the one called up at its
  // death, so both references need this second file.
  Write("Squire.json", R"({"name": "Squire", "isPet": false})");
  // Set up before loading, since it has to be listening when the messages are written.
  engine::LogCapture log;
  EXPECT_EQ(EnemyCatalogue::LoadAll(folder).size(), 2u);
  // A refused file is logged with the word "skipped", so its absence means that both files were
  // accepted whole.
  EXPECT_FALSE(log.Contains("skipped"));

  const Enemy& warden = *engine::Templates::Get("Warden")->GetComponent<Enemy>();
  EXPECT_EQ(warden.metaProgressMarkerOnDefeating, MetaProgressSaveManager::MetaProgressMarker::kingDefeated);
  // The list sizes are asserted rather than expected wherever an element is read next, so a short
  // list ends the test instead of being indexed past its end.
  ASSERT_EQ(warden.conditionsForCreateEncounter.size(), 1u);
  const auto& runsWon = warden.conditionsForCreateEncounter[0];
  EXPECT_EQ(runsWon.type, MetaProgressSaveManager::MetaProgressCondition::Type::Integer);
  EXPECT_EQ(runsWon.marker, MetaProgressSaveManager::MetaProgressMarker::runsWon);
  EXPECT_EQ(runsWon.greaterThanOrEqualToValue, 3);
  EXPECT_TRUE(runsWon.isTrue && runsWon.storyModeOnly) << "left out, they keep their defaults";
  ASSERT_EQ(warden.statusEffectsToStartWithPrefabs.size(), 2u);
  // A power written in the enemy's file becomes an object of its own with a StatusEffect
  // component, which is why it is reached through GetComponent.
  const StatusEffect& wary = *warden.statusEffectsToStartWithPrefabs[0]->GetComponent<StatusEffect>();
  EXPECT_EQ(wary.type, StatusEffect::Type::Wary);
  EXPECT_EQ(wary.secondaryValue, 4);
  ASSERT_EQ(wary.possibleAttacks.size(), 1u);
  EXPECT_EQ(wary.possibleAttacks[0]->attacks[0]->powerRange.x, 7);
  EXPECT_TRUE(wary.mainSpriteRenderer && wary.border) << "a power shows its picture and border";
  const StatusEffect& dependent = *warden.statusEffectsToStartWithPrefabs[1]->GetComponent<StatusEffect>();
  ASSERT_EQ(dependent.enemyScriptsRelated.size(), 1u);
  // Compares addresses: the reference must lead to the registered Squire template and not to a
  // copy of it.
  EXPECT_EQ(dependent.enemyScriptsRelated[0].get(), engine::Templates::Get("Squire"));
  ASSERT_EQ(warden.combattEffects.size(), 1u);
  EXPECT_EQ(warden.combattEffects[0]->effect->type, Item2::Effect::Type::Block);
  ASSERT_EQ(warden.onDeathEffects.size(), 1u);
  EXPECT_EQ(warden.onDeathEffects[0].objs.size(), 1u);
  ASSERT_EQ(warden.alternateOutfitAnimators.size(), 1u);
  EXPECT_EQ(warden.alternateOutfitAnimators[0].value, 25);
  // Counts both spellings, the bare "blocking" and the object form of "cowardly".
  EXPECT_EQ(warden.enemyProperties.size(), 2u);
  const Enemy::Attack& added = *warden.possibleAttacks[0]->attacks[0];
  ASSERT_EQ(added.prefabs.size(), 1u);
  // For an addStatusEffect step the prefabs are powers described in place, and not names of
  // templates.
  EXPECT_EQ(added.prefabs[0]->GetComponent<StatusEffect>()->type, StatusEffect::Type::AutoShield);
  EXPECT_EQ(warden.possibleAttacks[0]->attacks[1]->animator, "EnemyFigureEnraged");
  EXPECT_EQ(warden.validForCharacters, std::vector{Character::CharacterName::Dadod});
  // These icons are not in Warden.json, so adding or removing one in the shared file changes this
  // count.
  EXPECT_EQ(warden.intentionSprites.size(), 26u) << "the shared icons of content/combat/Enemy defaults.json";
  EXPECT_TRUE(warden.attackSprite && warden.blockSprite);
}

// One refused file: the JSON text and a fragment that the log must contain. The fragment names the
// field or the value at fault, so a vague message fails the test.
struct BadFile {
  const char* text;
  const char* blamed;
};

// Builds on the same fixture, so the cases share its folder and Write helper while each of them
// gets a fresh engine.
class EnemyCatalogueRefuses : public EnemyCatalogueTest, public testing::WithParamInterface<BadFile> {};

// Loads one sound file next to one faulty file. The fault must be logged under the right file
// name, must leave no template behind and must not stop the sound file from loading.
TEST_P(EnemyCatalogueRefuses, AFileNamingTheFieldAtFaultAndKeepsTheOthers) {
  // This file also serves the duplicate name case. There both files define "Good", and the one to
  // be blamed is Later.json, so Good.json has to be the first to claim the name.
  Write("Good.json", R"({"name": "Good"})");
  Write("Later.json", GetParam().text);
  engine::LogCapture log;
  const auto templates = EnemyCatalogue::LoadAll(folder);
  // One template is expected in each case, because the faulty file is dropped whole and not loaded
  // up to its fault.
  ASSERT_EQ(templates.size(), 1u);
  EXPECT_TRUE(log.Contains("Enemy definition Later.json skipped")) << GetParam().text;
  EXPECT_TRUE(log.Contains(GetParam().blamed)) << "wanted \"" << GetParam().blamed << "\" in the log";
  // Has force for the cases that use the name "Bad". The case without a name and the duplicate one
  // would pass it anyway and are covered by the count above.
  EXPECT_EQ(engine::Engine::current().templates().Find("Bad"), nullptr) << "a refused file leaves no template";
}

// Each case breaks one rule: unknown fields, numbers out of range, wrong value types, unknown enum
// names or numbers, an unknown callback, a missing name and a name already taken. Nested faults
// are blamed by path with indices from zero, as in possibleAttacks[0].coolDown. The value 3e38
// would still fit a float, whose limit is about 3.4e38, and is refused as a power all the same. A
// new case needs a fragment that points at its own fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyCatalogueRefuses,
    testing::Values(BadFile{R"({"name": "Bad", "helth": 3})", "unknown field \"helth\""},
                    BadFile{R"({"name": "Bad", "health": 1e20})", "health: the number 1e+20 is out of range"},
                    BadFile{R"({"name": "Bad", "possibleAttacks": [{"attacks": [{"powerRange": [1, 3e38]}]}]})",
                            "the number 3e+38 is out of range"},
                    BadFile{R"({"name": "Bad", "possibleAttacks": [{"coolDown": "long"}]})",
                            "possibleAttacks[0].coolDown: expected a number"},
                    BadFile{R"({"name": "Bad", "metaProgressMarkerOnMeeting": 900})",
                            "metaProgressMarkerOnMeeting: unknown value 900"},
                    BadFile{R"({"name": "Bad", "conditionsForCreateEncounter": [{"marker": "runsWn"}]})",
                            "conditionsForCreateEncounter[0].marker: unknown value \"runsWn\""},
                    BadFile{R"({"name": "Bad", "possibleAttacks": [{"attacks": [{"type": 30}]}]})",
                            "possibleAttacks[0].attacks[0].type: unknown value 30"},
                    BadFile{R"({"name": "Bad", "statusEffectsToStartWithPrefabs": [{"type": "Wary", "valu": 2}]})",
                            "statusEffectsToStartWithPrefabs[0]: unknown field \"valu\""},
                    BadFile{R"({"name": "Bad", "enemySwaps": [{"condition": "onLunch"}]})",
                            "enemySwaps[0].condition: unknown value \"onLunch\""},
                    BadFile{R"({"name": "Bad", "onDeath": ["Explode"]})", "no death callback named \"Explode\""},
                    BadFile{R"({"health": 3})", "needs a \"name\""},
                    BadFile{R"({"name": "Good"})", "already defines \"Good\""}));

}  // namespace
