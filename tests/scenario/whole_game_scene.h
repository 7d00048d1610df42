#pragma once
// The whole game as a player meets it, headless and by scripted input only: the game opened as
// the binary opens it, the title's login and entry buttons, and the auto-player of the quick runs
// for what a run shows, which also begins a story's opening scene and drags the starting items
// laid out beside the bag into it.
#include <optional>
#include <string>
#include <vector>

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

  /// The run the title started, once its start is done and its items are laid out; the journal
  /// begins.
  void BeginPlaying() {
    ASSERT_TRUE(engine.RunUntil([] { return TutorialManager::main && !TutorialManager::main->isLoading; }, 20));
    run = GameManager::main;
    flow = GameFlowManager::main;
    hero = Player::main;
    ASSERT_TRUE(engine.RunUntil([&] { return !LayingOut(); }, 10));
    NewJournal();
    packTried.clear();
  }

  /// A story's opening scene is read and begun; each starting item laid out beside the bag is
  /// dragged onto the first place of the bag where it fits, once the bag is there to take it.
  bool StepBeforeTheRun() override {
    if (engine::GameObject* opening = engine::GameObject::Find("IntroCinematic(Clone)"); opening && opening->activeInHierarchy()) {
      journal.Note("the story's opening");
      engine.RunSeconds(1);
      ClickButton(opening->transform().Find("Begin")->gameObject());
      engine.RunSeconds(0.5f);
      return true;
    }
    if (OpenHintsButton() || InBattle()) return false;
    if (run->mapandInventoryButtons && !run->mapandInventoryButtons->activeInHierarchy()) {
      // Until the story's hero has found his backpack the map is out of reach: what stands
      // beside him is all there is, and the backpack takes a while to come down.
      if (engine::GameObject* beside = WaitingBesideTheHero()) {
        journal.Note("press " + beside->name);
        return PressBeside(*beside);
      }
      engine.RunSeconds(0.5f);
      return true;
    }
    bool packed = false;
    for (ItemMovement* item : std::vector(ItemMovement::allItems)) {
      if (item->inGrid || item->returnsToOutOfInventoryPosition || !item->moveToItemTransform || item->isTransiting) continue;
      if (Zodo::main && Zodo::main->CardIsOwned(item->gameObject())) continue;  // the deck's carvings
      const engine::Ref<ItemMovement> handle(item);
      if (std::ranges::any_of(packTried, [&](const engine::Ref<ItemMovement>& tried) { return tried.get() == item; })) continue;
      const std::optional<Vector2> place = FirstFreePlace(*item);
      if (!place) continue;
      packTried.push_back(handle);
      journal.Note("pack " + item->gameObject().name);
      DropInTheBag(*item, *place);
      packed = true;
    }
    return packed;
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

  /// The starting items the player has dragged towards the bag.
  std::vector<engine::Ref<ItemMovement>> packTried;
};

}  // namespace scenario
