// The curse choice in the scene "Game", opened by the developer's key V and played with the
// mouse: the dialog stands on the front canvas with its title and three curses; the pressed
// tile's curse goes into the pool with the counter's "+1", and the window animates out.
#include "battle_scene.h"
#include "combat/combat_calls.h"
#include "core/singleton.h"
#include "heroes/select_item_dialogue.h"
#include "heroes/ui_carving_indicator.h"
#include "run/curse_manager.h"

namespace scenario {
namespace {

using engine::KeyCode;

class CurseChoice : public BattleScene {
 protected:
  static std::vector<UICarvingIndicator*> Tiles(const SelectItemDialogue& dialogue) {
    std::vector<UICarvingIndicator*> tiles;
    for (engine::Transform* child : dialogue.itemParent->children()) {
      if (auto* tile = child->gameObject().GetComponent<UICarvingIndicator>()) tiles.push_back(tile);
    }
    return tiles;
  }
};

TEST_F(CurseChoice, ThePickedCurseGoesIntoThePoolAndTheWindowLeaves) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  Singleton::Instance->developmentMode = true;
  ASSERT_NE(CurseManager::Instance, nullptr);
  ASSERT_EQ(CurseManager::Instance->CursesStored(), 0);

  TapKey(KeyCode::V);
  const auto dialogues = engine::FindObjectsOfType<SelectItemDialogue>();
  ASSERT_EQ(dialogues.size(), 1u);
  const engine::Ref<SelectItemDialogue> dialogue(dialogues.front());
  EXPECT_TRUE(dialogue->gameObject().transform().parent()->gameObject().CompareTag("FrontCanvas"));
  EXPECT_EQ(dialogue->titleText->text(), combat::GetTextByKey("ce49"));
  EXPECT_FALSE(dialogue->doneButton->activeSelf()) << "the player must pick one";
  const std::vector<UICarvingIndicator*> tiles = Tiles(*dialogue);
  ASSERT_EQ(tiles.size(), 3u);
  for (const UICarvingIndicator* tile : tiles) {
    ASSERT_NE(tile->GetItem(), nullptr);
    EXPECT_TRUE(Item2::ShareItemTypes(tile->GetItem()->itemType, {Item2::ItemType::Curse})) << tile->GetItem()->displayName;
  }
  engine.RunSeconds(0.5f);  // the window comes in

  const std::string picked = tiles[1]->GetItem()->gameObject().name;
  ClickButton(tiles[1]->gameObject());
  ASSERT_EQ(CurseManager::Instance->CursesStored(), 1);
  const engine::GameObject& stored = CurseManager::Instance->transform().GetChild(0)->gameObject();
  EXPECT_EQ(Item2::GetDisplayName(stored.name), Item2::GetDisplayName(picked));
  EXPECT_FALSE(stored.activeSelf()) << "kept out of play until a curse is thrown";
  EXPECT_EQ(CurseIndicators(), (std::vector<std::string>{"+1"}));
  EXPECT_EQ(run->curseText->text(), "1");
  EXPECT_FALSE(run->viewingEvent);

  engine.RunSeconds(1);
  EXPECT_FALSE(dialogue) << "the window went after its way out";
  EXPECT_EQ(CurseManager::Instance->CursesStored(), 1);
}

}  // namespace
}  // namespace scenario
