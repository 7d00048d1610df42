// Tiled markings: each square shows the tile that joins its neighbours, and a marking taken away
// fades and removes its squares.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"
#include "presentation/presentation_install.h"
#include "presentation/tiler.h"

namespace presentation_test {
namespace {

// Square() puts a marking at a given place with a renderer, a set of blank sprites and the fade
// from DressTilerFade. The squares find each other through the static list Tiler::tilers: SetTile
// picks a number from the neighbours there, and FadeAllTilers takes squares out of it by type. The
// sprites are separate objects, so comparing pointers tells which one is shown.
class Tilers : public ::testing::Test {
 protected:
  Tiler& Square(engine::Vector3 at, int spriteCount = 16, Tiler::Type type = Tiler::Type::MovementSpace) {
    engine::GameObject* go = engine::GameObject::Create("Square");
    go->transform().SetLocalPosition(at);
    go->AddComponent<engine::SpriteRenderer>();
    auto* tiler = go->AddComponent<Tiler>();
    tiler->type = type;
    for (int i = 0; i < spriteCount; ++i) tiler->sprites.push_back(std::make_shared<engine::Sprite>());
    presentation::DressTilerFade(*go);
    return *tiler;
  }
  engine::HeadlessEngine engine{engine::source_tree::Content()};
};

TEST_F(Tilers, EachSquareShowsTheTileOfItsNeighbours) {
  Tiler& corner = Square({0, 0, 0});
  Square({0, 1.2f, 0});   // up, within half a unit
  Square({-1, 0, 0});     // left
  Square({5, 5, 0});
  corner.SetTile();
  EXPECT_EQ(corner.tileNumber(), 9);
  // Squares join the list in the order they are made, so the last entry is the one at (5, 5),
  // which has no neighbour.
  Tiler& alone = *Tiler::tilers.back();
  alone.SetTile();
  EXPECT_EQ(alone.tileNumber(), 15);
}

TEST_F(Tilers, ATileBeyondTheSpritesShowsTheLast) {
  Tiler& square = Square({0, 0, 0}, 10);
  square.SetTile(Tiler::GetTileNumber(true, true, true, true));
  EXPECT_EQ(square.tileNumber(), 14);
  // The number stays 14, but with ten sprites the index is held at the last, 9.
  EXPECT_EQ(square.GetComponent<engine::SpriteRenderer>()->sprite, square.sprites[9]);
}

TEST_F(Tilers, FadingAKindRemovesOnlyItsSquares) {
  Square({0, 0, 0});
  Square({1, 0, 0});
  Tiler& other = Square({3, 0, 0}, 16, Tiler::Type::SpecialReorganizationArea);
  Tiler::FadeAllTilers(Tiler::Type::MovementSpace);
  engine.RunSeconds(0.5f);
  ASSERT_EQ(Tiler::tilers.size(), 1u);
  EXPECT_EQ(Tiler::tilers.front(), &other);
  // Unspecified stands for all types here, so the reorganization square that outlived the first
  // call goes too.
  Tiler::FadeAllTilers(Tiler::Type::Unspecified);
  engine.RunSeconds(0.5f);
  EXPECT_TRUE(Tiler::tilers.empty());
}

}  // namespace
}  // namespace presentation_test
