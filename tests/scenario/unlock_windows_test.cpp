// Unlock announcements in a run: two unlocks in one frame open two windows, the later on top; one
// item is titled "gm65", several "gm65b", each item's card pinned in the window; the window's
// button closes it.
#include "battle_scene.h"
#include "cards/card.h"
#include "core/langauge_manager.h"
#include "frontend/new_item_window.h"
#include "frontend/new_unlock_manager.h"
#include "platform/ui/text_label.h"

namespace scenario {
namespace {

class UnlockWindows : public BattleScene {};

TEST_F(UnlockWindows, TwoUnlocksInOneFrameOpenTwoWindowsTheSecondOnTop) {
  Open({Character::CharacterName::Dadod, {}});
  ASSERT_NE(NewUnlockManager::main, nullptr);
  std::vector<Item2*> items;
  for (Item2* item : Item2::allItems) {
    if (items.size() < 3 && item->GetComponent<ItemMovement>()) items.push_back(item);
  }
  ASSERT_EQ(items.size(), 3u);
  NewUnlockManager::main->OpenNewItemWindow(*items.front());
  engine::GameObject* second = NewUnlockManager::main->OpenNewItemsWindow(items);
  engine.RunFrames(2);
  const std::vector<NewItemWindow*> windows = engine::FindObjectsOfType<NewItemWindow>();
  ASSERT_EQ(windows.size(), 2u);
  engine::Transform* canvas = second->transform().parent();
  EXPECT_EQ(second->transform().GetSiblingIndex(), canvas->childCount() - 1) << "the later window is drawn on top";
  for (NewItemWindow* window : windows) {
    const bool several = window->transform().IsChildOf(second->transform());
    EXPECT_EQ(window->itemNameText->text(), LangaugeManager::main->GetTextByKey(several ? "gm65b" : "gm65"));
    EXPECT_EQ(window->contentTransform->childCount(), several ? 3 : 1);
    for (Card* card : window->contentTransform->gameObject().GetComponentsInChildren<Card>(true)) EXPECT_TRUE(card->stuck);
  }
  PressButton(second->transform().Find("Box/Close")->gameObject());
  engine.RunSeconds(1);
  EXPECT_EQ(engine::FindObjectsOfType<NewItemWindow>().size(), 1u) << "the top window closed";
}

}  // namespace
}  // namespace scenario
