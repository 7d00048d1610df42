// The achievements: the platform id mapping, the console id table, the bag rules, and each
// store channel's list of achievements in the stored settings.
#include "backpack/item_movement.h"
#include "items/item2.h"
#include "platform/device/device_settings.h"
#include "platform/device/publisher_sdk_device.h"
#include "platform/storage/player_prefs.h"
#include "publisher/login_manager.h"
#include "publisher/vx_sdk_manager.h"
#include "saves/achievements_config.h"
#include "saves/console_wrapper.h"
#include "tests/saves/saves_fixture.h"

namespace saves_test {
namespace {

using Type = Item2::ItemType;

// Adds the store SDK component and a log capture to the saves fixture. Most checks read the log or
// the stored lists, since a raised achievement shows itself there.
class AchievementsTest : public SavesTest {
 public:
  AchievementsTest() {
    achievements = AchievementAbstractor::instance;
    sdk = engine::GameObject::Create("VXSDKManager")->AddComponent<VXSDKManager>();
  }
  ~AchievementsTest() override {
    // The item list and the login's platform data are shared by the whole process, so both are
    // reset here or the next test would start with this one's items and channel.
    Item2::allItems.clear();
    LoginManager::Instance().platInfo = {};
  }

  /// An item named `name` lying in the grid (or not), turned by `angle` degrees.
  Item2* Place(const std::string& name, Item2::ItemTypes types, bool inGrid = true, float angle = 0) {
    // Items carry the suffix of a spawned copy while the templates have bare names, so a rule
    // comparing the two has to see past "(Clone)".
    Item2* item = MakeBagItem(name + "(Clone)", std::move(types), inGrid);
    item->transform().SetEulerAngles({0, 0, angle});
    return item;
  }
  // The shiv and shoe-hat rules compare items with these templates, so a test of those rules must
  // call this first.
  void UseBagTemplates() {
    achievements->shiv = engine::GameObject::Create("Shiv");
    achievements->shoeHat = engine::GameObject::Create("Shoe Hat");
  }
  // A missing key reads as an empty list here. Where the difference matters, a test asks HasKey
  // instead.
  [[nodiscard]] static std::string Stored(const char* key) { return engine::PlayerPrefs::GetString(key, "[]"); }

