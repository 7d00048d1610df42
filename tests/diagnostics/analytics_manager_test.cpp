// The run's facts under their keys, and the flat record a flush assembles (and sends nowhere).
#include "presentation/analytics_manager.h"

#include <gtest/gtest.h>

#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "presentation/analytics_menu_manager.h"
#include "platform/core/log.h"
#include "platform/testing/headless_engine.h"

namespace {

// Builds a fresh engine and one manager for each test, feeds facts in through AddItem, then reads
// them back from parameterObject or from the map that FlushGameData returns. The engine is
// declared before the manager because members are built in that order and the manager's game
// object needs a running engine. The consent test leaves the manager aside and follows a button's
// choice into the shared Singleton and across a scene load.
class Analytics : public ::testing::Test {
 protected:
  engine::HeadlessEngine engine;
  AnalyticsManager& analytics = *engine::GameObject::Create("GameManager")->AddComponent<AnalyticsManager>();
};

TEST_F(Analytics, KeysFillTheirFieldsAndOthersAreIgnored) {
  analytics.AddItem("itemsRejected", "Rusty Cleaver");
  analytics.AddItem("zoneName", "deepCave");
  analytics.AddItem("unknownKey", "x");
  // A key need not match its field: itemsRejected fills itemsLeftBehind, and zoneName fills
  // finalZoneName.
  EXPECT_EQ(analytics.parameterObject.itemsLeftBehind, std::vector<std::string>{"Rusty Cleaver"});
  EXPECT_EQ(analytics.parameterObject.finalZoneName, "deepCave");
  analytics.analyticsActive = false;
  analytics.AddItem("itemsSold", "Oak Buckler");
  EXPECT_TRUE(analytics.parameterObject.itemsSold.empty());
}

TEST_F(Analytics, AFlushJoinsEachListWithCommas) {
  engine::LogCapture log;
  // at() throws on an absent key, so a list with nothing in it must still have its entry in the
  // record, as an empty text.
  EXPECT_EQ(analytics.FlushGameData().at("itemsSold"), "");
  analytics.AddItem("itemsSold", "a");
  analytics.AddItem("itemsSold", "b");
  analytics.AddItem("character", "Dadod");
  const std::map<std::string, std::string> record = analytics.FlushGameData();
  EXPECT_EQ(record.at("itemsSold"), "a,b");
  EXPECT_EQ(record.at("Character"), "Dadod");
  EXPECT_EQ(record.size(), 14u);
  // Both flushes so far are counted, the one with nothing sold included.
  EXPECT_EQ(log.Count("Data Sent!"), 2);
  analytics.RefreshList();
  EXPECT_EQ(analytics.FlushGameData().at("itemsSold"), "");
}

TEST_F(Analytics, TheConsentScreensButtonsKeepTheChoiceAndMoveOnToEarlyAccess) {
  // An empty builder is enough, as the test only needs this scene to become the active one.
  engine::SceneManager::RegisterScene(AnalyticsMenuManager::kNextScene, [] {});
  auto* global = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  auto* consent = engine::GameObject::Create("Consent")->AddComponent<AnalyticsMenuManager>();
  consent->EnableAnalytics();
  EXPECT_TRUE(global->analyticsActive);
  engine.RunFrames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Early Access");
  engine::GameObject::Create("Consent")->AddComponent<AnalyticsMenuManager>()->DontEnableAnalytics();
  EXPECT_FALSE(global->analyticsActive) << "the global state lasts across the load";
}

}  // namespace
