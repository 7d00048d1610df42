// The battle is heard: its opening sting (the holiday's own during one), every song muted and the
// battle song of the floor or the area 0.8 s later; at its end the level's song comes back.
#include <memory>
#include <set>

#include "battle_scene.h"
#include "dungeon/dungeon_level.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/audio/audio_source.h"
#include "presentation/event_manager.h"
#include "presentation/sound_manager.h"
#include "tests/support/sounds_heard.h"

namespace scenario {
namespace {

using Floor = DungeonLevel::Floor;
using Holiday = EventManager::EventType;

TEST_F(BattleScene, TheBattleStartsWithItsStingAndTheSongOfItsFloorOrArea) {
  struct Case {
    const char* area;
    Floor floor;
    Holiday holiday;
    const char* sting;
    std::set<std::string> songs;  // one of them
  };
  const Case cases[] = {
      {"The Crypt", Floor::first, Holiday::None, "combat_start", {"battle"}},
      {"Deep Cave", Floor::second, Holiday::Summer, "combat_start_summer", {"knw_game_combat_cave"}},
      {"Frozen Heart", Floor::boss, Holiday::Halloween, "combat_start_halloween", {"battle2"}},
      {"The Old Mill", Floor::first, Holiday::Winter, "knw_combat_start_winter",
       {"battle", "knw_game_combat_swamp", "knw_game_combat_bramble"}},
      {"Magma Core", Floor::third, Holiday::Thanksgiving, "combat_start", {"knw_game_combat_lava"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    Open({Character::CharacterName::Dadod, {"Rat"}});
    SoundManager& sound = *SoundManager::main;
    sound.StopAllSongs();
    engine.RunFrames(1);
    SoundsHeard& heard = SoundsHeard::On(sound);
    heard.Clear();
    auto level = std::make_shared<DungeonLevel>();
    level->areaName = c.area;
    level->currentFloor = c.floor;
    level->levelSong = engine::AudioClipLibrary::current().Get("level_the_crypt");
    run->dungeonLevel = level;
    // The scene's own holiday manager, set to the case's holiday.
    ASSERT_NE(EventManager::instance, nullptr);
    EventManager::instance->eventType = c.holiday;
    sound.PlaySongSudden("roaming_1", 0, 0, true);
    engine.RunFrames(1);

    WalkIntoTheFight();
    EXPECT_EQ(heard.Effects(c.sting), 1);
    EXPECT_EQ(heard.songs(), std::vector<std::string>{"roaming_1"}) << "the battle song waits 0.8 s";
    engine.RunSeconds(1);
    ASSERT_EQ(heard.songs().size(), 2u);
    EXPECT_TRUE(c.songs.count(heard.songs().back())) << heard.songs().back();
    auto* roaming = sound.musicParent->GetChild(0)->gameObject().GetComponent<engine::AudioSource>();
    EXPECT_TRUE(roaming->mute()) << "every song muted";

    // After the battle the level's song plays or continues.
    flow->EndCombatMusicSwitch(true);
    EXPECT_EQ(heard.songs().size(), 2u) << "not after a level-up";
    flow->EndCombatMusicSwitch(false);
    EXPECT_EQ(heard.songs().back(), "level_the_crypt");
  }
}

}  // namespace
}  // namespace scenario
