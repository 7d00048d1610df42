// The rating prompt of the town, played through the pointer: it comes once an account has set
// out on more than three story runs, a hover lights the stars up to the one under the pointer,
// a low rating just closes it and five stars open the channel's review page.
#include <gtest/gtest.h>

#include <string>

#include "platform/device/device_settings.h"
#include "platform/device/publisher_sdk_device.h"
#include "platform/json/json.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "presentation/star_level_panel.h"
#include "publisher/sdk_runtime_data.h"
#include "tests/scenario/overworld_fixture.h"
#include "town/overworld_save_manager.h"

namespace scenario {
namespace {

class RatingPrompt : public OverworldFixture {
 protected:
  RatingPrompt() {
    SDKRuntimeData::id = "4471";
    engine::PlayerPrefs::SetInt("4471GoAdventuringCount", 4);
    meta->AddMetaProgressMarker(Marker::talkedToRezaAndUnlockedMissionMenu);
    EXPECT_TRUE(meta->SaveAll());
    SaveTheTown();
  }
  ~RatingPrompt() override { SDKRuntimeData::id.clear(); }

  /// The town kept as setting out on a run keeps it (the run's setting out is played elsewhere).
  void SaveTheTown() {
    Overworld_SaveManager::main->SaveCommand(false);
    engine.RunSeconds(1);
  }
  /// The town loaded again from its save, as on coming back from a run.
  void ComeBackToTown() {
    engine::SceneManager::LoadScene(app::kOverworldScene);
    engine.RunFrames(2);
    engine.RunSeconds(1);
    town = Overworld_Manager::main;
  }
  [[nodiscard]] engine::GameObject& Panel() const { return *town->starLevelPanel; }
  /// The n-th star from the left, from 1.
  [[nodiscard]] engine::GameObject& Star(int n) const {
    return Panel().transform().Find("Box/Stars/Star " + std::to_string(n))->gameObject();
  }
  [[nodiscard]] int Lit() const {
    const auto* panel = Panel().GetComponent<StarLevelPanel>();
    int lit = 0;
    for (int n = 1; n <= 5; ++n) lit += Star(n).GetComponent<engine::Image>()->sprite == panel->star_Light ? 1 : 0;
    return lit;
  }
  [[nodiscard]] static engine::PublisherSdkDevice& Sdk() { return engine::Engine::current().Service<engine::PublisherSdkDevice>(); }
  [[nodiscard]] static size_t ReviewCalls() {
    return Sdk().Calls(StarLevelPanel::kCommunityReview).size() + Sdk().Calls(StarLevelPanel::kStoreReview).size();
  }
};

TEST_F(RatingPrompt, ComesOnceAndAHoverLightsTheStarsUpToThePointerAndALowRatingClosesIt) {
  ComeBackToTown();
  ASSERT_TRUE(town->starLevelPanel);
  ASSERT_TRUE(Panel().activeInHierarchy());
  EXPECT_EQ(Lit(), 0);
  input.MovePointer(ScreenCentreOf(Star(3)));
  engine.RunFrames(2);
  EXPECT_EQ(Lit(), 3);
  EXPECT_TRUE(Star(3).GetComponent<engine::Image>()->sprite == Panel().GetComponent<StarLevelPanel>()->star_Light);
  EXPECT_FALSE(Star(4).GetComponent<engine::Image>()->sprite == Panel().GetComponent<StarLevelPanel>()->star_Light);

  PressButton(Star(4));
  EXPECT_FALSE(Panel().activeSelf());
  EXPECT_EQ(ReviewCalls(), 0u);

  ComeBackToTown();
  EXPECT_FALSE(Panel().activeSelf()) << "offered once per account";
}

TEST_F(RatingPrompt, FiveStarsOpenTheChannelsReviewPageAndItsAnswerClosesThePrompt) {
  struct Case {
    std::string engine::DeviceSettings::*channel;
    const char* review;
    const char* biz;
  };
  for (const Case& c : {Case{&engine::DeviceSettings::communityChannel, StarLevelPanel::kCommunityReview, "1"},
                        Case{&engine::DeviceSettings::storeChannel, StarLevelPanel::kStoreReview, nullptr}}) {
    SCOPED_TRACE(c.review);
    engine::PlayerPrefs::SetInt("4471Unlock", 0);
    engine::Device::Settings().channel = engine::Device::Settings().*c.channel;
    ComeBackToTown();
    ASSERT_TRUE(Panel().activeSelf());
    const size_t before = ReviewCalls();
    PressButton(Star(5));
    engine.RunFrames(3);
    EXPECT_EQ(ReviewCalls(), before + 1);
    const auto calls = Sdk().Calls(c.review);
    ASSERT_EQ(calls.size(), 1u);
    if (c.biz) {
      EXPECT_EQ(engine::OrderedJson::parse(calls.front().param).value("biz", ""), c.biz);
    }
    EXPECT_FALSE(Panel().activeSelf());
  }
}

TEST_F(RatingPrompt, WithoutEitherReviewCallFiveStarsLeaveThePromptOpen) {
  Sdk().supportOverrides[StarLevelPanel::kCommunityReview] = false;
  Sdk().supportOverrides[StarLevelPanel::kStoreReview] = false;
  ComeBackToTown();
  PressButton(Star(5));
  engine.RunFrames(3);
  EXPECT_TRUE(Panel().activeSelf());
  EXPECT_EQ(ReviewCalls(), 0u);
  EXPECT_EQ(Lit(), 5);
}

}  // namespace
}  // namespace scenario
