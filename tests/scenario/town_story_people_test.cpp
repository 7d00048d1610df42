// The story's townspeople in a new slot's town, played through the pointer and the keys: each
// one met is pressed, the meeting read line by line sets its marker, and nothing new is left to
// say; the talks that wait for later markers play once those are reached (Stumpy after the raid,
// angry at the raiders; the master archer's fletching once the hero has held a bow, announced
// and marked; his greeting for a hero he met in the dungeon; Constance, Reza and the Mayor on
// Zizar once he is met; Verorid on each zone as it opens).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object_registry.h"
#include "tests/scenario/town_people_scene.h"
#include "town/overworld_animations_manager.h"

namespace scenario {
namespace {

using Marker = MetaProgressSaveManager::Marker;
using Emotion = Overworld_Animations_Manager::Animation_Type;

class TownStoryPeople : public TownPeople {
 protected:
  [[nodiscard]] static std::string Text(const std::string& key) { return LangaugeManager::main->GetTextByKey(key); }
  /// The hero walks near, a short press walks him up, and the conversation opens.
  void TalkTo(const char* who) {
    Overworld_NPC* someone = Person(who);
    ASSERT_NE(someone, nullptr) << who << " lives in the town";
    ASSERT_TRUE(someone->HasSomethingToSay()) << who << " has something new to say";
    WalkByShortPresses(someone->transform().position(), 4);
    Tap(someone->transform().position() + Vector3{0, -0.4f, 0});
    ASSERT_TRUE(engine.RunUntil([&] { return talk->ShowingConversation(); }, 10)) << "he walks up to " << who;
  }
  /// The lines, read in order; an announcement the conversation waits on is closed.
  void Read(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      ASSERT_TRUE(engine.RunUntil(
          [&] {
            if (AnnouncementClose()) {
              engine.RunSeconds(0.5f);  // read
              if (const GameObject* close = AnnouncementClose()) PressCentreOf(*close);
              engine.RunSeconds(1);
            }
            return talk->ShowingConversation() && Shown() == Text(key);
          },
          5))
          << key;
      NextLine();
    }
    ASSERT_TRUE(engine.RunUntil([&] { return !talk->ShowingConversation() && avatar->IsFreeToMove(); }, 5)) << "the talk ends";
  }
  /// The close button of an announcement on show, if one is.
  [[nodiscard]] static const GameObject* AnnouncementClose() {
    const GameObject* window = GameObject::Find("NewItemWindow(Clone)");
    const engine::Transform* close = window ? window->transform().Find("Box/Close") : nullptr;
    return close && close->gameObject().activeInHierarchy() ? &close->gameObject() : nullptr;
  }
  [[nodiscard]] static bool EmoteShown(Emotion type) {
    for (const auto& bubble : Overworld_Animations_Manager::main->animations) {
      if (bubble.animation_Type == type && bubble.bubble->activeSelf()) return true;
    }
    return false;
  }
  [[nodiscard]] static bool Has(Marker marker) { return MetaProgressSaveManager::main->HasMetaProgressMarker(marker); }
};

struct Meeting {
  const char* who;
  std::vector<std::string> lines;
  Marker marker;
};

class StoryMeetings : public TownStoryPeople, public ::testing::WithParamInterface<Meeting> {};

TEST_P(StoryMeetings, APressOnThemPlaysTheirMeetingWhichSetsItsMarker) {
  const Meeting& meeting = GetParam();
  WaitUntilFree();
  EXPECT_FALSE(Has(meeting.marker));
  TalkTo(meeting.who);
  Read(meeting.lines);
  EXPECT_TRUE(Has(meeting.marker));
  EXPECT_FALSE(Person(meeting.who)->HasSomethingToSay()) << "nothing new once met";
}

INSTANTIATE_TEST_SUITE_P(
    Cast, StoryMeetings,
    ::testing::Values(Meeting{"Stumpy", {"StumpyMeeting_greet", "StumpyMeeting_what", "StumpyMeeting_bye"}, Marker::metStumpy},
                      Meeting{"Fisherman", {"FishermanMeeting_greet", "FishermanMeeting_hero", "FishermanMeeting_bait"}, Marker::metFisherman},
                      Meeting{"Master Archer", {"MasterArcherMeeting_greet", "MasterArcherMeeting_hero", "MasterArcherMeeting_bye"},
                              Marker::metMasterArcher},
                      Meeting{"Mayor", {"MayorMeeting_greet", "MayorMeeting_hero", "MayorMeeting_bye"}, Marker::metMayor},
                      Meeting{"Zizar", {"ZizarMeeting_greet", "ZizarMeeting_hero", "ZizarMeeting_bye"}, Marker::metZizar}),
    [](const ::testing::TestParamInfo<Meeting>& info) {
      std::string name = info.param.who;
      std::erase(name, ' ');
      return name;
    });

TEST_F(TownStoryPeople, StumpyIsAngryAtTheRaidersOnceTheHeroIsBackFromTheDungeon) {
  MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::metStumpy);
  MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::returnedToDungeonAfterRaid);
  WaitUntilFree();
  TalkTo("Stumpy");
  ASSERT_TRUE(engine.RunUntil([&] { return Shown() == Text("StumpyAfterRaid_burnt"); }, 5));
  NextLine();
  EXPECT_TRUE(EmoteShown(Emotion::mad));
  Read({"StumpyAfterRaid_reply"});
  EXPECT_TRUE(Has(Marker::talkedToStumpyAfterRaid));
  EXPECT_FALSE(Person("Stumpy")->HasSomethingToSay());
}

