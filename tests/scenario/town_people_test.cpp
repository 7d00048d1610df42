// The town's people in the scene "Overworld" of a new story slot, played through the pointer,
// the keys and the pad: the hero walks in to the start point, a short press on a townsperson
// walks him there and her conversation plays and marks the meeting (after which he is held while
// the town looks for a forced conversation), one who walks off during her bubble shrinks it, a
// short press never picks the farm, a held pointer and the keys walk him freely (through a flower
// bed, which wobbles), the pad walks him up to whoever stands nearest, and the town's exit opens
// the run menu only with the run button shown, walking him back otherwise. Constance's and Reza's
// talks bring up the hints of the town's first steps, and its tutorial arrow points at the
// new-run button, then the build button.
#include <gtest/gtest.h>

#include <cmath>

#include "app/overworld_scene.h"
#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/core/object_registry.h"
#include "run/run_type_selector.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_tutorials.h"
#include "town_people/arrow_tutorial_manager.h"
#include "town_people/follow_object_camera.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_npc.h"
#include "core/pop_up_manager.h"
#include "platform/ui/image.h"
#include "town/overworld_npc_ui_button.h"
#include "town_people/build_npcs_ui_list.h"
#include "platform/dialogue/dialogue_graph.h"
#include "town_people/dialogue_node_registration.h"
#include "town_people/overworld_interactable.h"
#include "platform/core/time.h"
#include "tests/scenario/town_people_scene.h"
#include "tests/scenario/town_steps.h"

