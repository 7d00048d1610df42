// The authored levels and the run's walk through them: the shipped ones read whole, every zone
// a run can reach has a level with its title in every table; a file with a key no record has,
// or a name nothing carries, is refused and named.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <utility>
#include <string>

#include "dungeon/dungeon_events_to_spawn.h"
#include "dungeon/dungeon_level_assets.h"
#include "dungeon/enemy_encounter2.h"
#include "dungeon/event_encounter2.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "run/missions.h"
#include "run/run_type_assets.h"
#include "tests/support/language_tables.h"

namespace {

using Zone = DungeonLevel::Zone;
using Floor = DungeonLevel::Floor;

// Runs on the shipped content, so template, song and mission names resolve as in the game, while
// the files a test writes go to a separate folder. The engine is declared before `root` because
// members are built in that order and the path is asked of the running engine.
class DungeonLevelAssetsTest : public ::testing::Test {
 protected:
  // Makes the folder on first use and replaces a file of the same name, which lets a loop write
  // one file again for each case. The stream is a temporary, so the file is closed by the end of
  // the statement, before any read.
  void Write(const std::string& file, const std::string& json) {
    std::filesystem::create_directories(root);
    std::ofstream(root / file) << json;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  std::filesystem::path root = engine::Application::persistentDataPath() / "levels";
};

TEST_F(DungeonLevelAssetsTest, EveryZoneARunCanReachHasALevelWithItsTitleInEveryTable) {
  // Starts listening before the catalogue is asked for, so that errors logged while the shipped
  // files are read show up below.
  engine::LogCapture log;
  const DungeonLevelAssets& assets = DungeonLevelAssets::Get();
  for (const auto& [type, text] : log.lines()) EXPECT_NE(type, engine::LogType::Error) << text;
  ASSERT_FALSE(assets.zonesPlayList.empty());
  // A zone counts as reachable only through `dungeonLevels`, the list of levels in play. A level
  // file that was read but is not listed there does not satisfy it.
  const auto catalogued = [&](Zone zone) {
    return std::ranges::any_of(assets.dungeonLevels, [zone](const auto& level) { return level->zone == zone; });
  };
  for (const auto& step : assets.zonesPlayList) {
    for (const Zone zone : step.zones) EXPECT_TRUE(catalogued(zone)) << int(zone);
  }
  // Checked apart because this zone is a field of its own and need not appear in any step of the
  // play list.
  EXPECT_TRUE(catalogued(assets.chaoticDarkness));

  const auto tables = support::ShippedTables();
  for (const auto& [name, level] : assets.levels) {
    EXPECT_EQ(level->areaName, name);
    EXPECT_NE(level->levelSong, nullptr) << name;
    EXPECT_EQ(level->floors.back(), Floor::boss) << name;
    EXPECT_TRUE(std::ranges::any_of(level->enemyEncounters, [](const auto& group) { return group->floor == Floor::boss; }))
        << name << " has a boss";
    // Keys go through the same normalisation before the lookup, so the spelling of an area name in
    // a level file need not equal the stored key letter for letter.
    for (const auto& table : tables) EXPECT_TRUE(table.terms.contains(NormaliseLanguageKey(level->areaName))) << name << " in " << table.language;
  }
  for (const auto& table : tables) {
    for (const char* key : {"gm6", "gm7", "gm7b", "gm7bn", "opt21", "Chaotic Darkness"}) {
      EXPECT_TRUE(table.terms.contains(NormaliseLanguageKey(key))) << key << " in " << table.language;
    }
  }

  // Every floor kind a visit walks through offers at least three ordinary fights (a boss floor's
  // other rooms draw from the groups of any floor), and the shambler has an elite group to bring.
  for (const auto& [name, level] : assets.levels) {
    for (const Floor kind : {Floor::first, Floor::second, Floor::boss}) {
      const auto fights = std::ranges::count_if(level->enemyEncounters, [kind](const auto& group) {
        // Groups for all floors count everywhere; groups tied to a floor count for their own kind,
        // except on the boss floor. A level with two groups for all floors and one for the first
        // has 3 on the first floor but only 2 on the second and the boss floor, and fails there.
        return !group->isElite && (group->floor == Floor::all || (group->floor == kind && kind != Floor::boss));
      });
      EXPECT_GE(fights, 3) << name << " floor kind " << int(kind);
    }
    EXPECT_TRUE(std::ranges::any_of(level->enemyEncounters, [](const auto& group) { return group->isElite; }))
        << name << " has an elite group";
  }

  // Each zone step of the run offers three bosses of its own, and the run's fights bring at least
  // forty different enemies besides them.
  std::set<std::string> fighters, allBosses;
  for (const auto& step : assets.zonesPlayList) {
    std::set<std::string> bosses;
    for (const Zone zone : step.zones) {
      const auto level = std::ranges::find_if(assets.dungeonLevels, [zone](const auto& l) { return l->zone == zone; });
      // A hard stop, since the iterator is dereferenced right after and the end iterator must not
      // be.
      ASSERT_NE(level, assets.dungeonLevels.end());
      for (const auto& group : (*level)->enemyEncounters) {
        for (size_t i = 0; i < group->enemiesInGroup.size(); ++i) {
          // Only the first enemy of a boss-floor group is the boss. Its companions count as
          // ordinary fighters, so the order inside the group carries meaning and must be kept in
          // the files.
          const bool boss = group->floor == Floor::boss && i == 0;
          (boss ? bosses : fighters).insert(group->enemiesInGroup[i]->name);
        }
      }
    }
    EXPECT_GE(bosses.size(), 3u) << "a zone step without three bosses";
    allBosses.insert(bosses.begin(), bosses.end());
  }
  // The bosses of all steps are merged by name, so a boss shared between steps counts once: {A, B,
  // C} and {C, D, E} give five, not six.
  EXPECT_GE(allBosses.size(), 9u);
  // A boss may also appear as a companion or in an ordinary fight. Such names are taken out before
  // counting: 42 fighters of which 3 are bosses elsewhere leave 39, which is too few.
  for (const auto& boss : allBosses) fighters.erase(boss);
  EXPECT_GE(fighters.size(), 40u);

  const auto mission = RunTypeAssets::Get().FindMission("The First Descent");
  ASSERT_NE(mission, nullptr);
  // The vectors hold shared pointers, so this compares identity: the mission must point at the
  // very level object in the catalogue, and a copy with equal contents would fail.
  EXPECT_EQ(mission->dungeonLevels, (std::vector{assets.FindLevel("The Crypt")})) << "the catalogue's own level";
}

TEST_F(DungeonLevelAssetsTest, ALevelReadsItsRecordsInDeclaredOrder) {
  // The level's key is its file name, Cellar, and its area name is deliberately different, so a
  // lookup by the wrong one of the two finds nothing.
  Write("Cellar.json", R"({
    "runEvent": "wentToCrypt", "zone": "deepCave", "areaName": "Deep Cave", "floors": ["intro", "first", "boss"],
    "backgroundColor": [0.5, 0.25, 0],
    "itemsToSpawnOnMap": [{"floor": "first", "itemsToSpawnOnMap": [
      {"validForCharacters": ["Zodo"], "type": "optionalDanger", "num": [1, 2.5], "repeatLoopsOnly": true,
       "requiredRunProperties": ["bossRush"]}]}],
    "enemyEncounters": [{"eventType": "Winter", "requiredMission": ["The First Descent"], "floor": "boss",
                         "isElite": true, "enemiesInGroup": ["Rat King", "Rat"]}],
    "eventEncounters": [{"eventType": ["Rat"], "floor": ["all", "boss"], "weight": 2.5}]
  })");
  // The walk names a zone, ice, for which no level is listed. Reading accepts that; whether every
  // zone has a level is checked on the shipped files only.
  Write("walk.json", R"({"dungeonLevels": ["Cellar"], "zonesPlayList": [{"zones": ["deepCave", "ice"]}],
                         "chaoticDarkness": "ice"})");
  // Read builds a separate catalogue from the given folder and leaves the shared one from Get
  // untouched. The run types are passed in because enemy groups name missions that have to be
  // resolved.
  const DungeonLevelAssets assets = DungeonLevelAssets::Read(root, root / "walk.json", RunTypeAssets::Get());
  const auto level = assets.FindLevel("Cellar");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->zone, Zone::deepCave);
  EXPECT_EQ(level->runEvent, MetaProgressRecords::LastRun::RunEvents::wentToCrypt);
  EXPECT_EQ(level->floors, (std::vector{Floor::intro, Floor::first, Floor::boss}));
  // The file gives three components; the fourth, alpha, is filled in as 1.
  EXPECT_EQ(level->backgroundColor, engine::Color(0.5f, 0.25f, 0, 1));
  ASSERT_EQ(level->itemsToSpawnOnMap.size(), 1u);
  // The same key is used on two levels: the outer list has one record per floor and the inner one
  // holds that floor's spawns. `at` throws on a short list instead of reading past its end.
  const auto& spawn = level->itemsToSpawnOnMap[0]->itemsToSpawnOnMap.at(0);
  EXPECT_EQ(spawn.type, DungeonSpawner::DungeonEventSpawn::Type::optionalDanger);
  EXPECT_EQ(spawn.num.y, 2.5f);
  EXPECT_TRUE(spawn.repeatLoopsOnly);
  const auto& group = *level->enemyEncounters.at(0);
  EXPECT_EQ(group.eventType, EventManager::EventType::Winter);
  // Compares pointers: the name in the file becomes the catalogue's mission object, not a new one
  // carrying the same name.
  EXPECT_EQ(group.requiredMission.at(0), RunTypeAssets::Get().FindMission("The First Descent"));
  EXPECT_EQ(group.enemiesInGroup.at(1)->name, "Rat");
  EXPECT_EQ(level->eventEncounters.at(0)->weight, 2.5f);
  EXPECT_EQ(assets.dungeonLevels, (std::vector{level}));
  EXPECT_EQ(assets.zonesPlayList.at(0).zones, (std::vector{Zone::deepCave, Zone::ice}));
  EXPECT_EQ(assets.chaoticDarkness, Zone::ice);
}

