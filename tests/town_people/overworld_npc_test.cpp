// A townsperson's own rules: where it chooses to walk, what it does on arrival, when it ignores
// the hero, its tickets, its wreck, and the line a randomly dressed one repeats.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/dialogue/dialogue_graph.h"
#include "platform/testing/headless_engine.h"
#include "platform/util/random.h"
#include "platform/dialogue/dialogue_node_types.h"
#include "presentation/scene_loader.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_manager.h"
#include "town_people/dialogue_node_registration.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_npc.h"
#include "town_people/overworld_npc_destination.h"
#include "town_people/overworld_npc_manager.h"
#include "town_people/town_walker_parts.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Phase = Overworld_NPC::Phase;
using Marker = MetaProgressSaveManager::Marker;

// Drives one townsperson by calling its steps directly, such as FindNewPath, EndOfPath, Interact
// and GetWrecked, and reads back its phase, its goal and the saved records. The constructor
// creates the progress records before any townsperson, then a house at (2, 2) that serves as home.
// Make builds a person with the parts of a town walker, and Spot adds places it may head for. Most
// tests run a frame first, so that start-up work is over before they set phases or goals.
class Townsperson : public ::testing::Test {
 protected:
  Townsperson() {
    meta = GameObject::Create("Meta")->AddComponent<MetaProgressSaveManager>();
    GameObject* house = GameObject::Create("House");
    house->transform().SetPosition({2, 2, 0});
    home = &house->transform();
    npc = Make("Baker");
    npc->home = home;
  }
  Overworld_NPC* Make(const char* name) {
    GameObject* person = GameObject::Create(name);
    Overworld_FollowAStarPath& walker = TownWalkerParts::AddWalker(*person, 1.5f, {0, 0});
    return &TownWalkerParts::AddTownsperson(*person, walker, {});
  }
  OVerworld_NPCDestination* Spot(Vector3 at, Phase action, float radius = 0.5f) {
    GameObject* spot = GameObject::Create("Spot");
    spot->transform().SetPosition(at);
    auto* destination = spot->AddComponent<OVerworld_NPCDestination>();
    destination->actionHere = action;
    destination->radius = radius;
    return destination;
  }
  // The goal is the position of the target the walker follows, so it changes as soon as a path is
  // chosen, before any step is taken.
  [[nodiscard]] Vector3 Goal() const { return npc->target->position(); }
  // The graph holds nothing but an end node: enough to count as a dialogue, with no line to show.
  [[nodiscard]] static std::shared_ptr<engine::DialogueGraph> Graph() {
    return engine::DialogueGraph::Parse("BakerDialogue", R"({"nodes": [{"id": "bye", "kind": "end"}]})", GameDialogueNodeTypes());
  }

  engine::HeadlessEngine engine;
  MetaProgressSaveManager* meta = nullptr;
  engine::Transform* home = nullptr;
  Overworld_NPC* npc = nullptr;
};

TEST_F(Townsperson, SpotsNearHomeAreChosenAboutOneWalkInFourNeverTwiceInARowAndNeverFarOnes) {
  engine.RunFrames(1);
  OVerworld_NPCDestination* near = Spot({3, 3, 0}, Phase::Idle);
  OVerworld_NPCDestination* other = Spot({1, 2, 0}, Phase::Idle);
  Spot({7, 2, 0}, Phase::Idle);  // 5 from home: at the radius, never chosen
  // A fixed seed makes the 400 draws the same on every run, so the bounds on the count cannot fail
  // by chance.
  engine::Random::InitState(7);
  int spotWalks = 0;
  const int walks = 400;
  for (int i = 0; i < walks; ++i) {
    const OVerworld_NPCDestination* before = npc->currentDestination.get();
    npc->FindNewPath();
    const OVerworld_NPCDestination* chosen = npc->currentDestination.get();
    // A stroll leaves the last spot in currentDestination, and a spot is never chosen twice
    // running, so a changed pointer marks exactly the walks to a spot. If a stroll cleared it, the
    // null would fail the assertion below.
    if (chosen != before) {
      ++spotWalks;
      ASSERT_TRUE(chosen == near || chosen == other) << "only spots within the radius of home";
      // The goal may lie anywhere within the spot's radius and not just on its centre; the small
      // addition allows for rounding.
      EXPECT_LE(Vector2::Distance(Vector2(Goal()), Vector2(chosen->transform().position())), chosen->radius + 1e-4f);
    } else {
      EXPECT_LE(Vector2::Distance(Vector2(Goal()), Vector2(home->position())), npc->radius + 1e-4f) << "a stroll near home";
    }
  }
  // Draws 76 to 99 of [0, 100): 24 in a hundred, less the walks whose only fresh spot was taken.
  EXPECT_GT(spotWalks, walks / 8);
  // With 400 walks the bounds are 50 and 120. At 24 in a hundred about 96 would go to spots, and
  // fewer do because some draws find no fresh one.
  EXPECT_LT(spotWalks, walks * 3 / 10);
}

TEST_F(Townsperson, AGoalBeyondTheTownIsPulledOntoItsBorder) {
  const struct {
    Vector3 goal, pulled;
  } cases[] = {{{-30, 0, 1}, {-20.5f, 0, 1}}, {{50, 30, 0}, {39, 26, 0}}, {{0, -40, 0}, {0, -25, 0}}, {{5, 5, 0}, {5, 5, 0}}};
  // The cases put the border at x from -20.5 to 39 and y from -25 to 26. Each axis is pulled in by
  // itself, so (50, 30) lands on the corner (39, 26). The first case also shows z going from 1 to
  // 0.
  for (const auto& c : cases) EXPECT_EQ(Overworld_NPC::ClampGoal(c.goal), c.pulled);
}