namespace scenario {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Marker = MetaProgressSaveManager::Marker;

// The start point is compared in x and y, within one unit, because the path may end a little off
// the exact spot. The camera is then checked sideways only.
TEST_F(TownPeople, TheHeroWalksInToHisStartAndTheCameraFollowsHim) {
  ASSERT_NE(avatar, nullptr);
  EXPECT_TRUE(avatar->isLocked) << "held while he walks in";
  WaitUntilFree();
  const Vector3 start = avatar->startTarget->position();
  EXPECT_LT(Vector2::Distance(AvatarAt(), {start.x, start.y}), 1.0f);
  // Keys walk him far to the right: the camera follows, keeping him within its dead zone.
  input.PressKey(engine::KeyCode::RightArrow);
  engine.RunSeconds(2);
  input.ReleaseKey(engine::KeyCode::RightArrow);
  // With the key up the hero stands still, so these two seconds let a camera that trails behind
  // him come to rest before its position is read.
  engine.RunSeconds(2);
  const Vector3 camera = engine::Camera::main()->transform().position();
  EXPECT_GT(AvatarAt().x, start.x + 5);
  EXPECT_LE(std::abs(camera.x - AvatarAt().x), 2.1f) << "the camera caught up with him";
}

// Each change the meeting makes is paired with a check made before it: she has something to say,
// then nothing, and the hint is hidden, then shown. Without the first half of a pair, the second
// would also pass for something that had been so all along.
TEST_F(TownPeople, AShortPressOnConstanceWalksTheHeroThereAndTheirMeetingPlays) {
  WaitUntilFree();
  Overworld_NPC* constance = Person("Constance");
  ASSERT_NE(constance, nullptr);
  ASSERT_TRUE(constance->HasSomethingToSay());
  EXPECT_TRUE(constance->exclamationMark->activeSelf()) << "something new to say";
  engine.RunSeconds(1);
  auto* hints = engine::FindObjectOfType<OverworldTutorials>();
  ASSERT_NE(hints, nullptr);
  EXPECT_FALSE(hints->destroyStoreTutorial->activeSelf());
  PlayConstancesMeeting(*constance);
  EXPECT_TRUE(MetaProgressSaveManager::main->HasMetaProgressMarker(Marker::metConstance));
  EXPECT_FALSE(constance->HasSomethingToSay()) << "nothing new once met";
  EXPECT_TRUE(hints->destroyStoreTutorial->activeSelf()) << "her talk of rebuilding shows the hint to pull the old shop down";
  EXPECT_TRUE(hints->arrowStore->activeSelf()) << "and the arrow over it";
  const Overworld_BuildingManager* catalogue = Overworld_BuildingManager::main;
  EXPECT_TRUE(catalogue->hammerIcon->activeInHierarchy()) << "the build bar comes up";
  ASSERT_NE(ArrowTutorialManager::instance, nullptr);
  EXPECT_TRUE(ArrowTutorialManager::instance->arrow->activeSelf());
  // The target is compared by identity, so another button that happened to stand at the same place
  // would not pass.
  EXPECT_EQ(ArrowTutorialManager::instance->target.get(), catalogue->hammerIcon->GetComponent<engine::RectTransform>())
      << "the tutorial arrow points at its build button";
}

TEST_F(TownPeople, OnceAConversationHasEndedAShortPressWalksTheHeroAgain) {
  WaitUntilFree();
  PlayConstancesMeeting(*Person("Constance"));
  engine.RunSeconds(1);
  EXPECT_TRUE(Overworld_Manager::main->IsState(Overworld_Manager::State::MOVING)) << "the town walks again";
  const Vector2 from = AvatarAt();
  // The pressed spot lies 3 across and 2 down from him, about 3.6 units away. The check below asks
  // for more than 2, which leaves some 1.6 units for a path that ends short of the spot.
  Tap({from.x + 3, from.y - 2, 0});
  WaitForTheWalk();
  EXPECT_GT(Vector2::Distance(AvatarAt(), from), 2) << "he walked to the pressed spot";
}

TEST_F(TownPeople, APressLongerThanAShortOneChoosesNobody) {
  WaitUntilFree();
  Overworld_NPC* constance = Person("Constance");
  ASSERT_NE(constance, nullptr);
  // The press lands 0.4 below her position, as the taps on townspeople in the other tests do, so
  // that the length of the press is what differs here.
  input.PressPointer(Screen(constance->transform().position() + Vector3{0, -0.4f, 0}));
  engine.RunSeconds(0.4f);  // past 0.3 s, short of walking after the pointer
  input.ReleasePointer();
  // A walk or a talk chosen by mistake would start after the release, so half a second passes
  // before the target, her phase and the conversation panel are looked at.
  engine.RunSeconds(0.5f);
  EXPECT_EQ(avatar->GetTargetForInteraction(), nullptr);
  EXPECT_NE(constance->phase, Overworld_NPC::Phase::Waiting);
  EXPECT_FALSE(talk->ShowingConversation());
}

// The steps follow one conversation from start to end, and each block relies on the one before:
// the button must appear before the arrow can point at it, and the announcement must be closed
// before his next line comes up.
TEST_F(TownPeople, RezaOpensTheMissionMenuAndTheNewRunButtonOpensTheRunMenu) {
  WaitUntilFree();
  Overworld_NPC* reza = Person("Reza");
  ASSERT_NE(reza, nullptr);
  GameObject* newRun = Overworld_Manager::main->newRunButton.get();
  ASSERT_NE(newRun, nullptr);
  EXPECT_FALSE(newRun->activeSelf()) << "a new slot has no missions yet";
  Tap(reza->transform().position() + Vector3{0, -0.4f, 0});
  ASSERT_TRUE(engine.RunUntil([&] { return talk->ShowingConversation(); }, 10));
  EXPECT_EQ(Shown(), LangaugeManager::main->GetTextByKey("RezaMissions_greet"));
  NextLine();
  NextLine();
  EXPECT_TRUE(newRun->activeSelf()) << "the conversation shows the new-run button";
  ArrowTutorialManager* arrow = ArrowTutorialManager::instance;
  ASSERT_NE(arrow, nullptr) << "the town has its tutorial arrow";
  EXPECT_TRUE(arrow->arrow->activeSelf());
  EXPECT_EQ(arrow->target.get(), newRun->GetComponent<engine::RectTransform>()) << "pointing at it";
  EXPECT_TRUE(MetaProgressSaveManager::main->HasMetaProgressMarker(Marker::talkedToRezaAndUnlockedMissionMenu));
  // His "go" line is still on screen here, which shows that the button, the arrow and the marker
  // were set in the middle of the conversation and not when it closed.
  EXPECT_EQ(Shown(), LangaugeManager::main->GetTextByKey("RezaMissions_go"));
  auto* hints = engine::FindObjectOfType<OverworldTutorials>();
  ASSERT_NE(hints, nullptr);
  // The build hint is still hidden although the new-run button is already out. This ties its
  // appearance further down to the offer of the store and not to the talk as a whole.
  EXPECT_FALSE(hints->buildStoreTutorial->activeSelf());
  NextLine();
  // He offers the town's first building: its announcement waits to be closed.
  ASSERT_TRUE(engine.RunUntil([] { return GameObject::Find("NewItemWindow(Clone)") != nullptr; }, 3)) << "the store is announced";
  EXPECT_TRUE(Overworld_BuildingManager::main->BuildingUnlocked(*engine::Templates::Get("Store")));
  // The wait above ends as soon as the window exists, so it gets half a second to settle before
  // the place of its close button is used for a press.
  engine.RunSeconds(0.5f);
  PressCentreOf(GameObject::Find("NewItemWindow(Clone)")->transform().Find("Box/Close")->gameObject());
  // The next line does not follow from a key press but from closing the announcement, so the test
  // polls for its text instead of calling NextLine.
  ASSERT_TRUE(engine.RunUntil([&] { return Shown() == LangaugeManager::main->GetTextByKey("RezaMissions_build"); }, 5));
  EXPECT_TRUE(hints->buildStoreTutorial->activeSelf()) << "his offer of the store shows the hint to build it";
  EXPECT_EQ(arrow->target.get(), Overworld_BuildingManager::main->hammerIcon->GetComponent<engine::RectTransform>())
      << "and the arrow moves to the build button";
  // The arrow has just been given a new target, so one frame runs to let it move there before the
  // two positions are compared.
  engine.RunFrames(1);
  // The corners start at the bottom left and go round by the top left, so corners[1].y is the
  // height of the button's top edge.
  const auto corners = arrow->target->GetWorldCorners();
  EXPECT_NEAR(arrow->arrow->transform().position().y, corners[1].y, 0.01f) << "on its top edge";
  NextLine();
  // Both conditions are needed: the hero stays locked for a moment after the conversation has
  // closed, so the end of the talk alone does not mean that the town is ready for the next press.
  ASSERT_TRUE(engine.RunUntil([&] { return !talk->ShowingConversation() && avatar->IsFreeToMove(); }, 5));
  engine.RunSeconds(0.5f);
  PressCentreOf(*newRun);
  EXPECT_NE(engine::FindObjectOfType<RunTypeSelector>(), nullptr) << "the run menu is open";
}

TEST_F(TownPeople, AForcedConversationAtOpenWalksTheLockedHeroToTheRider) {
  // A slot whose hero has met the courier: the rider calls him over as the town opens.
  MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::metParcel);
  // The marker has to be in the save before the town opens, because the forced conversation is
  // looked for as it opens. The rider is fetched after this call so that the pointer belongs to
  // the newly opened town.
  ReopenTown();
  Overworld_NPC* rider = Person("Overworld Rider Variant");
  ASSERT_NE(rider, nullptr);
  ASSERT_TRUE(rider->HasForcedConversation());
  // The test sends no input before this point, so a target that turns into the rider can only have
  // been chosen by the town itself.
  ASSERT_TRUE(engine.RunUntil([&] { return avatar->GetTargetForInteraction() == &rider->transform(); }, 5));
  EXPECT_TRUE(avatar->isLocked) << "walked there, not steered";
  ASSERT_TRUE(engine.RunUntil([&] { return talk->ShowingConversation(); }, 10));
  EXPECT_EQ(Shown(), LangaugeManager::main->GetTextByKey("RiderNews_call"));
  NextLine();
  NextLine();
  // The marker is already set while the conversation still has a step to go. It is also what the
  // end of the test leans on: once the talk is over the rider has no forced conversation left, so
  // the hero is released and not called over again.
  EXPECT_TRUE(MetaProgressSaveManager::main->HasMetaProgressMarker(Marker::talkedToRiderAfterSecondRun));
  NextLine();
  ASSERT_TRUE(engine.RunUntil([&] { return !talk->ShowingConversation(); }, 5));
  ASSERT_TRUE(engine.RunUntil([&] { return avatar->IsFreeToMove(); }, 5)) << "no forced conversation left: he is free";
  EXPECT_FALSE(rider->HasForcedConversation());
}

