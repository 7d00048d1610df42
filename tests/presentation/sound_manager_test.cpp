// The sound manager: the effect bank with its repeat guard, pitched effects, the item sounds,
// songs started, continued, muted, faded and stopped, the stored volumes, and the content that
// answers to every name the game plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/storage/player_prefs.h"
#include "platform/testing/headless_engine.h"
#include "presentation/layered_song.h"
#include "presentation/presentation_install.h"
#include "presentation/sound_manager.h"
#include "tests/support/sounds_heard.h"

namespace presentation_test {
namespace {

// The fixture installs the sound manager on a headless engine with the game's content and runs one
// frame so that it has started before a test body. The tests then call its play, continue, mute,
// fade and stop methods and move time on with RunFrames and RunSeconds, since guards, delays and
// fades depend on it. Results are read from two sides: the live audio sources and the song objects
// under musicParent, and the SoundsHeard record of what was played. The last two tests build their
// own engine, because they need control over what happens before the manager's first frame.
class Sounds : public ::testing::Test {
 protected:
  Sounds() : manager(presentation::InstallSoundManager()), heard(SoundsHeard::On(manager)) { engine.RunFrames(1); }

  [[nodiscard]] size_t Voices(const engine::Ref<engine::AudioSource>& source) const { return source->voices().size(); }
  // The list is read from the children of musicParent at the time of the call, so a song that is
  // fading out still counts until its object is destroyed.
  [[nodiscard]] std::vector<engine::GameObject*> Songs() const {
    std::vector<engine::GameObject*> songs;
    for (engine::Transform* child : manager.musicParent->children()) songs.push_back(&child->gameObject());
    return songs;
  }
  /// The plain song playing that clip, or null.
  [[nodiscard]] engine::AudioSource* Song(const std::string& name) const {
    // Layered songs are passed over even when the name fits, so "TownMusic" has to be reached
    // through manager.layeredSong. A source without a clip is skipped before its name is read.
    for (engine::GameObject* song : Songs()) {
      auto* source = song->GetComponent<engine::AudioSource>();
      if (source && !song->GetComponent<LayeredSong>() && source->clip && source->clip->name() == name) return source;
    }
    return nullptr;
  }

