// The town's structures and counters as the player sees them, through the pointer: a structure
// under the resting cursor shows its card, and in build mode outlines its reach and lights up the
// neighbours its bonus helps; the counters count down as a house is paid for and up as one is
// pulled down, a tenth of the way a frame on a big refund; the next run's gains show in build mode;
// the town song's layers follow the population.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "presentation/layered_song.h"
#include "presentation/sound_manager.h"
#include "presentation/tiler.h"
#include "tests/scenario/overworld_fixture.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_resource_manager.h"

namespace scenario {
namespace {

using engine::Vector3;
using State = Overworld_Manager::State;

class TownStructureCards : public OverworldFixture {
 protected:
  TownStructureCards()
      : house(*Place("House", {-7.5f, 5.5f, 0}).GetComponent<Overworld_Structure>()),
        tower(*Place("Watchtower", {-5.5f, 5.5f, 0}).GetComponent<Overworld_Structure>()),
        farm(*Place("Farm", {-4, 4, 0}).GetComponent<Overworld_Structure>()) {}

  /// A tap that leaves the cursor on open grass beside the view's lower left, under no card.
  void TapAway() { TapAt(engine::Camera::main()->transform().position() + Vector3{-6, -3, 10}); }
  [[nodiscard]] static engine::Color TintOf(const Overworld_Structure& structure) {
    return structure.gameObject().GetComponentInChildren<engine::SpriteRenderer>()->color;
  }
  [[nodiscard]] static size_t OutlineSquares(const Overworld_Structure& structure) {
    return structure.gameObject().GetComponentsInChildren<Tiler>().size();
  }
  [[nodiscard]] static bool CardShown() { return Overworld_CardManager::main->currentCard; }

