// The corridor behind the hero in the scene "Game": dressed with the level's stage sprites as
// the run starts, still while the hero walks into the picture and scrolling past him as he
// travels from room to room, a segment that leaves on the left jumping to the right with the
// next pieces of the running lists; a stage without walls is dressed with whole pieces; the
// developer's key re-dresses it only in development mode; a torch on the wall sways its light.
#include "map_scene.h"
#include "core/singleton.h"
#include "dungeon/dungeon_level_assets.h"
#include "platform/core/object_registry.h"
#include "platform/render/light_2d.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/ambient_decorations.h"
#include "presentation/background_controller.h"

namespace scenario {
namespace {

class Corridor : public MapScene {
 protected:
  static std::vector<engine::Transform*> Segments() {
    std::vector<engine::Transform*> segments;
    for (engine::Transform* child : BackgroundController::main->transform().children()) {
      if (!child->gameObject().CompareTag(BackgroundController::kSceneryTag)) segments.push_back(child);
    }
    return segments;
  }
  static engine::SpritePtr Piece(const engine::Transform& segment, int piece) {
    return segment.GetChild(piece)->gameObject().GetComponent<engine::SpriteRenderer>()->sprite;
  }
};

TEST_F(Corridor, ItScrollsWhileTheHeroTravelsAndARecycledSegmentTakesTheNextPieces) {
  OpenFloor({"abcdefgh"});
  BackgroundController* corridor = BackgroundController::main;
  ASSERT_NE(corridor, nullptr) << "the scene holds the corridor";
  ASSERT_EQ(Segments().size(), 2u);
  for (engine::Transform* segment : Segments()) {
    const bool whole = !Piece(*segment, 0) && Piece(*segment, 1);
    EXPECT_TRUE(whole || (Piece(*segment, 0) && Piece(*segment, 1) && Piece(*segment, 2))) << "dressed as the run starts";
  }
  engine::Transform& heroFigure = Player::main->transform();
  const float startX = heroFigure.position().x;
  bool recycled = false;
  engine::Transform* watched = Segments().front();
  float lastX = watched->localPosition().x;
  // Walks to and fro along the row until a segment has gone round.
  for (int trip = 0; trip < 4 && !recycled; ++trip) {
    const char room = trip % 2 == 0 ? 'h' : 'a';
    Click(room);
    Click(room);
    ASSERT_TRUE(engine.RunUntil([&] {
      const float x = watched->localPosition().x;
      if (x > lastX + 1) {
        recycled = true;
        EXPECT_NEAR(x - lastX, BackgroundController::kStripLength, 0.5f) << "it jumps the strip's length";
        if (Piece(*watched, 0) && corridor->topSprites) {
          const auto& running = corridor->topSprites->spritesThatMustSpawnInOrder;
          EXPECT_EQ(Piece(*watched, 0), running[size_t(corridor->topSpriteNum - 1)]) << "the running list's next ceiling";
        }
      }
      lastX = x;
      return recycled || (!run->travelling && !hero->isMoving);
    }, 20));
    engine.RunSeconds(1);
  }
  EXPECT_TRUE(recycled) << "a long walk carries a segment past the left edge";
  EXPECT_GT(heroFigure.position().x, startX) << "the hero walked into the picture first";
}

TEST_F(Corridor, AWallTorchSwaysItsFlamesLight) {
  OpenFloor({"ab"});
  // Torches come with some of the walls' running lists: the developer's key dresses the
  // corridor afresh until one hangs on a wall.
  Singleton::Instance->developmentMode = true;
  for (int dressing = 0; dressing < 20 && engine::FindObjectsOfType<LightFlicker>().empty(); ++dressing) {
    TapKey(engine::KeyCode::M);
  }
  const auto flames = engine::FindObjectsOfType<LightFlicker>();
  ASSERT_FALSE(flames.empty()) << "a torch on the corridor's wall";
  const engine::Ref<LightFlicker> flame(flames.front());
  ASSERT_NE(flame->light2D, nullptr);
  EXPECT_EQ(flame->light2D->lightType, engine::Light2DType::Point);
  EXPECT_TRUE(flame->light2D->isActiveAndEnabled()) << "it lights the corridor";
  const engine::Vector3 before = flame->transform().localEulerAngles();
  engine.RunSeconds(0.3f);
  ASSERT_TRUE(flame) << "still on the wall";
  EXPECT_FALSE(flame->transform().localEulerAngles() == before) << "the flame's light sways";
}

TEST_F(Corridor, AStageWithoutWallsIsDressedWithWholePiecesOnly) {
  OpenFloor({"ab"});
  run->SetLevel(DungeonLevel::Zone::Chaos);
  engine.RunFrames(2);
  for (engine::Transform* segment : Segments()) {
    EXPECT_EQ(Piece(*segment, 0), nullptr);
    EXPECT_NE(Piece(*segment, 1), nullptr);
    EXPECT_EQ(Piece(*segment, 2), nullptr);
  }
  EXPECT_TRUE(BackgroundController::main->chaoseParticles->activeSelf()) << "the Chaos zone's particles";
}

TEST_F(Corridor, TheDeveloperKeyRedressesOnlyInDevelopmentMode) {
  OpenFloor({"ab"});
  BackgroundController* corridor = BackgroundController::main;
  // A re-dress brings the scrolled particles home first.
  corridor->particlesParent->SetPosition({5, 0, 0});
  TapKey(engine::KeyCode::M);
  EXPECT_EQ(corridor->particlesParent->position().x, 5) << "a player's M does nothing";
  Singleton::Instance->developmentMode = true;
  TapKey(engine::KeyCode::M);
  EXPECT_EQ(corridor->particlesParent->position().x, 0) << "re-dressed";
}

}  // namespace
}  // namespace scenario