TEST_F(TownPeople, AHeldPointerWalksTheHeroAfterItAndTheKeysSteerHim) {
  WaitUntilFree();
  const Vector2 from = AvatarAt();
  const Vector3 aim{from.x + 4, from.y, 0};
  // The aim is turned into a screen point once. If the camera moves with the hero, the world point
  // beneath the pointer moves too, so the check asks for a clear move to the right and not for
  // arrival at the aim.
  input.PressPointer(Screen(aim));
  engine.RunSeconds(1.2f);
  EXPECT_GT(AvatarAt().x, from.x + 0.5f) << "past half a second he walks towards the pointer";
  input.ReleasePointer();
  engine.RunSeconds(0.5f);
  // He gets half a second to come to a stop, and his place is then compared with the one another
  // half second later. Measuring from the release itself would count his last steps as walking on.
  const Vector2 stopped = AvatarAt();
  engine.RunSeconds(0.5f);
  EXPECT_LT(Vector2::Distance(AvatarAt(), stopped), 0.2f) << "he stands once it is let go";

  input.PressKey(engine::KeyCode::W);
  engine.RunSeconds(0.6f);
  input.ReleaseKey(engine::KeyCode::W);
  EXPECT_GT(AvatarAt().y, stopped.y + 1) << "the key walks him up";
}