  AchievementAbstractor* achievements;
  VXSDKManager* sdk;
  engine::LogCapture log;
};

TEST_F(AchievementsTest, GameIdsMapToThePlatformsIds) {
  // Ids already in the platform's form are listed too and must pass through unchanged. The longer
  // quick run id changes in two places, "Run" to "RUN" and the hero's last letter, while
  // "WonAQuickRun" alone stays as it is.
  const std::pair<const char*, const char*> cases[] = {
      {"Glutton", "GLutton"},
      {"GLutton", "GLutton"},
      {"UnlockedVaduzur", "UnLockedVaduzuR"},
      {"UnLockedVaduzuR", "UnLockedVaduzuR"},
      {"Haggler", "HaggLer"},
      {"WonAQuickRun", "WonAQuickRun"},
      {"StatusMaster", "StatusMaster"},
      {"WonAQuickRunAsVaduzur", "WonAQuickRUNAsVaduzuR"},
      {"WonAQuickRunAsVE8", "WonAQuickRunAsVE8"},  // no fragment names it: unchanged
      {"UnlockedBramble", "UnLockedBramble"},
      {"gotpradaslocket", "GotPradasLocket"},
      {"", ""},
  };
  for (const auto& [id, zorvId] : cases) {
    EXPECT_EQ(AchievementAbstractor::GetZorvId(id), zorvId) << id;
    // Ids arrive in both forms, so a second mapping must not alter the first one's result, or one
    // achievement could be listed under two names.
    EXPECT_EQ(AchievementAbstractor::GetZorvId(zorvId), zorvId) << "mapping twice changes nothing: " << zorvId;
  }
  // The same rule over every id the game declares, so an id added later is covered without a new
  // case.
  for (std::string_view id : AchievementAbstractor::Achievements) {
    const std::string once = AchievementAbstractor::GetZorvId(id);
    EXPECT_EQ(AchievementAbstractor::GetZorvId(once), once) << id;
  }
}

TEST_F(AchievementsTest, TheConsoleTableNumbersItsRecordsAndWarnsOfAnUnknownId) {
  // The records are numbered from 1 to 35, as text for one console and as a number for the others.
  const AchievementIds first = AchievementsConfig::GetAchievementIds("GotPradasLocket");
  EXPECT_EQ(first.XboxId, "1");
  EXPECT_EQ(first.PS4Id, 1);
  const AchievementIds last = AchievementsConfig::GetAchievementIds("DefeatedChaos");
  EXPECT_EQ(last.XboxId, "35");
  EXPECT_EQ(last.PS5Id, 35);
  EXPECT_EQ(last.UnlockCount, 0u);
  // The table does not know this spelling. The caller gets a blank record, with empty text and
  // zeros, and a line in the log.
  const AchievementIds unknown = AchievementsConfig::GetAchievementIds("GLutton");
  EXPECT_TRUE(unknown.SteamId.empty());
  EXPECT_EQ(unknown.PS4Id, 0);
  EXPECT_TRUE(log.Contains("GetAchievementIds achievement GLutton not found"));
}

TEST_F(AchievementsTest, TheBagRulesCountWhatLiesInTheGrid) {
  UseBagTemplates();
  struct Case {
    const char* rule;
    std::function<void(AchievementsTest&)> fill;
    const char* raised;  // nothing when empty
  };
  const auto many = [](const char* name, Item2::ItemTypes types, int count) {
    // Captures by copy, because the filler is called later, when the arguments of the outer lambda
    // are gone.
    return [=](AchievementsTest& test) {
      for (int i = 0; i < count; ++i) test.Place(name, types);
    };
  };
  // Counting rules come in pairs on either side of their limit, such as five shivs and four, or
  // seven consumables and six.
  const Case cases[] = {
      {"five shivs", many("Shiv", {Type::Weapon}, 5), "ShivMaster"},
      {"four shivs", many("Shiv", {Type::Weapon}, 4), ""},
      {"seven consumables", many("Bread Loaf", {Type::Consumable}, 7), "GLutton"},
      {"six consumables", many("Bread Loaf", {Type::Consumable}, 6), ""},
      {"five structures", many("Tent", {Type::Structure}, 5), "Builder"},
      {"five mana stones", many("Stone", {Type::ManaStone}, 5), "Mage"},
      {"five arrows", many("Arrow", {Type::Arrow}, 5), "Archer"},
      {"five curses", many("Curse", {Type::Curse}, 5), "CursedRun"},
      {"two gloves and a helmet, clothing and footwear",
       [](AchievementsTest& test) {
         test.Place("Glove", {Type::Glove});
         test.Place("Glove", {Type::Glove});
         test.Place("Cap", {Type::Helmet});
         // One item with two types fills both the footwear and the clothing place, so four items
         // make the full set.
         test.Place("Boots", {Type::Footwear, Type::Clothing});
       },
       "FullyArmored"},
      {"one glove",
       [](AchievementsTest& test) {
         // Everything else matches the case before; the missing second glove alone keeps the rule
         // from firing.
         test.Place("Glove", {Type::Glove});
         test.Place("Cap", {Type::Helmet});
         test.Place("Boots", {Type::Footwear, Type::Clothing});
       },
       ""},
      {"shoe-hats at 0 and 180 degrees",
       [](AchievementsTest& test) {
         test.Place("Shoe Hat", {Type::Helmet}, true, 0);
         test.Place("Shoe Hat", {Type::Helmet}, true, 180);
       },
       "Multipurpose"},
      {"shoe-hats at 90 and 180 degrees",
       [](AchievementsTest& test) {
         // One hat still lies at 180 degrees, but 90 does not stand in for the 0 of the case
         // before.
         test.Place("Shoe Hat", {Type::Helmet}, true, 90);
         test.Place("Shoe Hat", {Type::Helmet}, true, 180);
       },
       ""},
      {"five shivs, one out of the grid and one destroyed",
       [](AchievementsTest& test) {
         // Five shivs are made, but just three count: one lies outside the grid and one is marked
         // as destroyed.
         for (int i = 0; i < 3; ++i) test.Place("Shiv", {Type::Weapon});
         test.Place("Shiv", {Type::Weapon}, false);
         test.Place("Shiv", {Type::Weapon})->destroyed = true;
       },
       ""},
  };
  for (const Case& test : cases) {
    // Walks over a copy of the list, since destroying an item can change the list during the loop.
    for (Item2* item : std::vector<Item2*>(Item2::allItems)) engine::DestroyImmediate(&item->gameObject());
    Item2::allItems.clear();
    test.fill(*this);
    // A fresh capture for each case, so that reports of earlier cases are not counted.
    engine::LogCapture raised;
    achievements->ConsiderBagAchievements();
    // An empty name expects no report at all. Otherwise exactly one is allowed, so a bag that also
    // set off a second rule would fail.
    EXPECT_EQ(raised.Count("Achievement considered"), *test.raised ? 1 : 0) << test.rule;
    if (*test.raised) {
      EXPECT_TRUE(raised.Contains(std::string("Achievement considered: ") + test.raised)) << test.rule;
    }
  }
}

TEST_F(AchievementsTest, NothingIsRaisedWhileAchievementsAreDisabled) {
  UseBagTemplates();
  // Enough shivs to raise ShivMaster, so the silence can come only from the switch below.
  for (int i = 0; i < 5; ++i) Place("Shiv", {Type::Weapon});
  achievements->achievementsEnabled = false;
  achievements->ConsiderBagAchievements();
  achievements->ConsiderAchievement("Popular");
  EXPECT_FALSE(log.Contains("Achievement considered"));
}

TEST_F(AchievementsTest, TheCommunityPlatformListsAnIdOnce) {
  LoginManager::Instance().platInfo.vxpid = "1314";
  achievements->ConsiderAchievement("Glutton");
  // The second spelling of the id before it. Both map to "GLutton", so three reports leave two
  // entries.
  achievements->ConsiderAchievement("GLutton");
  achievements->ConsiderAchievement("Popular");
  EXPECT_EQ(Stored("ZorvAch1"), R"(["GLutton","Popular"])");
  EXPECT_EQ(sdk->backupList, (std::vector<std::string>{"GLutton", "Popular"}));
  EXPECT_EQ(sdk->achTimer, 30);
  // The other channel's list has its own key and stays untouched.
  EXPECT_EQ(Stored("NodAch1"), "[]");
  EXPECT_EQ(log.Count("not reported"), 0) << "no store upload on the community platform";
}

TEST_F(AchievementsTest, TheStoreUploadsEveryReportButListsTheIdOnce) {
  LoginManager::Instance().platInfo.vxpid = "1372";
  // The channel is kept both in the login data and in the device settings, so the test sets the
  // two to the same value.
  engine::Device::Settings().channel = "1372";
  achievements->ConsiderAchievement("ShivMaster");
  // Emptied between the two reports, so that a second hand-over would be visible.
  sdk->backupList.reset();
  achievements->ConsiderAchievement("ShivMaster");
  EXPECT_EQ(Stored("NodAch1"), R"(["ShivMaster"])");
  EXPECT_FALSE(sdk->backupList) << "an id already listed is not handed over again";
  const auto& device = engine::Engine::current().Service<engine::PublisherSdkDevice>();
  // Two reports give two uploads but one list entry: being listed stops the hand-over, not the
  // upload.
  EXPECT_EQ(device.Calls("nodnod_incrementAchievement").size(), 2u) << "each report starts an upload";
  EXPECT_EQ(Stored("ZorvAch1"), "[]");
}

TEST_F(AchievementsTest, OtherChannelsKeepNothing) {
  // The last value begins with the community platform's "1314", so the channel has to be compared
  // whole and not by its beginning.
  for (const char* channel : {"", "1", "13140"}) {
    LoginManager::Instance().platInfo.vxpid = channel;
    achievements->ConsiderAchievement("Popular");
  }
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("ZorvAch1"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("NodAch1"));
  EXPECT_FALSE(sdk->backupList);
}

TEST_F(AchievementsTest, ADamagedListStartsAgain) {
  LoginManager::Instance().platInfo.vxpid = "1314";
  engine::PlayerPrefs::SetString("ZorvAch1", "{not a list");
  achievements->ConsiderAchievement("Popular");
  // The unreadable text is replaced by a new list that holds just the id now reported; the log
  // names the key that was lost.
  EXPECT_EQ(Stored("ZorvAch1"), R"(["Popular"])");
  EXPECT_TRUE(log.Contains("The achievements stored under ZorvAch1 do not read"));
}

TEST_F(AchievementsTest, ItIsMadeOnFirstUseWhereNoSceneCarriesIt) {
  // The fixture's pointer is dead from here on, so the rest of the test goes through the static
  // instance.
  engine::DestroyImmediate(achievements);
  ASSERT_EQ(AchievementAbstractor::instance, nullptr);
  LoginManager::Instance().platInfo.vxpid = "1314";
  // Recording the unlock raises the achievement, and that is the first use which makes the
  // instance. The channel is set beforehand so that the id gets listed.
  meta->AddMetaProgressMarker(MetaProgressSaveManager::Marker::unlockedVuzi);
  ASSERT_NE(AchievementAbstractor::instance, nullptr);
  EXPECT_EQ(Stored("ZorvAch1"), R"(["UnLockedVuzi"])");
  EXPECT_FALSE(ConsoleWrapper::Instance().SaveInProgress()) << "nothing is ever queued in this edition";
}

}  // namespace
}  // namespace saves_test
