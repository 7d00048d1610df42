// The padlocked chest of a quick run's second floors and the key the same floor hides, played
// through the mouse in the scene "Game": the key hook's room opens its dialog, taking the key
// lays it out beside the bag, and the key dropped on the padlocked chest opens it.
#include "battle_scene.h"
#include "dungeon/chest.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/random_event_master.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"

namespace scenario {
namespace {

class QuickRunKey : public BattleScene {
 protected:
  void SetUp() override { Open({Character::CharacterName::Dadod, {}}); }

  /// The room's event, played as the hero's arrival plays it.
  DungeonEvent& Arrive(const std::string& room) {
    auto* event = engine::Instantiate(room, {}, 0)->GetComponent<DungeonEvent>();
    engine.RunFrames(1);
    event->Play();
    engine.RunSeconds(1);
    return *event;
  }

  static Item2* LooseKey() {
    for (Item2* item : Item2::allItems) {
      if (item->gameObject().name.starts_with("Iron Key") && item->itemMovement && !item->destroyed) return item;
    }
    return nullptr;
  }
};

TEST_F(QuickRunKey, TheKeyHookHandsOverTheKeyThatOpensThePadlockedChest) {
  const DungeonEvent& hook = Arrive("Key Room");
  const std::vector<RandomEventMaster*> dialogs = engine::FindObjectsOfType<RandomEventMaster>();
  ASSERT_EQ(dialogs.size(), 1u) << "the room opens the key hook's dialog";
  RandomEventMaster& dialog = *dialogs.front();
  EXPECT_EQ(dialog.eventTextKey, "evkey");
  ASSERT_EQ(LooseKey(), nullptr);

  ClickButton(dialog.buttons->transform().GetChild(0)->gameObject());
  engine.RunSeconds(2);
  PressButton(*dialog.doneButton);
  engine.RunSeconds(1);
  const engine::Ref<Item2> key(LooseKey());
  ASSERT_TRUE(key) << "taking the key lays out the iron key itself";
  EXPECT_TRUE(hook.IsFinished());

  Arrive("Padlocked Chest Room");
  const std::vector<Chest*> chests = engine::FindObjectsOfType<Chest>();
  ASSERT_EQ(chests.size(), 1u);
  const engine::Ref<Chest> chest(chests.front());
  ASSERT_TRUE(chest->padlock);
  const engine::Vector3 at = chest->transform().position();
  DragAndDrop(At(*key->itemMovement), {at.x, at.y});
  engine.RunSeconds(1);
  EXPECT_TRUE(chest->isOpen);
  EXPECT_TRUE(!key || key->destroyed) << "the key goes with the padlock";
}

}  // namespace
}  // namespace scenario