TEST_F(TownPeople, AFlowerBedWobblesAsTheHeroWalksThroughIt) {
  WaitUntilFree();
  const Vector2 from = AvatarAt();
  // The bed goes to the middle of a cell in the hero's own row: from (3.7, 1.2) it is placed at
  // (5.5, 1.5). Its centre is thus between 1.5 and 2.5 units to his right and at most half a unit
  // above or below him, so walking straight right leads through it.
  GameObject& bed = PlaceStructure("Flower Bed", {std::floor(from.x) + 2.5f, std::floor(from.y) + 0.5f, 0});
  engine.RunFrames(2);
  auto* flowers = bed.GetComponent<engine::Animator>();
  ASSERT_NE(flowers, nullptr);
  EXPECT_TRUE(flowers->GetCurrentAnimatorStateInfo(0).IsName("still"));

  input.PressKey(engine::KeyCode::D);
  ASSERT_TRUE(engine.RunUntil([&] { return flowers->GetCurrentAnimatorStateInfo(0).IsName("wobble"); }, 2))
      << "the hero brushes through the bed";
  // The key stays down, so he keeps walking through the bed. The short run is there because the
  // sway may still be at angle zero in the frame in which the wobble begins.
  engine.RunSeconds(0.1f);
  EXPECT_NE(bed.transform().localEulerAngles().z, 0) << "its flowers sway";
  input.ReleaseKey(engine::KeyCode::D);
  EXPECT_GT(AvatarAt().x, from.x + 1.5f) << "the bed does not stop him";
}

TEST_F(TownPeople, ThePadsConfirmNearATownspersonWalksTheHeroUpToTalk) {
  WaitUntilFree();
  Overworld_NPC* constance = Person("Constance");
  ASSERT_NE(constance, nullptr);
  input.ConnectPad();
  // Press and release fall in separate frames, so the game sees the button go down in one and come
  // up in the next.
  auto confirm = [&] {
    input.PressPadButton(engine::GamepadButton::South);
    engine.RunFrames(1);
    input.ReleasePadButton(engine::GamepadButton::South);
    engine.RunFrames(1);
  };
  confirm();  // the pad takes over the cursor
  ASSERT_EQ(DigitalCursor::main->controlStyle, DigitalCursor::ControlStyle::controller);
  const Vector3 her = constance->transform().position();
  // The direction is worked out once and normalized, which gives the stick its full tilt whatever
  // the distance. He walks a straight line, so this relies on nothing standing between him and
  // her.
  const Vector2 towards = (Vector2{her.x, her.y} - AvatarAt()).normalized();
  input.SetStick(true, towards);
  ASSERT_TRUE(engine.RunUntil([&] { return Vector2::Distance(AvatarAt(), {her.x, her.y}) < 1.2f; }, 5)) << "the stick walks him";
  // The stick is centred before the second confirm, so that the walk up to her comes from the
  // button and not from steering that is still going on.
  input.SetStick(true, {0, 0});
  engine.RunSeconds(0.3f);
  confirm();
  ASSERT_TRUE(engine.RunUntil([&] { return talk->ShowingConversation(); }, 5));
  EXPECT_EQ(Shown(), LangaugeManager::main->GetTextByKey("ConstanceMeeting_greet"));
}