  // Members are initialised in the order they are declared, whatever the constructor's list says.
  // The engine must stay above the manager and the record, which are set up on it.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  SoundManager& manager;
  SoundsHeard& heard;
};

TEST_F(Sounds, TheSameEffectPlaysOnceAFrameAndAgainAfterTheGuard) {
  manager.PlaySFX("player_die");  // long enough to be sounding still
  manager.PlaySFX("player_die");
  EXPECT_EQ(Voices(manager.sfxAudioSource), 1u);
  engine.RunSeconds(0.1f);
  manager.PlaySFX("player_die");
  EXPECT_EQ(Voices(manager.sfxAudioSource), 1u) << "refused within 0.15 s";
  // This makes 0.2 s since the effect played and 0.1 s since the refused call. The next call goes
  // through, so a refusal does not start the 0.15 s again.
  engine.RunSeconds(0.1f);
  manager.PlaySFX("player_die");
  EXPECT_EQ(Voices(manager.sfxAudioSource), 2u);
  // Four calls give two plays, the first and the last. The refused ones are not recorded.
  EXPECT_EQ(heard.Effects("player_die"), 2);
}

TEST_F(Sounds, APitchedEffectMayBypassTheGuardAndSetsItsSourcesPitch) {
  for (const bool bypass : {true, false}) {
    SCOPED_TRACE(bypass ? "bypassing" : "guarded");
    // Stopping the source and running a frame clears what the bypassing pass left behind. Without
    // it the guarded pass would meet its own clip still sounding, and its first call could be
    // refused.
    manager.pitchedAudioSource->Stop();
    engine.RunFrames(1);
    manager.PlaySFXPitched("speech_3_o", 1.25f, bypass);
    // When refused, this call must leave the pitch at the 1.25 set by the first. When let through,
    // it sets 0.8 for the voice already sounding as well, because the pitch belongs to the source.
    manager.PlaySFXPitched("speech_3_o", 0.8f, 0.5f, bypass);
    EXPECT_EQ(Voices(manager.pitchedAudioSource), bypass ? 2u : 1u);
    EXPECT_FLOAT_EQ(manager.pitchedAudioSource->pitch(), bypass ? 0.8f : 1.25f) << "the source's pitch, for all its effects";
  }
  EXPECT_EQ(Voices(manager.sfxAudioSource), 0u);
}

TEST_F(Sounds, AMissingEffectIsLoggedAndChangesNothing) {
  engine::LogCapture log;
  manager.PlaySFX("noSuchSound");
  manager.PlaySFXPitched("noSuchSound", 2, true);
  EXPECT_EQ(log.Count("noSuchSound could not be found"), 2);
  EXPECT_TRUE(manager.playingClips.empty());
  EXPECT_EQ(Voices(manager.sfxAudioSource), 0u);
  // A pitch of 2 was asked for and the source still has 1, so a name that is not found must be
  // turned away before the pitch is touched.
  EXPECT_FLOAT_EQ(manager.pitchedAudioSource->pitch(), 1);
}

TEST_F(Sounds, TheClockIsBackAtZeroOnceBothSourcesAreSilent) {
  manager.PlaySFX("menuBlip");
  manager.PlaySFXPitched("blipUp", 1.5f, false);
  engine.RunFrames(2);
  EXPECT_GT(manager.time, 0);
  ASSERT_EQ(manager.playingClips.size(), 2u);
  // The length is taken from the entry itself since it depends on the content, so this checks the
  // name and the start time of 0.
  EXPECT_EQ(manager.playingClips.front(), PlayingClip("menuBlip", 0, manager.playingClips.front().length()));
  engine.RunSeconds(0.2f);
  EXPECT_EQ(manager.time, 0);
  EXPECT_TRUE(manager.playingClips.empty());
  // The first blip was noted at time 0 and the clock is at 0 again. Had its entry stayed in the
  // list, this call would look like a repeat in the same instant and be refused.
  manager.PlaySFX("menuBlip");
  EXPECT_EQ(heard.Effects("menuBlip"), 2) << "an old effect refuses nothing";
}

TEST_F(Sounds, AnEffectIsHeardInTheMixersOutput) {
  engine::AudioMixer& mixer = engine::AudioSystem::current().mixer();
  // The buffer holds one float for each output channel of each of the 2048 frames.
  std::vector<float> out(2048 * engine::AudioMixer::kOutputChannels);
  mixer.Render(out.data(), 2048);
  EXPECT_TRUE(std::ranges::all_of(out, [](float s) { return s == 0; })) << "silent before";
  manager.PlaySFX("gold");
  // No engine frame runs between the call and this render, so the effect has to reach the mixer
  // within PlaySFX itself.
  mixer.Render(out.data(), 2048);
  EXPECT_TRUE(std::ranges::any_of(out, [](float s) { return std::abs(s) > 0.01f; }));
}

TEST_F(Sounds, ItemsSoundByTheirFamily) {
  using S = Item2Records::SoundEffect;
  std::set<std::string> piano;
  // The name is drawn at random among four. With an even draw, 200 tries miss one of them with a
  // chance of about 4 × 0.75^200, far below anything a test run would meet.
  for (int i = 0; i < 200; ++i) piano.insert(SoundManager::ItemSoundName(S::piano));
  EXPECT_EQ(piano, (std::set<std::string>{"instr_tpiano_1", "instr_tpiano_2", "instr_tpiano_3", "instr_tpiano_4"}));
  EXPECT_EQ(SoundManager::ItemSoundName(S::genericThud), "generic");
  EXPECT_EQ(SoundManager::ItemSoundName(S::electricItem), "elecActivateItem");
  EXPECT_EQ(SoundManager::ItemSoundName(S::None), "");
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the name begins with the prefix. Which violin is drawn does not matter.
  EXPECT_EQ(SoundManager::ItemSoundName(S::violin).rfind("instr_violin_", 0), 0u);
}

TEST_F(Sounds, TheContentAnswersToEveryNameTheGamePlays) {
  std::vector<std::string> effects = {
      "menuBlip", "negative", "volumeSet", "newUnlock", "pickup", "putdown", "float", "thud", "carvingPlay",
      "transform", "wheelSFX", "destroy1", "destroy2", "use1", "use2", "levelUp1", "levelUp2", "weakHit", "gold",
      "lucky1", "combat_start", "combat_start_summer", "combat_start_halloween", "knw_combat_start_winter",
      "playerHit", "heal", "addShield", "hitShield", "dodge", "statusEffectGood", "statusEffectBad",
      "statusEffectSpike", "energy", "generic", "hazard", "blipUp", "enemy_die", "player_die", "elecActivateItem",
      "elecActivateComponent", "elecHum", "elecDissipate", "overheat", "alreadyOverheated", "moveHere",
      "cantMoveHere", "footstep", "openChest", "miniGameGood", "miniGameBad", "forge", "research", "buildPath",
      "blipDown"};
  for (const char* family : {"cymbal", "flute", "guitar", "tpiano", "trumpet", "violin"}) {
    for (int n = 1; n <= 4; ++n) effects.push_back(std::string("instr_") + family + "_" + std::to_string(n));
  }
  for (int voice = 1; voice <= 7; ++voice) {
    for (const char* vowel : {"a", "e", "i", "o", "u"}) effects.push_back("speech_" + std::to_string(voice) + "_" + vowel);
  }
  engine::LogCapture log;
  for (const std::string& name : effects) {
    // Stopping the source keeps voices from piling up over the long list, and the bypass lets each
    // name through whatever was played just before it.
    manager.pitchedAudioSource->Stop();
    manager.PlaySFXPitched(name, 1, true);
    EXPECT_FALSE(log.Contains(name + " could not be found")) << name;
  }
  for (const char* name : {"knw_game_title", "knw_game_title_winter", "knw_game_title_halloween", "knw_game_title_summer",
                           "roaming_1", "battle2", "battle", "knw_game_combat_bramble", "knw_game_combat_swamp",
                           "knw_game_combat_cave", "knw_game_combat_lava", "knw_game_combat_ice", "LevelUp",
                           "knw_game_level_up_loop", "knw_game_roaming_after_boss", "game_over", "story_mode_intro",
                           "backpack_get_fanfare", "TownMusic", "knw_game_town_raid"}) {
    manager.PlaySongSudden(name, 0, 0, true);
    EXPECT_FALSE(log.Contains(std::string(name) + " could not be found")) << name;
  }
  // The list above has 20 names, and each must leave one entry. This also catches a song that
  // fails to start without logging anything.
  EXPECT_EQ(heard.songs().size(), 20u);
}

TEST_F(Sounds, ContinuingTheMutedSongKeepsThatSourceWhileTheBattleSongFadesAway) {
  manager.PlaySongSudden("roaming_1", 0, 0, true);
  // A Ref becomes null once its object is destroyed, where a raw pointer would dangle. The checks
  // on the battle song's end and on this source's survival rely on that.
  const engine::Ref<engine::AudioSource> roaming(Song("roaming_1"));
  ASSERT_TRUE(roaming);
  EXPECT_FLOAT_EQ(roaming->volume(), manager.musicVolume);
  // A battle starts: every song muted, the battle song after 0.8 s.
  manager.MuteAllSongs();
  manager.PlaySongSudden("battle", 0.8f, 0, true);
  EXPECT_TRUE(roaming->mute());
  EXPECT_TRUE(roaming->isPlaying()) << "muted, it plays on";
  engine.RunSeconds(1);
  const engine::Ref<engine::AudioSource> battle(Song("battle"));
  ASSERT_TRUE(battle);

  manager.PlayOrContinueSong("roaming_1");
  // Times from here count from the PlayOrContinueSong call. At 2.4 s the continued song is 0.1 s
  // short of its rise and already held at volume 0, while the battle song is most of the way
  // through its 3 s fade.
  engine.RunSeconds(2.4f);
  EXPECT_EQ(roaming->volume(), 0) << "it rises 2.5 s later";
  EXPECT_LT(battle->volume(), manager.musicVolume);
  // At 3.2 s the battle song's fade is over, and the roaming song is 0.7 s into its rise, so its
  // volume lies between 0 and full.
  engine.RunSeconds(0.8f);
  EXPECT_FALSE(battle) << "the battle song faded out over 3 s and was destroyed";
  EXPECT_FALSE(roaming->mute());
  EXPECT_GT(roaming->volume(), 0);
  EXPECT_LT(roaming->volume(), manager.musicVolume);
  engine.RunSeconds(3.5f);
  ASSERT_TRUE(roaming) << "that very source";
  EXPECT_FLOAT_EQ(roaming->volume(), manager.musicVolume);
  EXPECT_EQ(Songs().size(), 1u);
  // The song was started once and then picked up again. Starting a second source for it would
  // count 2 here.
  EXPECT_EQ(heard.Songs("roaming_1"), 1);
}

TEST_F(Sounds, ANewSongPlaysSilentlyBeforeItRises) {
  manager.PlayOrContinueSong("knw_game_roaming_after_boss", 0);
  engine::AudioSource* song = Song("knw_game_roaming_after_boss");
  ASSERT_TRUE(song);
  EXPECT_TRUE(song->isPlaying());
  // A new song waits in silence as a continued one does. It is still at 0 after 1.4 s and has
  // reached full volume by 5.6 s.
  engine.RunSeconds(1.4f);
  EXPECT_EQ(song->volume(), 0);
  engine.RunSeconds(4.2f);
  EXPECT_FLOAT_EQ(song->volume(), manager.musicVolume);
}

TEST_F(Sounds, FadingOutOverNoTimeDestroysEverySongAFrameLater) {
  manager.PlaySongSudden("battle", 0, 0, true);
  // One plain and one layered song are playing, so the fade has to reach both kinds.
  manager.PlayOrContinueSong("TownMusic", 100);
  ASSERT_EQ(Songs().size(), 2u);
  ASSERT_TRUE(manager.layeredSong);
  manager.FadeOutAllSongs(0);
  // Even a fade over no time leaves the objects in place until the next frame, so code that counts
  // songs right after the call still finds them.
  EXPECT_EQ(Songs().size(), 2u);
  engine.RunFrames(1);
  EXPECT_TRUE(Songs().empty());
  EXPECT_FALSE(manager.layeredSong);
}

TEST_F(Sounds, ASuddenSongHasStartedBeforeTheVolumesAreApplied) {
  manager.PlaySongSudden("roaming_1", 0, 0, true);
  manager.StopAllSongs();
  engine.RunFrames(1);
  manager.musicVolume = 0.3f;
  manager.PlaySongSudden("LevelUp", 0, 0, true);
  // No frame runs between starting the song and this call, which drops effects that are still
  // waiting for their delay. A song with no delay must have begun inside PlaySongSudden to survive
  // this and take the new volume of 0.3.
  manager.ChangeAllVolume();
  engine.RunFrames(1);
  ASSERT_EQ(Songs().size(), 1u);
  engine::AudioSource* song = Song("LevelUp");
  ASSERT_TRUE(song);
  EXPECT_TRUE(song->isPlaying());
  EXPECT_TRUE(song->loop());
  EXPECT_FLOAT_EQ(song->volume(), 0.3f);
}

TEST_F(Sounds, ChangingTheVolumesDropsADelayedEffect) {
  manager.PlaySFX("gold", 0.5f);
  manager.ChangeAllVolume();
  engine.RunSeconds(1);
  EXPECT_EQ(heard.Effects("gold"), 0);
  // The same request without a volume change is heard once. That shows the zero above comes from
  // ChangeAllVolume and not from the delay itself.
  manager.PlaySFX("gold", 0.5f);
  engine.RunSeconds(1);
  EXPECT_EQ(heard.Effects("gold"), 1);
}

TEST_F(Sounds, SwitchingToTheLayeredSongThatPlaysKeepsItAlive) {
  manager.PlayOrContinueSong("TownMusic", 100);
  const engine::Ref<LayeredSong> town(manager.layeredSong);
  ASSERT_TRUE(town);
  EXPECT_EQ(town->songVolume, 0);
  EXPECT_EQ(town->progress, 100);
  engine.RunSeconds(6);
  EXPECT_FLOAT_EQ(town->songVolume, 1);
  manager.MuteAllSongs();
  // A layered song is silenced by setting songVolume to 0, whereas a plain source has its mute
  // flag set and keeps its volume.
  EXPECT_EQ(town->songVolume, 0);
  // The manager has to notice that this song is the one it already holds. Treated as a new one,
  // the old would be faded out and destroyed like any song being replaced.
  manager.PlayOrContinueSong("TownMusic", 0);
  // Seven seconds outlast both the 3 s fade-out and the rise, so a song wrongly sent away would be
  // gone by the check below.
  engine.RunSeconds(7);
  ASSERT_TRUE(town);
  EXPECT_FLOAT_EQ(town->songVolume, 1);
  EXPECT_EQ(manager.layeredSong, town);
  manager.SetProgress(4);
  EXPECT_EQ(town->progress, 4);
}

TEST_F(Sounds, AMissingSongIsLoggedAndTheMusicLeftAsItWas) {
  manager.PlaySongSudden("roaming_1", 0, 0, true);
  engine::LogCapture log;
  manager.PlaySongSudden("noSuchSong", 0, 0, true);
  EXPECT_TRUE(log.Contains("noSuchSong could not be found"));
  // The lookup has to fail before the playing songs are stopped, or a wrong name would leave the
  // game silent.
  EXPECT_EQ(Songs().size(), 1u);
}

TEST(SoundVolumes, TheStoredVolumesApplyWhenTheManagerStarts) {
  struct Case {
    bool stored;
    float sfx, music;
  };
  for (const Case& c : {Case{false, 0.5f, 0.5f}, Case{true, 0.2f, 0.8f}}) {
    SCOPED_TRACE(c.stored ? "stored" : "defaults");
    engine::HeadlessEngine engine{engine::source_tree::Content()};
    // The values must be stored before the manager is installed and runs its first frame, since
    // that is when it takes them over. With nothing stored, both volumes come out as 0.5.
    if (c.stored) {
      engine::PlayerPrefs::SetFloat(SoundManager::kSfxVolumeKey, c.sfx);
      engine::PlayerPrefs::SetFloat(SoundManager::kMusicVolumeKey, c.music);
    }
    SoundManager& manager = presentation::InstallSoundManager();
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(manager.sfxVolume, c.sfx);
    EXPECT_FLOAT_EQ(manager.musicVolume, c.music);
    EXPECT_FLOAT_EQ(manager.sfxAudioSource->volume(), c.sfx);
    EXPECT_FLOAT_EQ(manager.pitchedAudioSource->volume(), c.sfx);
  }
}

TEST(SoundManagerLifetime, ASecondManagerDestroysItselfAndTheFirstOutlivesScenes) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  SoundManager& manager = presentation::InstallSoundManager();
  const engine::Ref<engine::GameObject> second(engine::GameObject::Create("Another"));
  second->AddComponent<SoundManager>();
  engine.RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(SoundManager::main, &manager);
  // No scene is loaded here. The test checks the mark that keeps the object when one is.
  EXPECT_TRUE(manager.gameObject().keptAcrossLoads());
}

}  // namespace
}  // namespace presentation_test
