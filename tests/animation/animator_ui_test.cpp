// Animators on the UI: a full-screen fade through a canvas group, drawn frame by frame, and a
// window's "Out" state that fades its title, switches off its image and hides its box.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "tests/support/kept_picture.h"
#include "tests/ui/ui_fixture.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeRect;

// Builds a controller with one layer, an "Idle" default state without a clip, and one state per
// map entry that shares its name with its clip. There are no transitions or parameters, so nothing
// but a test's own Play call asks for another state.
AnimatorControllerPtr Controller(const std::map<std::string, const char*>& clipsByState) {
  nlohmann::json states = nlohmann::json::array({{{"name", "Idle"}, {"clip", ""}}});
  std::map<std::string, AnimationClipPtr> clips;
  for (const auto& [state, clip] : clipsByState) {
    states.push_back({{"name", state}, {"clip", state}});
    clips[state] = AnimationClip::FromJson(nlohmann::json::parse(clip), state, nullptr);
  }
  const nlohmann::json controller = {
      {"parameters", nlohmann::json::array()},
      {"layers", {{{"defaultState", "Idle"}, {"states", states}, {"transitions", nlohmann::json::array()}}}}};
  // The lookup captures the local map by reference, so it is valid only during this call. Its
  // operator[] yields a null clip for a name that was not given.
  return AnimatorController::FromJson(controller, "Test", [&](const std::string& name) { return clips[name]; });
}

const char* kFadeOut = R"({ "length": 0.5, "tracks": [
  {"path": "Curtain", "property": "active", "keys": [ {"t": 0, "v": 1} ]},
  {"path": "Curtain", "property": "canvasGroupAlpha", "keys": [ {"t": 0, "v": 0}, {"t": 0.5, "v": 1} ]} ] })";
// The "active" track is a flag, so it stays on between its keys. The curtain remains visible for
// the whole fade and goes off only at 0.5 s.
const char* kFadeIn = R"({ "length": 0.5, "tracks": [
  {"path": "Curtain", "property": "canvasGroupAlpha", "keys": [ {"t": 0, "v": 1}, {"t": 0.5, "v": 0} ]},
  {"path": "Curtain", "property": "active", "keys": [ {"t": 0, "v": 1}, {"t": 0.5, "v": 0} ]} ] })";

TEST(AnimatorOnTheUi, AFadePlaysThroughItsCanvasGroupAndHidesTheCurtainAfterwards) {
  HeadlessEngine engine;
  Canvas* canvas = MakeCanvas("Fade", 0);
  MakeRect("Backdrop", canvas->transform(), {0, 0}, {1280, 720})->AddComponent<Image>()->color = Color::white();
  // Made after the backdrop under the same parent, so it is drawn over it.
  GameObject* curtain = MakeRect("Curtain", canvas->transform(), {0, 0}, {1280, 720});
  curtain->AddComponent<Image>()->color = Color::black();
  curtain->AddComponent<CanvasGroup>()->alpha = 0;
  curtain->SetActive(false);
  // The animator sits on the canvas, not on the curtain it switches on and off. The clips'
  // "Curtain" paths start from here, and the animator's own object stays active while the curtain
  // is hidden.
  auto* animator = canvas->gameObject().AddComponent<Animator>();
  animator->SetController(Controller({{"FadeOut", kFadeOut}, {"FadeIn", kFadeIn}}));

  auto centre = [] { return RenderSystem::current().CaptureFrame()->GetPixel32(640, 360); };
  engine.RunFrames(1);
  EXPECT_EQ(centre(), Color32::From(Color::white()));

  animator->Play("FadeOut");
  engine.RunSeconds(0.25f);
  EXPECT_TRUE(curtain->activeSelf());
  TexturePtr halfway = RenderSystem::current().CaptureFrame();
  // Half-opaque black over white gives about 128. The margin of 12 covers a frame of overshoot: at
  // 60 frames a second, one frame moves the alpha by 1/30, about 8.5 levels.
  EXPECT_NEAR(halfway->GetPixel32(640, 360).r, 128, 12) << "half way to black";
  KeepPicture(*halfway, "fade.png");

  // 0.25 + 0.3 s passes the clip's 0.5 s end, and the last alpha must hold.
  engine.RunSeconds(0.3f);
  EXPECT_EQ(centre(), Color32::From(Color::black()));

  animator->Play("FadeIn");
  engine.RunSeconds(0.25f);
  EXPECT_NEAR(centre().r, 128, 12);
  engine.RunSeconds(0.3f);
  EXPECT_FALSE(curtain->activeSelf()) << "the clip's end hides the curtain";
  EXPECT_EQ(centre(), Color32::From(Color::white()));
}

