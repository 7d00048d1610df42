#pragma once
// The pause menu played with a game pad, shared by the run and the town: Start opens it, and
// each of its windows (the options, the encyclopedia, the quit question) is reached, worked and
// closed, each taking the pad from the menu and, once closed, leaving the game as it was. A
// mixin over a fixture that also has the pad's steps.
#include <functional>

#include "core/singleton.h"
#include "frontend/confirm.h"
#include "frontend/item_atlas.h"
#include "frontend/options.h"
#include "frontend/pause_menu.h"
#include "pad_steps.h"
#include "platform/ui/toggle.h"

namespace scenario {

template <class Fixture>
class PadPauseSteps {
 protected:
  /// Each window of the pause menu, opened by Start and its button, played and closed.
  void PlayThePauseMenusWindows() {
    Fixture& f = static_cast<Fixture&>(*this);
    /// A window of the pause menu: the button that opens it, the window found open, the pad's
    /// work in it, which ends by closing it, and whether the window stood over the pause menu (a
    /// question) or took its place.
    struct PauseWindow {
      const char* button;
      std::function<engine::GameObject*()> window;
      std::function<void(engine::GameObject& window)> operate;
      bool overThePause = false;
    };
    const PauseWindow windows[] = {
        {"Box/Options", Fixture::template OpenWindow<Options>,
         [&](engine::GameObject& window) {
           engine::Toggle* snap = window.GetComponent<Options>()->snapToBuildingGridToggle.get();
           const bool was = snap->isOn();
           ASSERT_NO_FATAL_FAILURE(f.PadPress(snap->gameObject()));
           EXPECT_EQ(Singleton::Instance->snapToGrid, !was);
           ASSERT_NO_FATAL_FAILURE(f.PadPress(snap->gameObject()));
           ASSERT_NO_FATAL_FAILURE(f.PadPress(Fixture::Child(window, "Box/Close")));
         }},
        {"Box/Atlas", Fixture::template OpenWindow<ItemAtlas>,
         [&](engine::GameObject& window) {
           auto* atlas = window.GetComponent<ItemAtlas>();
           ASSERT_NO_FATAL_FAILURE(f.PadPress(Fixture::Child(window, "Box/Enemies")));
           EXPECT_EQ(atlas->viewType, ItemAtlas::ViewType::enemies) << "the enemies' pages";
           f.Tap(Pad::East);  // B closes it
         }},
        {"Box/Quit", Fixture::template OpenWindow<Confirm>,
         [&](engine::GameObject& window) {
           ASSERT_NO_FATAL_FAILURE(f.PadPress(window.GetComponent<Confirm>()->noButton->gameObject()));
         },
         true},
    };
    for (const PauseWindow& w : windows) {
      SCOPED_TRACE(w.button);
      f.Tap(Pad::Start);
      f.engine.RunSeconds(0.5f);
      engine::GameObject* pause = Fixture::template OpenWindow<PauseMenu>();
      ASSERT_NE(pause, nullptr) << "Start opens the pause menu";
      ASSERT_TRUE(Fixture::TakesThePad(*pause));
      Fixture::ExpectWindowHints();
      ASSERT_NO_FATAL_FAILURE(f.PadPress(Fixture::Child(*pause, w.button)));
      f.engine.RunSeconds(0.5f);
      EXPECT_EQ(Fixture::template OpenWindow<PauseMenu>() != nullptr, w.overThePause)
          << "the window takes the pause menu's place, or stands over it";
      engine::GameObject* window = w.window();
      ASSERT_NE(window, nullptr) << "the window opened";
      ASSERT_TRUE(Fixture::TakesThePad(*window));
      Fixture::ExpectWindowHints();
      ASSERT_NO_FATAL_FAILURE(w.operate(*window));
      f.engine.RunSeconds(1);
      EXPECT_EQ(w.window(), nullptr) << "closed";
      if (w.overThePause) {
        ASSERT_TRUE(Fixture::TakesThePad(*pause)) << "the pause menu takes the pad again";
        ASSERT_NO_FATAL_FAILURE(f.PadPress(Fixture::Child(*pause, "Box/Resume")));
        f.engine.RunSeconds(1);
        EXPECT_EQ(Fixture::template OpenWindow<PauseMenu>(), nullptr) << "resumed";
      }
      EXPECT_EQ(Fixture::Panel(), nullptr) << "back where the menu was opened";
    }
  }
};

}  // namespace scenario
