// Layered songs on the audio clock: the intro and loops scheduled ahead on alternating sources,
// the layers' levels following the song's progress, resynchronisation, and an effect layer
// that joins the song and schedules the same loops.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "presentation/layered_song.h"
#include "presentation/presentation_install.h"
#include "presentation/sfx_layer.h"
#include "presentation/sound_manager.h"

namespace presentation_test {
namespace {

using engine::AudioSettings::dspTime;

/// A quiet clip at 100 samples a second: cheap, and long enough for any schedule.
engine::AudioClipPtr Clip(const std::string& name, double seconds) {
  // The clip holds 100 samples for each second, so a 10 s loop takes just 1000 values.
  return std::make_shared<engine::AudioClip>(name, 1, 100, std::vector<float>(size_t(seconds * 100), 0.1f));
}

// Each test starts with a template song of three layers and the audio clock at 50 s, so the
// expected times can be written as plain numbers.
class LayeredSongs : public ::testing::Test {
 protected:
  LayeredSongs() : manager(presentation::InstallSoundManager()) {
    LayeredSong song;
    song.songName = "Test";
    song.introLength = 4;
    song.loopLength = 10;
    // These two delays shape the schedule. A song asked for at 50 starts its intro at 50 + 0.1 =
    // 50.1 and its loop 4 s later at 54.1; the loop is put on its source 1 s ahead, at 53.1.
    song.safetyDelay = 0.1;
    song.safetyLoopDelay = 1;
    // Progress picks the layers: "base" is in from 0, "late" from 5, and "short" from 0 until 3.
    song.songLayers = {Layer("base", 0), Layer("late", 5), Layer("short", 0, 3)};
    songTemplate = engine::Templates::Create("LayeredSong Test");
    songTemplate->AddComponentCopy(song);
    manager.layeredSongs = {songTemplate};
    // Running a frame moves the audio clock too, so it comes before the clock is set. Advancing by
    // the difference then leaves the clock at 50 whatever has passed.
    engine.RunFrames(1);
    // The clock at 50 s.
    engine::AudioSystem::current().mixer().Advance(50 - dspTime());
  }

  // The default upper bound lies far above any progress used here, so such a layer has no end.
  static LayeredSong::Layer Layer(std::string name, float activates, float deactivates = 999999) {
    LayeredSong::Layer layer;
    layer.name = std::move(name);
    layer.introClip = Clip("intro", 4);
    layer.loopClip = Clip("loop", 10);
    layer.activatesAtStage = activates;
    layer.deactivatesAtStage = deactivates;
    return layer;
  }

  LayeredSong& Start(float progress) {
    manager.PlaySongSudden("Test", 0, progress, true);
    // EXPECT is used because GoogleTest's ASSERT macros return without a value and cannot stand in
    // a function that returns one.
    EXPECT_TRUE(manager.layeredSong);
    return *manager.layeredSong;
  }

  /// The one voice on a source, scheduled or sounding.
  static engine::AudioMixer::VoiceInfo Voice(const engine::Ref<engine::AudioSource>& source) {
    // A source with more or fewer voices than one is reported here. An empty list gives a default
    // voice, so the caller's comparison fails instead of reading past an empty vector.
    const auto voices = source->voices();
    EXPECT_EQ(voices.size(), 1u);
    return voices.empty() ? engine::AudioMixer::VoiceInfo{} : voices.back();
  }