// Red stays at 1 while the other channels fall, so the final title colour differs from plain
// transparent black. The image's flag changes at 0.2 s, before the box itself goes at 0.3 s.
const char* kOut = R"({ "length": 0.3, "tracks": [
  {"path": "Box/Title", "property": "graphicColor", "keys": [ {"t": 0, "v": [1, 1, 1, 1]}, {"t": 0.3, "v": [1, 0, 0, 0]} ]},
  {"path": "Box", "property": "graphicAlpha", "keys": [ {"t": 0, "v": 1}, {"t": 0.3, "v": 0.4} ]},
  {"path": "Box", "property": "enabled", "component": "Image", "keys": [ {"t": 0, "v": 1}, {"t": 0.2, "v": 0} ]},
  {"path": "Box", "property": "active", "keys": [ {"t": 0, "v": 1}, {"t": 0.3, "v": 0} ]} ] })";

TEST(AnimatorOnTheUi, AWindowsOutStateFadesItsTitleSwitchesItsImageOffAndHidesItsBox) {
  HeadlessEngine engine;
  Canvas* canvas = MakeCanvas("Window", 0);
  GameObject* box = MakeRect("Box", canvas->transform(), {0, 0}, {400, 300});
  auto* image = box->AddComponent<Image>();
  auto* title = MakeRect("Title", box->transform(), {0, 100}, {300, 60})->AddComponent<TextLabel>();
  title->SetText("Options");
  auto* animator = canvas->gameObject().AddComponent<Animator>();
  animator->SetController(Controller({{"Out", kOut}}));

  engine.RunFrames(1);
  // No frame runs from here: the clip is moved by hand, so its times are exact.
  animator->Play("Out");
  // A third of the 0.3 s clip: green and alpha are 1 - 1/3 = 2/3, and the box's alpha is 1 - 0.6/3
  // = 0.8.
  animator->Advance(0.1f);
  EXPECT_NEAR(title->color.g, 2.0f / 3, 1e-4f);
  EXPECT_NEAR(title->color.a, 2.0f / 3, 1e-4f);
  EXPECT_NEAR(image->color.a, 0.8f, 1e-4f);
  EXPECT_TRUE(image->enabled());
  // Now at 0.22 s, between the image's key at 0.2 and the box's at 0.3.
  animator->Advance(0.12f);
  EXPECT_FALSE(image->enabled()) << "a flag holds its key's value until the next key";
  EXPECT_TRUE(box->activeSelf());
  // At 0.32 s the clip is over, so each track rests on its last key, without running past it.
  animator->Advance(0.1f);
  EXPECT_FALSE(box->activeSelf());
  EXPECT_EQ(title->color, Color(1, 0, 0, 0));
}

TEST(AnimatorOnTheUi, AnEnabledTrackMustNameItsComponent) {
  HeadlessEngine engine;
  LogCapture log;
  Debug::SetConsoleEnabled(false);
  // Only the faulty track is dropped; the clip itself is still returned. The console is silenced
  // around the parse because the message is expected, and the capture still receives it.
  const AnimationClipPtr clip = AnimationClip::FromJson(
      nlohmann::json::parse(R"({ "tracks": [ {"property": "enabled", "keys": [ {"t": 0, "v": 0} ]} ] })"), "Broken", nullptr);
  Debug::SetConsoleEnabled(true);
  EXPECT_TRUE(clip->tracks.empty());
  EXPECT_TRUE(log.Contains("Animation clip Broken: an \"enabled\" track names no component"));
}

}  // namespace
}  // namespace engine