TEST_F(TownPeople, OnceATownspersonIsLetGoTheHeroIsHeldJustOverAQuarterSecondWhileNobodyCallsHim) {
  WaitUntilFree();
  PlayConstancesMeeting(*Person("Constance"));
  // This keeps the last moment at which he was seen locked, counted from the return of the meeting
  // helper. If he is never locked it stays at -1 and the check fails. If he were locked again at
  // 0.9 s, it would become 0.9 and fail as well, which is why the loop runs for the whole second.
  float lockedUntil = -1;
  for (float waited = 0; waited < 1; waited += engine::Time::deltaTime()) {
    if (avatar->isLocked) lockedUntil = waited;
    engine.RunFrames(1);
  }
  EXPECT_NEAR(lockedUntil, 0.28f, 0.04f) << "held while the town looks for a forced conversation";
  EXPECT_TRUE(avatar->IsFreeToMove());
}

TEST_F(TownPeople, AShortPressNeverChoosesTheFarmEvenWhereItOffersAnInteraction) {
  WaitUntilFree();
  engine::GameObject& farm = PlaceStructure("Farm", {3, 7, 0});
  farm.AddComponent<Overworld_Interactable>();  // a farm that could be talked to
  engine.RunFrames(2);
  // This proves that the search by position does find the farm at the pressed spot. The missing
  // target below therefore comes from the press passing the farm over and not from the farm being
  // out of reach.
  ASSERT_EQ(Overworld_Interactable::GetClosestInteractable(3, 7, 0.5f), farm.GetComponent<Overworld_Interactable>());
  Tap({3, 7, 0});
  // Two frames are enough for the press to take effect and few enough that he is still on his way
  // when IsMoving is asked.
  engine.RunFrames(2);
  EXPECT_EQ(avatar->GetTargetForInteraction(), nullptr);
  EXPECT_TRUE(avatar->overworld_FollowAStarPath->IsMoving()) << "he walks towards the pressed spot all the same";
}

TEST_F(TownPeople, ATownspersonWhoWalksOffDuringHerBubbleShrinksIt) {
  WaitUntilFree();
  Overworld_NPC* constance = Person("Constance");
  ASSERT_NE(constance, nullptr);
  // The test town's Constance says one line in her bubble, and her talk sets her walking off.
  constance->alternateDialogueGraphs.clear();
  constance->defaultDialogueGraph = engine::DialogueGraph::Parse("ConstanceInAHurry", R"({
    "actors": [{"asset": "Constance", "displayName": "Constance", "actorType": "townsperson", "tasks": ["EndEarly"]}],
    "nodes": [{"id": "line", "kind": "speak", "actor": "Constance", "key": "again", "text": "Can't stop, dear!", "next": "end"},
              {"id": "end", "kind": "end"}]})", GameDialogueNodeTypes());
  // The talk event starts her walk, so she sets off while the bubble is open without the test
  // having to time it.
  constance->onTalk.AddListener([constance] { constance->WalkAway(); });
  Tap(constance->transform().position() + Vector3{0, -0.4f, 0});
  ASSERT_TRUE(engine.RunUntil([&] { return talk->littleConversationPanel->activeInHierarchy(); }, 10)) << "he walks up; her bubble opens";
  // The clock is read once the bubble is open, so the time the hero needs to reach her does not
  // count towards the 1.5 seconds allowed at the end.
  const float opened = engine::Time::time();
  ASSERT_TRUE(engine.RunUntil([&] { return constance->phase == Overworld_NPC::Phase::Moving; }, 2)) << "she sets off";
  engine.RunFrames(3);
  EXPECT_LT(talk->littleConversationPanel->transform().localScale().x, 1) << "the bubble shrinks";
  ASSERT_TRUE(engine.RunUntil([&] { return !talk->littleConversationPanel->activeInHierarchy(); }, 1));
  EXPECT_LT(engine::Time::time() - opened, 1.5f) << "long before it would have closed by itself";
}