TEST_F(DungeonLevelAssetsTest, AFileWithAnUnknownKeyOrAnUnknownNameIsRefusedAndNamed) {
  // The bad key sits two levels down, inside an enemy group, and still costs the whole level file
  // its place in the catalogue.
  Write("Typo.json", R"({"zone": "ice", "areaName": "Frozen Heart", "floors": ["boss"],
                         "enemyEncounters": [{"floor": "boss", "enemiesInGroup": ["Rat"], "isBoss": true}]})");
  Write("Stranger.json", R"({"zone": "ice", "areaName": "Frozen Heart", "floors": ["boss"],
                             "enemyEncounters": [{"enemiesInGroup": ["No Such Enemy"]}]})");
  Write("Silent.json", R"({"zone": "ice", "areaName": "Frozen Heart", "floors": ["boss"], "levelSong": "no_such_song"})");
  Write("Good.json", R"({"zone": "ice", "areaName": "Frozen Heart", "floors": ["first", "boss"]})");
  // Wrong in two ways: it lists a level that is refused, and it has a key that differs from a real
  // one only in the case of one letter, so keys are matched exactly.
  Write("walk.json", R"({"dungeonLevels": ["Good", "Typo"], "zonesPlayList": [], "zonesPlaylist": []})");
  engine::LogCapture log;
  // The errors are expected, so the console is silenced while they are raised. The capture still
  // receives them, and the console is switched back on straight after the read.
  engine::Debug::SetConsoleEnabled(false);
  const DungeonLevelAssets assets = DungeonLevelAssets::Read(root, root / "walk.json", RunTypeAssets::Get());
  engine::Debug::SetConsoleEnabled(true);
  // Only Good is left of the four levels. The walk file lies in the same folder and is not taken
  // for a level, and one bad file does not keep the others from being read.
  ASSERT_EQ(assets.levels.size(), 1u);
  EXPECT_NE(assets.FindLevel("Good"), nullptr);
  EXPECT_TRUE(log.Contains("Typo.json"));
  // The message carries the path to the record with its index, which lets an author find the
  // faulty group in a long file.
  EXPECT_TRUE(log.Contains("enemyEncounters[0]: unknown field \"isBoss\""));
  EXPECT_TRUE(log.Contains("Stranger.json"));
  EXPECT_TRUE(log.Contains("no template named \"No Such Enemy\""));
  EXPECT_TRUE(log.Contains("no song named \"no_such_song\""));
  EXPECT_TRUE(log.Contains("walk.json"));
  EXPECT_TRUE(log.Contains("unknown field \"zonesPlaylist\""));
}