TEST_F(Townsperson, ArrivingOutsideTheSpotIdlesFourToTenSecondsInsteadOfEntering) {
  engine.RunFrames(1);
  npc->currentDestination = Spot({0, 0, 0}, Phase::EnterBuilding, 0.5f);
  npc->transform().SetPosition({0.8f, 0, 0});  // farther than 0.5 + 0.15
  npc->ChangePhase(Phase::Moving);
  // The end of the path is announced by hand, so the distance to the spot is the one set above and
  // not the result of a walk.
  npc->EndOfPath();
  EXPECT_EQ(npc->phase, Phase::Idle);
  // The wait stays just below four seconds, the shortest idle, so the phase cannot have run out
  // yet.
  engine.RunSeconds(3.8f);
  EXPECT_EQ(npc->phase, Phase::Idle) << "still idling";
  // The reach is 0.5 + 0.15 = 0.65, so 0.6 counts as arrived where 0.8 did not.
  npc->transform().SetPosition({0.6f, 0, 0});  // within reach: it goes in
  npc->ChangePhase(Phase::Moving);
  npc->EndOfPath();
  EXPECT_EQ(npc->phase, Phase::EnterBuilding);
}

TEST_F(Townsperson, InADoorwayOrAtTheMapsEdgeItIgnoresTheHero) {
  engine.RunFrames(1);
  // ExitOffMap is added to the valid phases first, because the loop below enters it through
  // ChangePhase.
  npc->validPhases.push_back(Phase::ExitOffMap);
  auto graph = Graph();
  npc->defaultDialogueGraph = graph;
  for (Phase passing : {Phase::EnterBuilding, Phase::LeaveBuilding, Phase::ExitOffMap}) {
    npc->ChangePhase(passing);
    npc->WaitForInteraction();
    npc->Interact();
    EXPECT_EQ(npc->phase, passing);
    EXPECT_FALSE(npc->highlightCircle->activeSelf());
  }
  // Checked once after the loop, since a dialogue played in any of the three phases would have
  // left its record here.
  EXPECT_TRUE(meta->dialoguesPerformed.empty());
}

TEST_F(Townsperson, TicketsStayTakenWhileAnotherSceneLoadsAndComeBackWhenTheTownReloads) {
  GameObject::Create("Townspeople")->AddComponent<OVerworld_NPCManager>();
  auto* loader = GameObject::Create("Loader")->AddComponent<SceneLoader>();
  Overworld_NPC* baker = Make("Baker");
  // Without any record the count reads as 0, so the lambda can be called before a ticket was ever
  // taken.
  const auto taken = [&] { return meta->nPCsUnlocked.empty() ? 0 : meta->nPCsUnlocked.front().numberSpawned; };
  // The fixture's own Baker was made before the manager existed and is not in the count; this one
  // ticket belongs to the second.
  ASSERT_EQ(taken(), 1);
  loader->isLoading = true;
  loader->sceneNameToLoad = "Game";
  baker->gameObject().SetActive(false);
  EXPECT_EQ(taken(), 1) << "leaving the town keeps the count";
  baker->gameObject().SetActive(true);
  loader->sceneNameToLoad = "Overworld";
  // The count goes from 1 to 2 when the person is enabled again, and back to 1 here because the
  // scene being loaded is the town itself.
  baker->gameObject().SetActive(false);
  EXPECT_EQ(taken(), 1) << "one enable, one hand-back";
}

TEST_F(Townsperson, AWreckKnocksItAwayOnceAndMarksTheGuard) {
  engine.RunFrames(1);
  npc->GetWrecked(2);
  EXPECT_TRUE(npc->isWrecked);
  // The argument counts raids from zero while the markers count from one: 2 sets the marker of
  // raid 3, and 4 would set that of raid 5.
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::defeatedKingsGuardDuringRaid3));
  const size_t markers = meta->GetMetaProgressTrackers().size();
  npc->GetWrecked(4);
  EXPECT_FALSE(meta->HasMetaProgressMarker(Marker::defeatedKingsGuardDuringRaid5)) << "a second wreck changes nothing";
  EXPECT_EQ(meta->GetMetaProgressTrackers().size(), markers);
  const Vector3 goal = Goal();
  // The goal is read after the wreck and compared after the call, so any newly planned walk would
  // show as a different position.
  npc->FindNewPath();
  EXPECT_EQ(Goal(), goal) << "a wrecked townsperson plans no walk";
  // A wrecked person stays in the list of townspeople, so code that walks through that list still
  // meets it.
  EXPECT_NE(std::find(Overworld_NPC::npcs.begin(), Overworld_NPC::npcs.end(), npc), Overworld_NPC::npcs.end());
}

TEST_F(Townsperson, ARandomlyDressedOneRepeatsItsLastLineInsteadOfItsGraph) {
  // The conversation manager has to exist before Interact, since the repeated line is spoken
  // through it.
  GameObject::Create("Talk")->AddComponent<Overworld_ConversationManager>();
  engine.RunFrames(1);
  npc->isRandomNPC = true;
  // A graph is set as well, so the test shows that the remembered line wins over it and not merely
  // that a graph was lacking.
  npc->defaultDialogueGraph = Graph();
  npc->textChosenForRandomNPC = "Villager_news";
  npc->Interact();
  EXPECT_EQ(npc->phase, Phase::Talking);
  EXPECT_TRUE(meta->dialoguesPerformed.empty()) << "the graph was not played";
}

}  // namespace
