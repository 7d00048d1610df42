// Achievements in the game: on the community platform a hero who starts with five shivs has
// "ShivMaster" listed for upload as the fifth enters the bag; taking a shiv out and putting it
// back through the mouse raises it again, and the list still holds it once.
#include "battle_scene.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "publisher/login_manager.h"
#include "saves/console_wrapper.h"

namespace scenario {
namespace {

class AchievementsScene : public BattleScene {
 protected:
  AchievementsScene() { LoginManager::Instance().platInfo.vxpid = "1314"; }
  ~AchievementsScene() override { LoginManager::Instance().platInfo = {}; }

  engine::LogCapture log;
};

TEST_F(AchievementsScene, FiveShivsInTheBagAreListedOnceForUpload) {
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Shiv", "Shiv", "Shiv", "Shiv", "Shiv", "Bread Loaf"});
  std::vector<ItemMovement*> shivs;
  for (ItemMovement* item : ItemMovement::allItems) {
    if (Item2::GetDisplayName(item->gameObject().name) == "SHIV" && item->inGrid) shivs.push_back(item);
  }
  ASSERT_EQ(shivs.size(), 5u);
  EXPECT_EQ(engine::PlayerPrefs::GetString("ZorvAch1"), R"(["ShivMaster"])");
  const int raised = log.Count("Achievement considered: ShivMaster");
  EXPECT_GE(raised, 1);

  // Out of the bag, onto the floor beside it, and back to its square.
  ItemMovement* shiv = shivs.front();
  const Vector2 square = At(*shiv);
  DragAndDrop(square, {4, 2});
  ASSERT_FALSE(shiv->inGrid);
  DragAndDrop(At(*shiv), square);
  ASSERT_TRUE(shiv->inGrid);
  EXPECT_EQ(log.Count("Achievement considered: ShivMaster"), raised + 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("ZorvAch1"), R"(["ShivMaster"])");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("NodAch1"));
  EXPECT_FALSE(ConsoleWrapper::Instance().SaveInProgress()) << "the scene loader never waits in this edition";
}

}  // namespace
}  // namespace scenario
