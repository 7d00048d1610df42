// A picture of the battle drawn by the software renderer: the backpack, its items, the hero and
// the enemies are on screen. The picture is kept as artifacts/battle.png at the repository root.
#include <filesystem>
#include <set>

#include "battle_scene.h"
#include "platform/render/render_system.h"
#include "tests/support/kept_picture.h"

namespace scenario {
namespace {

/// The colour of the pixel under a world point.
engine::Color32 PixelAt(const engine::Texture2D& shot, Vector2 world) {
  const Vector2 screen = Screen(world);
  return shot.GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

TEST_F(BattleScene, AScreenshotShowsTheBackpackItemsHeroAndEnemies) {
  Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}});
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));

  engine::TexturePtr shot = engine::RenderSystem::current().CaptureFrame();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 1280);
  EXPECT_EQ(shot->height(), 720);
  std::set<uint32_t> colours;
  for (const engine::Color32& c : shot->rows()) colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
  EXPECT_GE(colours.size(), 8u) << "not blank";

  const engine::Color32 background = shot->GetPixel32(2, 2);
  auto shown = [&](Vector2 world) { return !(PixelAt(*shot, world) == background); };
  EXPECT_TRUE(shown(hero->transform().position())) << "the hero";
  for (const auto& enemy : enemies()) EXPECT_TRUE(shown(enemy->transform().position())) << enemy->gameObject().name;
  for (const ItemMovement* item : ItemMovement::allItems) EXPECT_TRUE(shown(At(*item))) << item->gameObject().name;
  EXPECT_TRUE(shown({1, 1})) << "a backpack square";

  EXPECT_TRUE(std::filesystem::file_size(KeepPicture(*shot, "battle.png")) > 0);
}

}  // namespace
}  // namespace scenario
