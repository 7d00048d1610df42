// A run played with a game pad alone, window by window: Y shows the map, whose rooms the stick
// reaches (the hint bar offers to move there) and A walks the hero into the next room's fight;
// Start opens the pause menu, from which the options, the encyclopedia and the quit question
// are reached, worked and closed, each taking the pad from the window under it and giving it
// back; after a won battle the stick reaches the offered rewards (the hint bar offers to select
// one) and A takes one into the bag; the merchant opens under A and his stock is reached. In the
// windows the hint bar is up and empty: there the pad works the window's own selection.
#include <functional>

#include "dungeon/dungeon_event.h"
#include "dungeon/store.h"
#include "frontend/confirm.h"
#include "frontend/item_atlas.h"
#include "frontend/options.h"
#include "frontend/pause_menu.h"
#include "heroes/debug_item_manager.h"
#include "pad_scene.h"
#include "platform/core/templates.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/toggle.h"

namespace scenario {
namespace {

using InventoryPhase = GameManager::InventoryPhase;

class PadRun : public PadBattle {
 protected:
  /// Dadod's run with a rat's fight beside him, the pad taking over.
  void OpenWithThePad(std::vector<std::string> startingObjects = {}) {
    Open({Character::CharacterName::Dadod, {"Rat"}}, std::move(startingObjects));
    input.ConnectPad(engine::GamepadKind::XInput);
    Tap(Pad::South);
    ASSERT_EQ(cursor()->controlStyle, DigitalCursor::ControlStyle::controller);
  }
  template <class Window>
  static engine::GameObject* OpenWindow() {
    Window* window = engine::FindObjectOfType<Window>();
    return window && window->gameObject().activeInHierarchy() ? &window->gameObject() : nullptr;
  }
  /// The window takes the pad: its panel is the cursor's.
  static bool TakesThePad(const engine::GameObject& window) {
    return Panel() && (Panel() == &window || Panel()->transform().IsChildOf(window.transform()));
  }
  /// In a window the hint bar is up, with nothing on it.
  static void ExpectWindowHints() {
    EXPECT_EQ(ContextControlsDisplay::main->canvasGroup->alpha, 1);
    EXPECT_EQ(Hints(), Rows{});
  }
  static engine::GameObject& Child(const engine::GameObject& window, const char* path) {
    return window.transform().Find(path)->gameObject();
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
  /// A window of the pause menu: the button that opens it, the window found open, the pad's work
  /// in it, which ends by closing it, and whether the window stood over the pause menu (a question)
  /// or took its place.
  struct PauseWindow {
    const char* button;
    std::function<engine::GameObject*()> window;
    std::function<void(engine::GameObject& window)> operate;
    bool overThePause = false;
  };
  const PauseWindow windows[] = {
      {"Box/Options", OpenWindow<Options>,
       [&](engine::GameObject& window) {
         engine::Toggle* snap = window.GetComponent<Options>()->snapToBuildingGridToggle.get();
         const bool was = snap->isOn();
         ASSERT_NO_FATAL_FAILURE(PadPress(snap->gameObject()));
         EXPECT_EQ(Singleton::Instance->snapToGrid, !was);
         ASSERT_NO_FATAL_FAILURE(PadPress(snap->gameObject()));
         ASSERT_NO_FATAL_FAILURE(PadPress(Child(window, "Box/Close")));
       }},
      {"Box/Atlas", OpenWindow<ItemAtlas>,
       [&](engine::GameObject& window) {
         auto* atlas = window.GetComponent<ItemAtlas>();
         ASSERT_NO_FATAL_FAILURE(PadPress(Child(window, "Box/Enemies")));
         EXPECT_EQ(atlas->viewType, ItemAtlas::ViewType::enemies) << "the enemies' pages";
         Tap(Pad::East);  // B closes it
       }},
      {"Box/Quit", OpenWindow<Confirm>,
       [&](engine::GameObject& window) { ASSERT_NO_FATAL_FAILURE(PadPress(window.GetComponent<Confirm>()->noButton->gameObject())); },
       true},
  };
  for (const PauseWindow& w : windows) {
    SCOPED_TRACE(w.button);
    Tap(Pad::Start);
    engine.RunSeconds(0.5f);
    engine::GameObject* pause = OpenWindow<PauseMenu>();
    ASSERT_NE(pause, nullptr) << "Start opens the pause menu";
    ASSERT_TRUE(TakesThePad(*pause));
    ExpectWindowHints();
    ASSERT_NO_FATAL_FAILURE(PadPress(Child(*pause, w.button)));
    engine.RunSeconds(0.5f);
    EXPECT_EQ(OpenWindow<PauseMenu>() != nullptr, w.overThePause) << "the window takes the pause menu's place, or stands over it";
    engine::GameObject* window = w.window();
    ASSERT_NE(window, nullptr) << "the window opened";
    ASSERT_TRUE(TakesThePad(*window));
    ExpectWindowHints();
    ASSERT_NO_FATAL_FAILURE(w.operate(*window));
    engine.RunSeconds(1);
    EXPECT_EQ(w.window(), nullptr) << "closed";
    if (w.overThePause) {
      ASSERT_TRUE(TakesThePad(*pause)) << "the pause menu takes the pad again";
      ASSERT_NO_FATAL_FAILURE(PadPress(Child(*pause, "Box/Resume")));
      engine.RunSeconds(1);
      EXPECT_EQ(OpenWindow<PauseMenu>(), nullptr) << "resumed";
    }
    EXPECT_EQ(Panel(), nullptr) << "back in the run";
  }
}

}  // namespace
}  // namespace scenario
