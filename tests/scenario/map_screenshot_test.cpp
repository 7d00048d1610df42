// A picture of the floor map drawn by the software renderer once the player has opened the map:
// the rooms the hero can see and the hero's figure are on screen. The picture is kept as
// artifacts/map.png at the repository root.
#include <filesystem>
#include <set>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "platform/render/render_system.h"
#include "tests/support/kept_picture.h"

namespace scenario {
namespace {

TEST_F(BattleScene, AScreenshotOfTheMapShowsTheRoomsInSightAndTheHero) {
  Open({Character::CharacterName::Dadod, {}});
  LangaugeManager::main->ChooseLanague(0);  // CI's picture in English
  ASSERT_NE(DungeonPlayer::main, nullptr);
  // Opening the map shows the rooms in the hero's sight.
  ClickButton(*engine::GameObject::FindWithTag("MapButton"));
  ASSERT_TRUE(engine.RunUntil([&] { return run->viewingTop == GameManager::ViewingTop::map; }, 5));
  engine.RunSeconds(1);  // the views slide into place

  engine::TexturePtr shot = engine::RenderSystem::current().CaptureFrame();
  ASSERT_TRUE(shot);
  std::set<uint32_t> colours;
  for (const engine::Color32& c : shot->rows()) colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
  EXPECT_GE(colours.size(), 8u) << "not blank";

  const engine::Color32 background = shot->GetPixel32(2, 2);
  auto shown = [&](Vector2 world) {
    const Vector2 at = Screen(world);
    return !(shot->GetPixel32(int(at.x), int(at.y)) == background);
  };
  EXPECT_TRUE(shown(DungeonPlayer::main->position())) << "the hero's figure";
  const std::vector<DungeonRoom*> inSight = DungeonRoom::GetAllVisibleRooms();
  EXPECT_GE(inSight.size(), 2u);
  for (const DungeonRoom* room : inSight) EXPECT_TRUE(shown(room->position() + Vector2{0.3f, 0.3f})) << room->gameObject().name;

  EXPECT_TRUE(std::filesystem::file_size(KeepPicture(*shot, "map.png")) > 0);
}

}  // namespace
}  // namespace scenario
