// The town played with a game pad alone: Start opens the pause menu, whose options, encyclopedia
// and quit question are reached, worked and closed; the stick walks the hero to the town's exit,
// where the run menu opens and takes the pad, and its tabs and a mission are pressed; the stick
// walks him to a library, whose window A opens (the stick then works the window and the hero stands
// still) and B closes.
#include "pad_pause_steps.h"
#include "pad_steps.h"
#include "platform/core/time.h"
#include "run/run_type_button.h"
#include "run/run_type_selector.h"
#include "tests/scenario/town_people_scene.h"
#include "tests/scenario/town_steps.h"
#include "town/overworld_building_interface.h"
#include "town_people/overworld_dadod.h"

namespace scenario {
namespace {

class PadTown : public TownPeople, public PadSteps<PadTown>, public PadPauseSteps<PadTown> {
  friend PadSteps<PadTown>;
  friend PadPauseSteps<PadTown>;

 protected:
  using PadSteps<PadTown>::Tap;
  using Marker = MetaProgressSaveManager::Marker;

  /// The hero free to walk, the pad taking over.
  void TakeThePad() {
    ASSERT_NO_FATAL_FAILURE(WaitUntilFree());
    input.ConnectPad(engine::GamepadKind::XInput);
    Tap(Pad::South);
    ASSERT_EQ(cursor()->controlStyle, DigitalCursor::ControlStyle::controller);
  }
  /// The stick held towards a point of the town until `done`, at most `seconds`; where a wall
  /// stops the hero, the stick takes him along it (up or down, in turn) a while and tries again.
  bool WalkTowards(engine::Vector3 to, const std::function<bool()>& done, float seconds = 20) {
    engine::Vector2 last{1e9f, 1e9f};
    float still = 0, detour = 0;
    bool down = true;
    const bool reached = engine.RunUntil(
        [&] {
          const engine::Vector3 at = Overworld_Dadod::main->transform().position();
          const float dt = engine::Time::deltaTime();
          still = engine::Vector2::Distance(last, {at.x, at.y}) < 0.001f ? still + dt : 0;
          last = {at.x, at.y};
          if (detour <= 0 && still > 0.3f) {
            detour = 0.8f;
            down = !down;
          }
          engine::Vector2 stick = engine::Vector2{to.x - at.x, to.y - at.y}.normalized();
          if (detour > 0) {
            detour -= dt;
            stick = {0, down ? -1.0f : 1.0f};
          }
          input.SetStick(true, stick);
          return done();
        },
        seconds);
    input.SetStick(true, {0, 0});
    engine.RunFrames(2);
    return reached;
  }
};

TEST_F(PadTown, StartOpensThePauseMenuWhoseWindowsEachTakeThePadInItsPlace) {
  ASSERT_NO_FATAL_FAILURE(TakeThePad());
  ASSERT_NO_FATAL_FAILURE(PlayThePauseMenusWindows());
}

TEST_F(PadTown, TheStickWalksTheHeroToTheExitWhereTheRunMenuTakesThePadAndAMissionIsChosen) {
  MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::firstBuildingBuilt);
  ReopenTown();
  ASSERT_NO_FATAL_FAILURE(TakeThePad());
  ASSERT_TRUE(Overworld_Manager::main->newRunButton->activeSelf()) << "the town's first building stands";
  ASSERT_TRUE(WalkTowards(Overworld_Dadod::main->exitOffMap->position(), [] { return OpenWindow<RunTypeSelector>() != nullptr; }))
      << "the run menu opens at the exit";
  engine.RunSeconds(0.5f);
  auto* menu = OpenWindow<RunTypeSelector>()->GetComponent<RunTypeSelector>();
  ASSERT_TRUE(TakesThePad(menu->gameObject()));
  ExpectWindowHints();
  ASSERT_NO_FATAL_FAILURE(PadPress(*menu->completedButton));
  ASSERT_NO_FATAL_FAILURE(PadPress(*menu->availableButton));
  ASSERT_GE(menu->runTypeButtonParentTransform->childCount(), 1) << "the story's mission";
  ASSERT_NO_FATAL_FAILURE(PadPress(menu->runTypeButtonParentTransform->GetChild(0)->gameObject()));
  EXPECT_EQ(&menu->selectedRunTypeButton->gameObject(), &menu->runTypeButtonParentTransform->GetChild(0)->gameObject());
}

TEST_F(PadTown, TheStickWalksTheHeroToTheLibraryWhereAOpensItsWindowAndBClosesIt) {
  ASSERT_NO_FATAL_FAILURE(TakeThePad());
  const engine::Vector3 hero = Overworld_Dadod::main->transform().position();
  engine::GameObject& library = PlaceStructure("Library", hero + engine::Vector3{3, 0, 0});
  Overworld_Manager::main->UpdateMap();
  engine.RunSeconds(0.5f);
  const engine::Vector3 door = library.transform().position();
  ASSERT_TRUE(WalkTowards(door, [&] {
    const engine::Vector3 at = Overworld_Dadod::main->transform().position();
    return engine::Vector2::Distance({at.x, at.y}, {door.x, door.y}) < 1.5f;  // against its wall
  })) << "the stick walks him to the library";
  Tap(Pad::South);
  ASSERT_TRUE(engine.RunUntil([] { return OpenWindow<Overworld_BuildingInterface>() != nullptr; }, 10)) << "A opens its window";
  engine.RunFrames(3);
  engine::GameObject& window = *OpenWindow<Overworld_BuildingInterface>();
  ASSERT_TRUE(TakesThePad(window));
  ExpectWindowHints();
  const engine::Vector3 standing = Overworld_Dadod::main->transform().position();
  Step({-1, 0});
  Step({0, -1});
  EXPECT_EQ(Overworld_Dadod::main->transform().position(), standing) << "the stick works the window, not the walk";
  Tap(Pad::East);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(OpenWindow<Overworld_BuildingInterface>(), nullptr) << "B closes it";
  EXPECT_EQ(Panel(), nullptr);
}

}  // namespace
}  // namespace scenario
