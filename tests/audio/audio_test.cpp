// Sources on the audio clock: scheduled starts, positions, loops, one-shots and distance.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/audio/audio_clip_library.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/testing/headless_engine.h"

namespace engine {
namespace {

/// A clip of constant level, `seconds` long at 48 kHz mono.
AudioClipPtr Tone(const std::string& name, double seconds, float level = 0.5f) {
  // The sample count is cut to a whole number: 2.0 s gives 96000 samples. A constant level lets a
  // test compare output with one known value.
  return std::make_shared<AudioClip>(name, 1, 48000, std::vector<float>(size_t(seconds * 48000), level));
}

// Each source gets a game object of its own, so the tests create their HeadlessEngine before
// calling this.
AudioSource* MakeSource(const std::string& name = "speaker") {
  return GameObject::Create(name)->AddComponent<AudioSource>();
}

TEST(AudioClock, HeadlessClockFollowsFrameTime) {
  HeadlessEngine engine;
  double start = AudioSettings::dspTime();
  engine.RunSeconds(1.5f);
  EXPECT_NEAR(AudioSettings::dspTime() - start, 1.5, 1.0 / 48000);
  Time::SetTimeScale(0);  // the audio clock is real time, not game time
  engine.RunSeconds(0.5f);
  EXPECT_NEAR(AudioSettings::dspTime() - start, 2.0, 1.0 / 48000);
}

TEST(AudioClock, ScheduledClipStartsAtItsTime) {
  HeadlessEngine engine;
  AudioSource* source = MakeSource();
  source->clip = Tone("intro", 2.0);
  double at = AudioSettings::dspTime() + 0.5;
  source->PlayScheduled(at);
  EXPECT_TRUE(source->isPlaying()) << "a scheduled clip counts as playing";
  // The condition is checked between frames, so the clock may pass the mark slightly. Stopping 0.1
  // s early leaves room for that before the clip starts.
  engine.RunUntil([&] { return AudioSettings::dspTime() >= at - 0.1; });
  EXPECT_DOUBLE_EQ(source->time(), 0.0) << "still waiting";
  engine.RunUntil([&] { return AudioSettings::dspTime() >= at + 0.25; });
  // The position counts from the scheduled time, not from the frame that first noticed it, hence
  // the tolerance of a single sample.
  EXPECT_NEAR(source->time(), AudioSettings::dspTime() - at, 1.0 / 48000);
  // The clip lasts 2.0 s, so just past at + 2 it has ended.
  engine.RunUntil([&] { return AudioSettings::dspTime() >= at + 2.01; });
  EXPECT_FALSE(source->isPlaying());
}

// Uses a mixer of its own, whose clock advances by the frames rendered, so the start can be
// checked without frame timing.
TEST(AudioMixer, ScheduledStartIsExactToTheSample) {
  HeadlessEngine engine;
  AudioMixer mixer;
  int channel = mixer.CreateChannel();
  mixer.SetChannel(channel, 1.0f, 1.0f);
  mixer.Play(channel, {Tone("blip", 1.0), 0.01, 0, false, 1});  // frame 480
  // Samples are interleaved by channel: frame 480 has its left sample at index 960 and its right
  // one at 961.
  std::vector<float> out(1000 * AudioMixer::kOutputChannels);
  mixer.Render(out.data(), 1000);
  // The last frame before the start is silent and the next has the full level, with no ramp. The
  // mono clip reaches both channels undiminished.
  EXPECT_EQ(out[479 * 2], 0.0f);
  EXPECT_FLOAT_EQ(out[480 * 2], 0.5f);
  EXPECT_FLOAT_EQ(out[480 * 2 + 1], 0.5f);
  EXPECT_NEAR(mixer.dspTime(), 1000.0 / 48000, 1e-12);
}

TEST(AudioSource, PositionPitchAndLoop) {
  HeadlessEngine engine;
  AudioSource* source = MakeSource();
  source->clip = Tone("loop", 1.0);
  source->SetLoop(true);
  source->SetPitch(2.0f);
  source->Play();
  engine.RunSeconds(0.75f);  // 1.5 s of clip at double speed: wrapped once
  EXPECT_NEAR(source->time(), 0.5, 0.02);
  EXPECT_TRUE(source->isPlaying());
  // While the source plays, setting the time moves the position at once.
  source->SetTime(0.1);
  EXPECT_NEAR(source->time(), 0.1, 1e-3);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  source->SetTime(0.9);  // before Play: where it starts
  source->SetLoop(false);
  source->SetPitch(1.0f);
  source->Play();
  // Only 0.1 s of the clip is left from 0.9, so 0.2 s is enough to finish it. Had Play started
  // from zero, it would still be running.
  engine.RunSeconds(0.2f);
  EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, OneShotsKeepTheSourcePlaying) {
  HeadlessEngine engine;
  AudioSource* source = MakeSource();
  // The source has no clip of its own, so isPlaying depends on the one-shots alone.
  source->PlayOneShot(Tone("menuBlip", 0.3), 0.5f);
  EXPECT_TRUE(source->isPlaying());
  engine.RunSeconds(0.2f);
  source->PlayOneShot(Tone("pickup", 0.1));
  EXPECT_TRUE(source->isPlaying());
  auto voices = source->voices();
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_EQ(voices[0].clipName, "menuBlip");
  EXPECT_FLOAT_EQ(voices[0].volumeScale, 0.5f);
  EXPECT_NEAR(voices[0].position, 0.2, 1.0 / 60 + 1e-3);  // RunSeconds may run one frame more
  EXPECT_EQ(voices[1].clipName, "pickup");
  // At about 0.4 s both are over: each one-shot ends near 0.3 s, the first having started at 0 and
  // the second at 0.2.
  engine.RunSeconds(0.2f);
  EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, MuteVolumeAndLinearRollOff) {
  HeadlessEngine engine;
  GameObject::Create("ears")->AddComponent<AudioListener>();
  AudioSource* source = MakeSource("waterfall");
  source->SetVolume(0.5f);
  EXPECT_FLOAT_EQ(source->EffectiveGain(), 0.5f);
  source->SetMute(true);
  EXPECT_FLOAT_EQ(source->EffectiveGain(), 0.0f);
  source->SetMute(false);

  // Until now the gain was volume and mute alone; full spatial blend brings in the distance to the
  // listener.
  source->SetSpatialBlend(1);
  source->rolloffMode = AudioRolloffMode::Linear;
  source->minDistance = 5;
  source->maxDistance = 20;
  struct Case {
    float distance, gain;
  };
  // Full gain up to minDistance, none from maxDistance on. At 12.5 the factor is (20 - 12.5) / (20
  // - 5) = 0.5, times the volume 0.5 gives 0.25.
  for (Case c : {Case{0, 0.5f}, Case{5, 0.5f}, Case{12.5f, 0.25f}, Case{20, 0}, Case{30, 0}}) {
    source->transform().SetPosition({c.distance, 0, 0});
    EXPECT_NEAR(source->EffectiveGain(), c.gain, 1e-5) << "at distance " << c.distance;
  }
}

TEST(AudioClipLibrary, FindsContentSoundsByName) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  auto content = std::filesystem::temp_directory_path() / ("satchel-audio-" + std::to_string(::getpid()));
  std::filesystem::create_directories(content / "sounds" / "menu");
  {
    // A 0.1 s mono 16-bit WAV at 8 kHz.
    std::ofstream wav(content / "sounds" / "menu" / "menuBlip.wav", std::ios::binary);
    auto u32 = [&](uint32_t v) { wav.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { wav.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t frames = 800;
    // The RIFF size counts everything after its own field: 36 header bytes plus 1600 of data.
    wav.write("RIFF", 4); u32(36 + frames * 2); wav.write("WAVEfmt ", 8);
    // A 16-byte format block: PCM, one channel, 8000 frames a second, 16000 bytes a second, 2
    // bytes a frame, 16 bits a sample.
    u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
    wav.write("data", 4); u32(frames * 2);
    // 16384 of 32768 is the 0.5 that Sample is checked against below.
    for (uint32_t i = 0; i < frames; ++i) u16(16384);
  }
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // engine opens the folder.
  std::ofstream(content / "sounds" / "broken.ogg") << "OggS but not really";
  {
    // The block ends the engine's life before the folder is deleted.
    HeadlessEngine engine(content);
    // The lookup takes the bare file name, without folder or extension.
    AudioClipPtr clip = AudioClipLibrary::current().Get("menuBlip");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "menuBlip");
    EXPECT_NEAR(clip->length(), 0.1, 1e-9);
    EXPECT_NEAR(clip->Sample(10, 0), 0.5f, 1e-3);
    EXPECT_EQ(AudioClipLibrary::current().Get("missing"), nullptr);
    EXPECT_EQ(AudioClipLibrary::current().Names("menu"), std::vector<std::string>{"menuBlip"});
    LogCapture log;
    Debug::SetConsoleEnabled(false);
    EXPECT_EQ(AudioClipLibrary::current().Get("broken"), nullptr);
    Debug::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains("broken"));
  }
  std::filesystem::remove_all(content);
}

}  // namespace
}  // namespace engine