  Overworld_Structure& house;
  Overworld_Structure& tower;
  Overworld_Structure& farm;
};

TEST_F(TownStructureCards, ACardShowsAQuarterSecondAfterTheCursorComesToRestOnAStructure) {
  TapAt(tower.transform().position());
  EXPECT_FALSE(tower.isShowingCard) << "not at once";
  engine.RunSeconds(0.4f);
  EXPECT_TRUE(tower.isShowingCard);
  EXPECT_TRUE(CardShown());
  EXPECT_EQ(OutlineSquares(tower), 0u) << "no reach outline while walking";
  TapAway();
  engine.RunSeconds(0.3f);
  EXPECT_FALSE(tower.isShowingCard) << "leaving it hides the card";
  EXPECT_FALSE(CardShown());
}

TEST_F(TownStructureCards, InBuildModeTheCardOutlinesTheReachAndLightsUpTheHousesTheBonusHelps) {
  OpenBuildMode();
  TapAt(tower.transform().position());
  engine.RunSeconds(0.4f);
  ASSERT_TRUE(tower.isShowingCard);
  EXPECT_GT(OutlineSquares(tower), 9u) << "the tower's cell and three around it";
  EXPECT_EQ(TintOf(house), (engine::Color{0, 1, 0, 1})) << "a home: the watchtower guards it";
  EXPECT_EQ(TintOf(farm), engine::Color::white()) << "a farm is not what the bonus looks for";
  TapAway();
  engine.RunSeconds(0.3f);
  EXPECT_FALSE(tower.isShowingCard);
  EXPECT_EQ(OutlineSquares(tower), 0u);
  EXPECT_EQ(TintOf(house), engine::Color::white());
}

// ---- counters ----

class TownCounters : public OverworldFixture {
 protected:
  /// Presses the pointer there and lets go two frames later, collecting the number the counter
  /// shows before and every new one on the frames after, until it has stood still for a while.
  std::vector<int> CountedAfterAPress(Vector3 world, const engine::TextLabel& counter) {
    std::vector<int> shown{std::stoi(counter.text())};
    input.PressPointer(Screen(world));
    for (int frame = 0, still = 0; frame < 300 && still < 20; ++frame) {
      if (frame == 2) input.ReleasePointer();
      engine.RunFrames(1);
      const int now = std::stoi(counter.text());
      still = shown.back() == now ? still + 1 : 0;
      if (shown.back() != now) shown.push_back(now);
    }
    return shown;
  }
  std::vector<int> CountedAfterAPress(const engine::GameObject& button, const engine::TextLabel& counter) {
    const auto corners = button.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return CountedAfterAPress((corners[0] + corners[2]) * 0.5f, counter);
  }
  [[nodiscard]] static std::vector<int> Run(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1) numbers.push_back(n);
    return numbers;
  }
  [[nodiscard]] static const engine::TextLabel& Material() { return *Overworld_ResourceManager::main->buildingMaterialCounterText; }
  [[nodiscard]] static const engine::TextLabel& Food() { return *Overworld_ResourceManager::main->foodCounterText; }
};

TEST_F(TownCounters, APaidHouseCountsDownOneAFrameAndItsDemolitionCountsBackUp) {
  OpenBuildMode();
  PressButton(ButtonFor("HOUSE")->gameObject());
  engine.RunSeconds(0.4f);
  const std::vector<int> material = CountedAfterAPress(*town->btnPlacement, Material());
  EXPECT_EQ(material, Run(60, 50)) << "10 paid, one a frame";
  EXPECT_EQ(std::stoi(Food().text()), 35);
  Overworld_Structure* built = Overworld_Structure::StructuresOfType("HOUSE").front();
  PressButton(*Named("Demolish"));
  engine.RunSeconds(0.3f);
  TapAt(built->transform().position());
  engine.RunSeconds(0.3f);
  EXPECT_EQ(CountedAfterAPress(built->transform().position(), Food()), Run(35, 40)) << "the refund counts up";
}

TEST_F(TownCounters, ABigRefundCountsUpATenthOfWhatRemainsAFrameThenOneAFrame) {
  for (float x : {-18.5f, -14.5f, -10.5f}) Place("House", {x, -20.5f, 0});
  OpenDemolishMode();
  LookAt({-14.5f, -20.5f, 0});
  TapAt({-14.5f, -20.5f, 0});
  engine.RunSeconds(0.3f);
  std::vector<int> expected{60, 64, 68, 71, 74, 77, 79, 81, 83, 85, 87};
  for (int n : Run(88, 105)) expected.push_back(n);
  EXPECT_EQ(CountedAfterAPress({-14.5f, -20.5f, 0}, Material()), expected) << "45 back, the third copy's price";
}

TEST_F(TownCounters, TheGainCountersShowOnlyInBuildModeAndOnlyForAYield) {
  Place("Town Hall", {-14.5f, -20.5f, 0});  // 3 treasure a run, nothing else
  const Overworld_ResourceManager& counters = *Overworld_ResourceManager::main;
  auto shown = [&] {
    return std::vector<bool>{counters.foodToGainCounter->activeSelf(), counters.buildingMaterialToGainCounter->activeSelf(),
                             counters.treasureToGainCounter->activeSelf()};
  };
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "walking";
  OpenBuildMode();
  engine.RunSeconds(0.3f);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(counters.treasureToGainCounterText->text(), "+3");
  PressButton(*Named("Done"));
  engine.RunSeconds(0.3f);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(TownCounters, TheTownSongsLayersFollowThePopulation) {
  auto* song = SoundManager::main->gameObject().GetComponentInChildren<LayeredSong>(true);
  ASSERT_NE(song, nullptr) << "the town music is a layered song";
  const int before = Held(ResourceType::Population);
  BuildHouse();
  ASSERT_TRUE(engine.RunUntil([&] { return Held(ResourceType::Population) == before + 4; }, 2)) << "a house brings 4";
  EXPECT_FLOAT_EQ(song->progress, float(before + 4));
}

}  // namespace
}  // namespace scenario
