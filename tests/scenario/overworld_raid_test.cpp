// The raid, the tutorial hints and the emotion bubbles in the scene "Overworld": a town entered
// once the story has reached the raid loses its townspeople to raiders scattered over its two
// raid areas under a red sky; an ordinary town has none of it. A hint the story shows goes as
// the player does what it asks (builds, or opens demolish mode), and an emotion shows its one
// bubble over the speaker.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object_registry.h"
#include "tests/scenario/overworld_fixture.h"
#include "town/overworld_animations_manager.h"
#include "town/overworld_tutorials.h"
#include "town/raid_manager.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_npc.h"

namespace scenario {
namespace {

using Emotion = Overworld_Animations_Manager::Animation_Type;

class OverworldRaid : public OverworldFixture {
 protected:
  /// The town entered again, as from the dungeon.
  void EnterTown() {
    ASSERT_TRUE(meta->SaveAll());
    engine::SceneManager::LoadScene(app::kOverworldScene);
    engine.RunFrames(3);
    meta = MetaProgressSaveManager::main;
    town = Overworld_Manager::main;
  }
  [[nodiscard]] static int Named(const engine::Transform& parent, const std::string& name) {
    int found = 0;
    for (engine::Transform* child : parent.children()) found += child->gameObject().name == name;
    return found;
  }
};

TEST_F(OverworldRaid, ARaidedTownLosesItsTownspeopleToRaidersOverTheTwoAreas) {
  meta->AddMetaProgressMarker(Marker::readyForRaid);
  EnterTown();
  RaidManager* raid = town->raidManager.get();
  ASSERT_NE(raid, nullptr);
  EXPECT_TRUE(raid->enabled());
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::townRaided));
  EXPECT_TRUE(raid->redArea->activeSelf());
  ASSERT_TRUE(raid->npcRaidParent->gameObject().activeSelf());
  const engine::Transform& people = *raid->npcsParent;
  int townspeopleShown = 0, onceObjects = 0;
  for (const char* once : {"Raid Banner", "Raid Tent", "Raid Totem"}) {
    const int placed = Named(people, std::string(once) + "(Clone)");
    EXPECT_LE(placed, 1) << once << " is placed once at most";
    onceObjects += placed;
  }
  for (engine::Transform* child : people.children()) townspeopleShown += child->gameObject().activeSelf();
  EXPECT_EQ(townspeopleShown, onceObjects) << "the townspeople are gone; the raid's own objects stand among them";
  const int raiders = raid->npcRaidParent->childCount();
  EXPECT_EQ(onceObjects, 3) << "the first three free points take the three once-objects";
  EXPECT_GE(raiders, 1);
  EXPECT_LE(onceObjects + raiders, RaidManager::kMostObjects);
  const engine::Vector3 lowLeft{-22, 6, 0}, topRight{-6, 20, 0};
  const engine::Vector3 lowLeft2{8, -20, 0}, topRight2{20, -6, 0};
  for (engine::Transform* raider : raid->npcRaidParent->children()) {
    const engine::Vector3 at = raider->position();
    const bool first = at.x >= lowLeft.x && at.x <= topRight.x && at.y >= lowLeft.y && at.y <= topRight.y;
    const bool second = at.x >= lowLeft2.x && at.x <= topRight2.x && at.y >= lowLeft2.y && at.y <= topRight2.y;
    EXPECT_TRUE(first || second) << raider->gameObject().name << " at " << at.x << ", " << at.y;
  }
}

TEST_F(OverworldRaid, AnOrdinaryTownHasNoRaid) {
  RaidManager* raid = town->raidManager.get();
  ASSERT_NE(raid, nullptr);
  EXPECT_FALSE(raid->enabled());
  EXPECT_FALSE(raid->redArea->activeSelf());
  EXPECT_EQ(raid->npcRaidParent->childCount(), 0);
}

TEST_F(OverworldRaid, TheBuildHintGoesOnceTheTownBuildsAndTheDemolishTipInDemolishMode) {
  auto* hints = engine::FindObjectOfType<OverworldTutorials>();
  ASSERT_NE(hints, nullptr);
  // What the story's conversations call: the buildable buildings pulse with their hint, and the
  // build-mode button's tip on demolishing.
  hints->ShowBuildStoreTutorial(true);
  EXPECT_TRUE(hints->buildStoreTutorial->activeSelf());
  BuildHouse();
  EXPECT_FALSE(hints->buildStoreTutorial->activeSelf()) << "building anything takes the hint away";

  hints->OpenTip();
  EXPECT_TRUE(hints->destroyStoreTip->activeSelf());
  PressButton(*OverworldFixture::Named("Build"));
  engine.RunSeconds(0.3f);
  PressButton(*OverworldFixture::Named("Demolish"));
  engine.RunSeconds(0.3f);
  ASSERT_TRUE(town->IsState(Overworld_Manager::State::DESTROYING));
  EXPECT_FALSE(hints->destroyStoreTip->activeSelf());
}

TEST_F(OverworldRaid, AnEmotionShowsItsOneBubbleOverTheSpeaker) {
  Overworld_Animations_Manager* emotes = Overworld_Animations_Manager::main;
  ASSERT_NE(emotes, nullptr);
  ASSERT_EQ(emotes->animations.size(), 4u);
  ASSERT_FALSE(Overworld_NPC::npcs.empty());
  Overworld_NPC& speaker = *Overworld_NPC::npcs.front();
  Overworld_ConversationManager::main->currentNPCSpeaker = &speaker;
  emotes->ShowAnimation(Emotion::love);
  emotes->ShowAnimation(Emotion::mad);  // as a conversation's emotion action does
  for (const auto& bubble : emotes->animations) {
    EXPECT_EQ(bubble.bubble->activeSelf(), bubble.animation_Type == Emotion::mad) << bubble.bubble->name;
  }
  EXPECT_EQ(emotes->transform().position().x, speaker.transform().position().x);
  EXPECT_EQ(emotes->transform().position().y, speaker.transform().position().y);
}

}  // namespace
}  // namespace scenario
