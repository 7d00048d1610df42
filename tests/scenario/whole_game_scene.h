#pragma once
// The whole game as a player meets it, headless and by scripted input only: the game opened as
// the binary opens it, the title's login and entry buttons, and the auto-player of the quick runs
// for what a run shows. A run the title started begins with the player reading the hints shown
// to a new player and dragging the starting items laid out beside the bag into it.
#include <optional>
#include <string>

#include "platform/util/random.h"
#include "presentation/scene_loader.h"
#include "quick_run_scene.h"
#include "title_steps.h"

namespace scenario {

class WholeGameScene : public QuickRunScene, public TitleSteps<WholeGameScene> {
  friend TitleSteps<WholeGameScene>;

 protected:
  using Hero = Character::CharacterName;
  using TitleSteps<WholeGameScene>::InScene;

  /// The run the title started, once its start is done and its items are laid out: the player
  /// drags each starting item beside the bag onto the first place it fits, and the journal begins.
  void BeginPlaying() {
    ASSERT_TRUE(engine.RunUntil([] { return TutorialManager::main && !TutorialManager::main->isLoading; }, 20));
    run = GameManager::main;
    flow = GameFlowManager::main;
    hero = Player::main;
    ASSERT_TRUE(engine.RunUntil([&] { return !LayingOut(); }, 10));
    for (int hints = 0; hints < 5 && OpenHintsButton(); ++hints) {
      ClickButton(*OpenHintsButton());
      engine.RunSeconds(0.5f);
    }
    for (ItemMovement* item : std::vector(ItemMovement::allItems)) {
      if (item->inGrid || item->returnsToOutOfInventoryPosition || !item->moveToItemTransform) continue;
      if (Zodo::main && Zodo::main->CardIsOwned(item->gameObject())) continue;  // the deck's carvings
      const std::optional<Vector2> place = FirstFreePlace(*item);
      ASSERT_TRUE(place) << "no room in the bag for " << item->gameObject().name;
      DropInTheBag(*item, *place);
      EXPECT_TRUE(item->inGrid) << item->gameObject().name << " dropped into the bag";
    }
    engine.RunSeconds(0.5f);
    NewJournal();
  }

  /// The run's end as the player leaves it: a fallen hero's death screen, whose button named
  /// `leave` is pressed; a won run leaves by itself. True once the scene `next` has loaded.
  bool LeaveTheEndedRun(const char* leave, const char* next) {
    if (Lost()) {
      if (!engine.RunUntil([&] { return run->retryButton && run->retryButton->activeInHierarchy(); }, 5)) return false;
      engine::Transform* button = run->retryButton->transform().Find(leave);
      if (!button || !button->gameObject().activeInHierarchy()) return false;
      PressButton(button->gameObject());
    }
    return engine.RunUntil([&] { return InScene(next) && SceneLoader::main && !SceneLoader::main->isLoading; }, 30);
  }
};

}  // namespace scenario