TEST_F(TownStoryPeople, TheMasterArcherTeachesFletchingOnceTheHeroHasHeldABow) {
  MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::metMasterArcher);
  MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::unlockedArchery);
  WaitUntilFree();
  TalkTo("Master Archer");
  ASSERT_TRUE(engine.RunUntil([&] { return Shown() == Text("MasterArcherRecipe_bow"); }, 5));
  NextLine();
  ASSERT_TRUE(engine.RunUntil([] { return GameObject::Find("NewItemWindow(Clone)") != nullptr; }, 3)) << "the arrow is announced";
  EXPECT_FALSE(Has(Marker::gotFletcherRecipeFromMasterArcher)) << "the talk waits on the announcement";
  Read({"MasterArcherRecipe_bye"});
  EXPECT_TRUE(Has(Marker::gotFletcherRecipeFromMasterArcher));
}

TEST_F(TownStoryPeople, TheMasterArcherGreetsAHeroHeMetInTheDungeonAsAnOldAcquaintance) {
  MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::metMasterArcherInDungeon);
  WaitUntilFree();
  TalkTo("Master Archer");
  Read({"MasterArcherMeeting_again", "MasterArcherMeeting_hero", "MasterArcherMeeting_bye"});
  EXPECT_TRUE(Has(Marker::metMasterArcher));
}

/// Someone the town knows, who has a word about Zizar once the hero has met him.
struct AboutZizar {
  const char* who;
  Marker alreadyMet;
  std::string prefix;
  Marker told;
};

class ZizarTalk : public TownStoryPeople, public ::testing::WithParamInterface<AboutZizar> {};

TEST_P(ZizarTalk, OnceZizarIsMetTheyWarnTheHeroAboutHimOnce) {
  const AboutZizar& talk = GetParam();
  MetaProgressSaveManager::main->AddMetaProgressMarker(talk.alreadyMet);
  WaitUntilFree();
  EXPECT_FALSE(Person(talk.who)->HasSomethingToSay()) << "nothing to say before Zizar";
  MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::metZizar);
  engine.RunSeconds(0.5f);
  TalkTo(talk.who);
  Read({talk.prefix + "_zizar", talk.prefix + "_warn"});
  EXPECT_TRUE(Has(talk.told));
  EXPECT_FALSE(Person(talk.who)->HasSomethingToSay());
}

INSTANTIATE_TEST_SUITE_P(
    Town, ZizarTalk,
    ::testing::Values(AboutZizar{"Constance", Marker::metConstance, "ConstanceAboutZizar", Marker::talkedToConstanceAboutZizar},
                      AboutZizar{"Reza", Marker::talkedToRezaAndUnlockedMissionMenu, "RezaAboutZizar", Marker::talkedToRezaAboutZizar},
                      AboutZizar{"Mayor", Marker::metMayor, "MayorAboutZizar", Marker::talkedToMayorAboutZizar}),
    [](const ::testing::TestParamInfo<AboutZizar>& info) { return std::string(info.param.who); });

TEST_F(TownStoryPeople, VeroridTellsOfEachNewlyOpenedZoneInTurnThenThatTheRoadIsQuiet) {
  MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::unlockedDeepCave);
  MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::unlockedBramble);
  WaitUntilFree();
  for (const auto& [line, told] : {std::pair{"Verorid_DeepCave", Marker::talkedToVeroridABoutDeepCave},
                                   std::pair{"Verorid_Bramble", Marker::talkedToVeroridABoutBramble}}) {
    Tap(Person("Verorid")->transform().position() + Vector3{0, -0.4f, 0});
    ASSERT_TRUE(engine.RunUntil([&] { return talk->ShowingConversation(); }, 10));
    Read({line});
    EXPECT_TRUE(Has(told)) << line;
    engine.RunSeconds(1);
  }
  Tap(Person("Verorid")->transform().position() + Vector3{0, -0.4f, 0});
  ASSERT_TRUE(engine.RunUntil([&] { return talk->ShowingConversation(); }, 10));
  Read({"Verorid_idle"});
  EXPECT_FALSE(Has(Marker::talkedToVeroridABoutEnchantedSwamp)) << "a zone not yet open is not told";
}

}  // namespace
}  // namespace scenario