// The parameter says whether the run button is shown. The fixture is the plain one with the
// parameter interface added, so the shared helpers work unchanged in both cases.
class TownExit : public TownPeople, public ::testing::WithParamInterface<bool> {};

TEST_P(TownExit, TheHeroWalksBackFromTheExitAndTheRunMenuOpensOnlyWithTheRunButtonShown) {
  const bool runButtonShown = GetParam();
  if (runButtonShown) {
    MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::firstBuildingBuilt);
    ReopenTown();
  }
  WaitUntilFree();
  // This checks that the setup worked in both cases: hidden in a new slot, shown after the marker
  // was added and the town reopened. Without it, a missing menu could simply mean a missing
  // button.
  ASSERT_EQ(Overworld_Manager::main->newRunButton->activeSelf(), runButtonShown);
  const Vector3 exit = avatar->exitOffMap->position();
  WalkByShortPresses(exit, 3);
  engine.RunSeconds(1);
  // The count is compared and not just whether a menu exists, so a second menu opened by the same
  // walk would fail too.
  EXPECT_EQ(engine::FindObjectsOfType<RunTypeSelector>().size(), runButtonShown ? 1u : 0u);
  // The walk back to the start is followed only in the hidden case; with the button shown the test
  // ends at the open menu.
  if (runButtonShown) return;
  const Vector3 start = avatar->startTarget->position();
  EXPECT_TRUE(engine.RunUntil([&] { return Vector2::Distance(AvatarAt(), {start.x, start.y}) < 1; }, 15))
      << "he walks back to his start";
}

// The last argument names the cases, so they are reported with the endings "/Hidden" for false and
// "/Shown" for true instead of a bare index.
INSTANTIATE_TEST_SUITE_P(RunButton, TownExit, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Shown" : "Hidden"; });

class TownspeopleList : public TownPeople {
 protected:
  [[nodiscard]] static Vector2 ScreenCentreOf(const GameObject& object) {
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (2, 1) and (6, 3) give
    // (4, 2).
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return Screen((corners[0] + corners[2]) * 0.5f);
  }
  void Press(const GameObject& button) {
    input.PressPointer(ScreenCentreOf(button));
    engine.RunFrames(2);
    input.ReleasePointer();
    engine.RunFrames(2);
  }
  // The argument makes the search include inactive objects. The tests ask for the list while it is
  // closed too, and a search without it would give null there.
  [[nodiscard]] static BuildNPCsUIList* List() { return engine::FindObjectOfType<BuildNPCsUIList>(true); }
  // The entries come in the order of the parent's children, which the sorting check depends on.
  // Children without the entry component, such as the close button, are left out.
  [[nodiscard]] static std::vector<Overworld_NPC_UI_Button*> Entries() {
    std::vector<Overworld_NPC_UI_Button*> entries;
    for (engine::Transform* child : List()->parent->children()) {
      if (auto* entry = child->gameObject().GetComponent<Overworld_NPC_UI_Button>()) entries.push_back(entry);
    }
    return entries;
  }
  [[nodiscard]] static Overworld_NPC_UI_Button* EntryFor(const Overworld_NPC* person) {
    for (Overworld_NPC_UI_Button* entry : Entries()) {
      if (entry->npc.get() == person) return entry;
    }
    return nullptr;
  }
  // The "People" button toggles, so this expects a closed list; called on an open one it would
  // close it and fail its own check.
  void OpenList() {
    Press(*GameObject::Find("People"));
    ASSERT_TRUE(List()->gameObject().activeSelf());
    engine.RunFrames(2);
  }
};

TEST_F(TownspeopleList, TheButtonListsThePeopleWithAPortraitByNameTheNewsBrightAndTheCloseButtonLast) {
  WaitUntilFree();
  OpenList();
  std::vector<std::string> names;
  for (Overworld_NPC_UI_Button* entry : Entries()) names.push_back(entry->npc->gameObject().name);
  std::vector<std::string> withPortrait;
  for (Overworld_NPC* npc : Overworld_NPC::npcs) {
    if (npc->portraitSprite) withPortrait.push_back(npc->gameObject().name);
  }
  // Only the expected names are sorted. The names read from the list keep their order, so the
  // comparison catches a wrong order as well as a missing, extra or doubled person.
  std::sort(withPortrait.begin(), withPortrait.end());
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names, withPortrait);
  for (Overworld_NPC_UI_Button* entry : Entries()) {
    EXPECT_EQ(entry->npcImage->sprite, entry->npc->portraitSprite);
    // Two truths are compared, so this works both ways: a person with news must be white, and one
    // without must have some other colour.
    EXPECT_EQ(entry->npcImage->color == engine::Color::white(), entry->npc->HasSomethingToSay()) << entry->npc->gameObject().name;
  }
  Overworld_NPC_UI_Button* constance = EntryFor(Person("Constance"));
  ASSERT_NE(constance, nullptr);
  EXPECT_EQ(constance->npcName->text(), LangaugeManager::main->GetTextByKey("CONSTANCE"));
  const auto& children = List()->parent->children();
  EXPECT_EQ(children.back()->gameObject().name, "Close") << "the list's own button stays, at the end";

  Press(*GameObject::Find("People"));
  EXPECT_FALSE(List()->gameObject().activeSelf()) << "a second press closes it";
  OpenList();
  // The count must match the first opening: entries left over from that one would raise it, for
  // example from 5 to 10.
  EXPECT_EQ(Entries().size(), names.size()) << "a rebuild lists everybody once";
  Press(children.back()->gameObject());
  EXPECT_FALSE(List()->gameObject().activeSelf());
}