  // Members are initialised in the order they are declared. The engine must stay above the
  // manager, whose installation in the constructor needs a running engine.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  SoundManager& manager;
  engine::GameObject* songTemplate = nullptr;
};

TEST_F(LayeredSongs, TheIntroAndLoopsAreScheduledAheadOnAlternatingSources) {
  LayeredSong& song = Start(0);
  const LayeredSong::Layer& layer = song.songLayers.front();
  EXPECT_NEAR(song.introStartTime, 50.1, 1e-9);
  EXPECT_NEAR(song.loopStartTime, 54.1, 1e-9);
  auto intro = Voice(layer.source1);
  EXPECT_TRUE(intro.waiting);
  EXPECT_EQ(intro.clipName, "intro");
  EXPECT_NEAR(intro.startTime, 50.1, 1e-4);
  EXPECT_TRUE(layer.source2->voices().empty());

  // The two waits close in on the moment of scheduling: nothing is on the second source just after
  // 53.0, and the loop is there just after 53.1, a second before it sounds.
  ASSERT_TRUE(engine.RunUntil([] { return dspTime() > 53.0; }, 4));
  EXPECT_TRUE(layer.source2->voices().empty()) << "not before 53.1";
  ASSERT_TRUE(engine.RunUntil([] { return dspTime() > 53.1; }, 1));
  auto firstLoop = Voice(layer.source2);
  EXPECT_EQ(firstLoop.clipName, "loop");
  EXPECT_TRUE(firstLoop.waiting);
  EXPECT_NEAR(firstLoop.startTime, 54.1, 1e-4);
  // The count and the playing source change when the loop is scheduled, not when it starts to
  // sound; the clock is still a second short of 54.1.
  EXPECT_EQ(song.loopCount, 1);
  EXPECT_EQ(song.playingSource, 2);
  EXPECT_NEAR(song.latestStartTime, 54.1, 1e-9);

  // The next loop starts at 54.1 + 10 = 64.1 and is scheduled at 63.1.
  ASSERT_TRUE(engine.RunUntil([] { return dspTime() > 63.1; }, 11));
  // The first source is free again, since the intro ended at 54.1. The helper's check for a single
  // voice also proves that the intro is gone.
  auto secondLoop = Voice(layer.source1);
  EXPECT_EQ(secondLoop.clipName, "loop");
  EXPECT_NEAR(secondLoop.startTime, 64.1, 1e-4);
  EXPECT_EQ(song.playingSource, 1);
  // Layers that are silent at this progress are scheduled as well, which keeps them in step for
  // when they come in.
  for (const auto& other : song.songLayers) EXPECT_NEAR(Voice(other.source1).startTime, 64.1, 1e-4) << other.name;
}

TEST_F(LayeredSongs, LayersComeInAndFallAwayWithTheProgress) {
  LayeredSong& song = Start(3);
  const auto level = [&](int layer) { return song.songLayers[size_t(layer)].internalVolume; };
  EXPECT_EQ(level(0), 100);
  EXPECT_EQ(level(1), 0) << "above the progress: silent";
  // The start looks at the lower bound alone, so "short" begins at 100 though the progress of 3
  // has already reached its end. The frame update applies the upper bound and lowers it to 100 *
  // 0.98 = 98.
  EXPECT_EQ(level(2), 100) << "only the lower bound at the start";
  engine.RunFrames(1);
  EXPECT_EQ(level(1), 0);
  EXPECT_FLOAT_EQ(level(2), 98) << "past its end from the first frame on";
  EXPECT_TRUE(song.songLayers[1].source1->mute());

  song.progress = 5;
  engine.RunFrames(1);
  // A layer coming in covers one fifty-first of the distance in a frame: from 0 towards 100 that
  // is about 1.96.
  EXPECT_FLOAT_EQ(level(1), 100.0f / 51);
  EXPECT_FLOAT_EQ(level(0), 100);
  engine.RunSeconds(3);
  EXPECT_GT(level(1), 95);
  // The level runs from 0 to 100, hence the division by 100; the song's own volume and the music
  // setting are multiplied in.
  EXPECT_FLOAT_EQ(song.songLayers[1].source1->volume(), song.songVolume * level(1) * manager.musicVolume / 100);

  // Back below its lower bound of 5, the layer is not cut off but loses 2 percent of its level in
  // a frame.
  song.progress = 3;
  const float before = level(1);
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(level(1), before * 0.98f);
}

TEST_F(LayeredSongs, ADriftingSourceIsSlowedOrMovedBack) {
  LayeredSong& song = Start(0);
  const engine::Ref<engine::AudioSource> source = song.songLayers.front().source1;
  engine::LogCapture log;
  // Within half a second of the start nothing is corrected.
  ASSERT_TRUE(engine.RunUntil([] { return dspTime() > 50.3; }, 1));
  // Drift is the source's position compared with the time since the latest start. This puts it 0.2
  // s ahead, but only about 0.2 s after the start at 50.1, so neither the pitch nor the position
  // may be touched.
  source->SetTime(dspTime() - song.latestStartTime + 0.2);
  engine.RunFrames(1);
  EXPECT_FALSE(log.Contains("Fixed sync "));
  EXPECT_FLOAT_EQ(source->pitch(), 1);

  ASSERT_TRUE(engine.RunUntil([] { return dspTime() > 51; }, 1));
  engine::LogCapture later;  // the early offset has been mended by now
  // The pitch is put back to 1 so that the value read below comes from one frame's correction.
  source->SetPitch(1);
  // A small lead of 0.05 s is answered by playing slightly slower, which closes the gap without a
  // jump.
  source->SetTime(dspTime() - song.latestStartTime + 0.05);
  engine.RunFrames(1);
  EXPECT_NEAR(source->pitch(), 0.999f, 1e-4) << "0.05 s ahead";
  EXPECT_FALSE(later.Contains("Fixed sync "));

  source->SetPitch(1);
  // At 0.2 s behind, the source is moved to where it should be, and the move is logged.
  source->SetTime(dspTime() - song.latestStartTime - 0.2);
  engine.RunFrames(1);
  EXPECT_TRUE(later.Contains("Fixed sync "));
  EXPECT_NEAR(source->time(), dspTime() - song.latestStartTime, 0.02);
}

TEST_F(LayeredSongs, AnEffectLayerWaitsForItsSongAndFollowsItsLoops) {
  engine::GameObject* go = engine::GameObject::Create("Waterfall");
  // The object stays switched off until the song and the clips are assigned, so the layer does not
  // start with empty fields.
  go->SetActive(false);
  auto* effects = go->AddComponent<SFXLayer>();
  effects->songtoSyncToPrefab = songTemplate;
  effects->introClip = Clip("fxIntro", 4);
  effects->loopClip = Clip("fxLoop", 10);
  go->SetActive(true);
  engine.RunFrames(3);
  EXPECT_FALSE(effects->playing) << "no song of its name yet";

  LayeredSong& song = Start(0);
  engine.RunFrames(1);
  ASSERT_TRUE(effects->playing);
  // The layer is given the template, yet it must attach itself to the song the manager is playing.
  EXPECT_EQ(effects->songtoSyncTo, manager.layeredSong);
  auto intro = Voice(effects->source1);
  EXPECT_EQ(intro.clipName, "fxIntro");
  // The song was started before this frame, so the layer may come in slightly after the intro's
  // start; the tolerance allows for that.
  EXPECT_NEAR(intro.startTime, song.introStartTime, 0.041) << "joins on the intro's start";
  EXPECT_FLOAT_EQ(effects->source1->spatialBlend(), 1);
  EXPECT_EQ(effects->source1->rolloffMode, engine::AudioRolloffMode::Linear);
  EXPECT_EQ(effects->source1->minDistance, 5);
  EXPECT_EQ(effects->source1->maxDistance, 20);
  // Although it keeps time with a song, the layer takes its loudness from the effects setting, not
  // the music setting.
  EXPECT_FLOAT_EQ(effects->source1->volume(), manager.sfxVolume);

  // The run stops as soon as the song has scheduled its first loop. The effect layer must have put
  // its own loop on the second source by then.
  ASSERT_TRUE(engine.RunUntil([&] { return song.loopCount == 1; }, 5));
  auto loop = Voice(effects->source2);
  EXPECT_EQ(loop.clipName, "fxLoop");
  EXPECT_NEAR(loop.startTime, song.loopStartTime, 1e-4) << "the same loop start as the song's";
  EXPECT_NEAR(Voice(song.songLayers.front().source2).startTime, song.loopStartTime, 1e-4);
  EXPECT_EQ(effects->playingSource, 2);

  // Stopping the song ends the playing state by the next frame, while the sound has 1.6 s to fall
  // silent. The object itself stays.
  manager.StopAllSongs();
  engine.RunFrames(1);
  EXPECT_FALSE(effects->playing);
  engine.RunSeconds(1.6f);
  EXPECT_TRUE(effects->source1->mute());
  EXPECT_EQ(effects->source1->volume(), 0);
  EXPECT_TRUE(effects->gameObject().IsAlive());
}

}  // namespace
}  // namespace presentation_test
