// Unlock announcements in a run, opened by the player's click on a story mission's victory chest:
// its unlocks open their windows in one frame, the later on top; one item is titled "gm65",
// several "gm65b", each item's card pinned in the window; a mission the chest unlocks opens its
// own window over the items'; the window's button closes it.
#include "battle_scene.h"
#include "cards/card.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/chest.h"
#include "dungeon/dungeon_event.h"
#include "frontend/new_item_window.h"
#include "frontend/new_unlock_manager.h"
#include "heroes/debug_item_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "run/missions.h"
#include "run/run_type_assets.h"
#include "saves/meta_progress_save_manager.h"

namespace scenario {
namespace {

// The chest is created here and the press lands on the same point, so the click hits it.
constexpr Vector2 kChestAt{4, -2};

// A test picks items with Locked, hands them to Rewarding, clicks the chest open with
// OpenVictoryChest and then reads the result through Windows. Rewarding has to come before the
// click, because the mission it places in the singleton is the one the chest pays out.
class UnlockWindows : public BattleScene {
 protected:
  void SetUp() override { Open({Character::CharacterName::Dadod, {}}); }
  // The singleton's mission is set by Rewarding, so it is dropped here to keep it from reaching a
  // later test.
  void TearDown() override { Singleton::Instance->mission = nullptr; }

  /// The story mission under way rewards these catalogue items (and missions).
  static void Rewarding(const std::vector<engine::GameObject*>& items, std::vector<std::shared_ptr<Missions>> missions = {}) {
    // Works on a copy, so emptying the reward lists leaves the catalogue's mission as it was.
    auto mission = std::make_shared<Missions>(*RunTypeAssets::Get().FindMission("The First Descent"));
    mission->rewards.clear();
    mission->rewardsBackup.clear();
    for (engine::GameObject* item : items) mission->rewards.emplace_back(item);
    // With no missions passed, this empties the list, so the copied mission's own mission rewards
    // open no extra window.
    mission->rewardsMissions = std::move(missions);
    Singleton::Instance->mission = mission;
  }
  /// Catalogue items with a card that the player has not unlocked.
  static std::vector<engine::GameObject*> Locked(size_t count) {
    // Holds at most `count` items in catalogue order and may hold fewer, which is why the tests
    // assert the size. Items already unlocked are passed over, or a later check that the chest
    // unlocked them would prove nothing.
    std::vector<engine::GameObject*> found;
    for (const engine::Ref<Item2>& item : DebugItemManager::main->item2s) {
      if (found.size() == count) break;
      const bool loot = std::ranges::find(item->itemType, Item2::ItemType::Loot) != item->itemType.end();
      if (item && !loot && item->GetComponent<ItemMovement>() && !MetaProgressSaveManager::main->ItemIsUnlocked(*item)) {
        found.push_back(&item->gameObject());
      }
    }
    return found;
  }
  /// The victory chest in a room of its own, clicked open.
  void OpenVictoryChest() {
    engine::GameObject* room = engine::GameObject::Create("ChestRoom");
    auto* event = room->AddComponent<DungeonEvent>();
    engine::GameObject* made = engine::Instantiate(std::string("Victory Chest"), {kChestAt.x, kChestAt.y, -2.5f}, 0, &room->transform());
    // The event is assigned by hand before any frame runs, since this chest is built outside a
    // generated dungeon room.
    made->GetComponent<Chest>()->dungeonEvent = event;
    engine.RunFrames(2);
    Press(kChestAt);
    Release();
    engine.RunSeconds(1);
  }
  static NewItemWindow* WindowOf(const engine::GameObject& window) { return window.GetComponentInChildren<NewItemWindow>(); }
  static std::vector<engine::GameObject*> Windows() {
    std::vector<engine::GameObject*> roots;
    for (NewItemWindow* window : engine::FindObjectsOfType<NewItemWindow>()) {
      // Climbs from the window component to the ancestor directly under a canvas: for Canvas > A >
      // B with the component on B, it yields A. Sibling indexes can only be compared at that
      // level.
      engine::Transform* root = &window->transform();
      while (root->parent() && !root->parent()->gameObject().GetComponent<engine::Canvas>()) root = root->parent();
      roots.push_back(&root->gameObject());
    }
    // Later siblings draw over earlier ones, so front() is the lowest window and back() the
    // topmost.
    std::sort(roots.begin(), roots.end(), [](engine::GameObject* a, engine::GameObject* b) {
      return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
    });
    return roots;
  }
};

TEST_F(UnlockWindows, TwoUnlocksInOneFrameOpenTwoWindowsTheSecondOnTop) {
  const std::vector<engine::GameObject*> items = Locked(1);
  ASSERT_EQ(items.size(), 1u);
  auto reward = std::make_shared<Missions>(*RunTypeAssets::Get().FindMission("The First Descent"));
  Rewarding(items, {reward});
  OpenVictoryChest();
  ASSERT_NE(NewUnlockManager::main, nullptr);
  const std::vector<engine::GameObject*> windows = Windows();
  ASSERT_EQ(windows.size(), 2u);
  engine::Transform* canvas = windows.back()->transform().parent();
  // Sibling indexes start at 0: among five children of the canvas, the one on top has index 4.
  EXPECT_EQ(windows.back()->transform().GetSiblingIndex(), canvas->childCount() - 1) << "the later window is drawn on top";
  EXPECT_EQ(WindowOf(*windows.front())->itemNameText->text(), LangaugeManager::main->GetTextByKey("gm65"));
  EXPECT_EQ(WindowOf(*windows.front())->contentTransform->childCount(), 1);
  EXPECT_EQ(WindowOf(*windows.back())->itemNameText->text(), LangaugeManager::main->GetTextByKey("gm72"));
  for (engine::GameObject* window : windows) {
    // Passing true includes cards on inactive objects.
    for (Card* card : WindowOf(*window)->contentTransform->gameObject().GetComponentsInChildren<Card>(true)) EXPECT_TRUE(card->stuck);
  }
  // The path is relative to the window's root, which is what Windows returns.
  PressButton(windows.back()->transform().Find("Box/Close")->gameObject());
  engine.RunSeconds(1);
  EXPECT_EQ(engine::FindObjectsOfType<NewItemWindow>().size(), 1u) << "the top window closed";
}

TEST_F(UnlockWindows, SeveralItemsShareOneWindowTitledForSeveral) {
  const std::vector<engine::GameObject*> items = Locked(3);
  ASSERT_EQ(items.size(), 3u);
  Rewarding(items);
  OpenVictoryChest();
  const std::vector<engine::GameObject*> windows = Windows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(WindowOf(*windows.front())->itemNameText->text(), LangaugeManager::main->GetTextByKey("gm65b"));
  EXPECT_EQ(WindowOf(*windows.front())->contentTransform->childCount(), 3);
  // Looks past the window to the saved progress: each item shown must also be recorded as
  // unlocked.
  for (engine::GameObject* item : items) EXPECT_TRUE(MetaProgressSaveManager::main->ItemIsUnlocked(item->name));
}

}  // namespace
}  // namespace scenario