TEST_F(DungeonLevelAssetsTest, AnEventCountBeyondAHundredOrBelowNoneIsRefusedAndNamed) {
  // Each pair breaks the rule in its own way: both ends far too high, only the lower end below 0,
  // only the upper end one past 100. The last is refused earlier, by the range check on the number
  // itself, and so brings a different message.
  const std::pair<const char*, const char*> cases[] = {{"[1e9, 1e9]", "num: copies from 0 to 100"},
                                                       {"[-1, 2]", "num: copies from 0 to 100"},
                                                       {"[1, 101]", "num: copies from 0 to 100"},
                                                       {"[1e30, 1e30]", "the number 1e+30 is out of range"}};
  for (const auto& [num, blamed] : cases) {
    SCOPED_TRACE(num);
    // The JSON is put together around the count, which is the only part that varies, so a refusal
    // can be put down to it.
    Write("Crowded.json", std::string(R"({"zone": "ice", "areaName": "Frozen Heart", "floors": ["first"],
      "itemsToSpawnOnMap": [{"floor": "first", "itemsToSpawnOnMap": [{"type": "optionalDanger", "num": )") + num + "}]}]}");
    Write("walk.json", R"({"dungeonLevels": ["Crowded"]})");
    // A fresh capture for each case, so a message logged for one count cannot satisfy the check of
    // the next.
    engine::LogCapture log;
    engine::Debug::SetConsoleEnabled(false);
    const DungeonLevelAssets assets = DungeonLevelAssets::Read(root, root / "walk.json", RunTypeAssets::Get());
    engine::Debug::SetConsoleEnabled(true);
    EXPECT_EQ(assets.FindLevel("Crowded"), nullptr) << "a floor of a billion events would take minutes to build";
    EXPECT_TRUE(log.Contains("Crowded.json"));
    EXPECT_TRUE(log.Contains(blamed)) << "wanted \"" << blamed << "\" in the log";
  }
}

}  // namespace