TEST_F(TownspeopleList, AnEntryWalksTheHeroToThatPersonAndTheyTalk) {
  WaitUntilFree();
  OpenList();
  Overworld_NPC* constance = Person("Constance");
  Press(EntryFor(constance)->gameObject());
  ASSERT_TRUE(engine.RunUntil([&] { return !List()->gameObject().activeSelf(); }, 2)) << "the list closes once a path is found";
  // The target is her transform already when the list closes, before he has reached her, so the
  // talk that follows belongs to this press.
  EXPECT_EQ(avatar->GetTargetForInteraction(), &constance->transform());
  ASSERT_TRUE(engine.RunUntil([&] { return talk->ShowingConversation(); }, 10)) << "he walks up and they talk";
  EXPECT_EQ(Shown(), LangaugeManager::main->GetTextByKey("ConstanceMeeting_greet"));
}

TEST_F(TownspeopleList, SomeoneOffTheMapSaysNotAvailableWithoutAPathSearch) {
  WaitUntilFree();
  OpenList();
  Overworld_NPC* reza = Person("Reza");
  reza->transform().SetPosition({-24, 2, 0});
  reza->ChangePhase(Overworld_NPC::Phase::Idle);
  auto* follower = avatar->overworld_FollowAStarPath.get();
  // The flag is set by hand so that a search would show: had one been started, the flag would be
  // false right after the press. Still true means that the press was answered without one.
  follower->doneSearch = true;  // a search would clear it until it is answered
  Press(EntryFor(reza)->gameObject());
  EXPECT_TRUE(follower->doneSearch) << "no path was asked for";
  // The list closes when a path is found, as the test above shows, so here it has to stay open.
  EXPECT_TRUE(List()->gameObject().activeSelf());
  EXPECT_EQ(avatar->GetTargetForInteraction(), nullptr);
  bool said = false;
  // The message is looked for by its text among the labels of the whole scene, so the check does
  // not depend on which object shows it.
  for (engine::TextLabel* label : engine::FindObjectsOfType<engine::TextLabel>()) {
    said = said || label->text() == LangaugeManager::main->GetTextByKey("gm39");
  }
  EXPECT_TRUE(said) << "gm39 pops up";
}

}  // namespace
}  // namespace scenario
