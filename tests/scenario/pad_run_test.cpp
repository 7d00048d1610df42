// A run played with a game pad alone, window by window: Y shows the map, whose rooms the stick
// reaches (the hint bar offers to move there) and A walks the hero into the next room's fight;
// Start opens the pause menu, from which the options, the encyclopedia and the quit question
// are reached, worked and closed. (The item menu's pad play is item_menu_pad_test's.)
#include "pad_pause_steps.h"
#include "pad_scene.h"

namespace scenario {
namespace {

class PadRun : public PadBattle, public PadPauseSteps<PadRun> {
  friend PadPauseSteps<PadRun>;

 protected:
  /// Dadod's run with a rat's fight beside him, the pad taking over.
  void OpenWithThePad(std::vector<std::string> startingObjects = {}) {
    Open({Character::CharacterName::Dadod, {"Rat"}}, std::move(startingObjects));
    input.ConnectPad(engine::GamepadKind::XInput);
    Tap(Pad::South);
    ASSERT_EQ(cursor()->controlStyle, DigitalCursor::ControlStyle::controller);
  }
};

TEST_F(PadRun, YShowsTheMapWhoseRoomTheStickReachesAndAWalksIntoTheFight) {
  ASSERT_NO_FATAL_FAILURE(OpenWithThePad());
  Tap(Pad::North);
  engine.RunSeconds(1);
  ASSERT_EQ(run->viewingTop, GameManager::ViewingTop::map) << "Y shows the map";
  const engine::Vector3 room = fightRoom()->position();
  const Vector2 toRoom = Vector2(room.x, room.y) - cursor()->currentPosition;
  ASSERT_TRUE(StepTo({toRoom.x > 0.5f ? 1.0f : toRoom.x < -0.5f ? -1.0f : 0.0f, 0}, fightRoom()->gameObject(), 6) ||
              StepTo({0, toRoom.y > 0 ? 1.0f : -1.0f}, fightRoom()->gameObject(), 6));
  EXPECT_EQ(Hints(), (Rows{"a cpMove Here"}));
  Tap(Pad::South);
  Tap(Pad::South);
  EXPECT_TRUE(engine.RunUntil([&] { return flow->battlePhase != Phase::outOfBattle; }, 10)) << "the hero walked into the fight";
}

TEST_F(PadRun, StartOpensThePauseMenuWhoseWindowsEachTakeThePadInItsPlace) {
  ASSERT_NO_FATAL_FAILURE(OpenWithThePad());
  ASSERT_NO_FATAL_FAILURE(PlayThePauseMenusWindows());
}

}  // namespace
}  // namespace scenario
