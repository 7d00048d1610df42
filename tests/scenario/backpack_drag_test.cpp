// Dragging in the backpack, played through the mouse: a dropped item stands on its border tile;
// in battle a bumper that may move to a neighbouring square shows, while held, the free squares
// it may move to and outlines the crate on its right, which its use would push, but not the
// tonic elsewhere. The held moment is kept as artifacts/backpack-drag.png, the bag after the
// drops as artifacts/backpack-drop.png.
#include <algorithm>
#include <filesystem>

#include "battle_scene.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "practice_items.h"
#include "presentation/tiler.h"

namespace scenario {
namespace {

class BackpackDrag : public BattleScene {
 protected:
  BackpackDrag() {
    PracticeBumper("Practice Bumper", Item2::Area::adjacent);
    PracticeItem("Practice Crate", Item2::Effect::Type::Block, 1, Item2::Effect::Target::player, {150, 110, 70, 255});
  }

  /// The movement squares on screen, at their world points.
  static std::vector<Vector2> MovementSquares() {
    std::vector<Vector2> squares;
    for (const Tiler* tile : Tiler::tilers) {
      if (tile->type == Tiler::Type::MovementSpace && tile->gameObject().activeInHierarchy()) {
        squares.push_back(tile->transform().position());
      }
    }
    std::sort(squares.begin(), squares.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    return squares;
  }

  static bool Outlined(const ItemMovement& item) {
    return item.itemHighlightBordersParent && item.itemHighlightBordersParent->gameObject().activeInHierarchy() &&
           item.itemHighlightBordersParent->childCount() > 0;
  }

  /// How many pixels of the square around a world point differ between two pictures.
  static int ChangedPixels(const engine::Texture2D& before, const engine::Texture2D& after, Vector2 world) {
    const Vector2 centre = Screen(world);
    int changed = 0;
    for (int y = int(centre.y) - 32; y < int(centre.y) + 32; ++y) {
      for (int x = int(centre.x) - 32; x < int(centre.x) + 32; ++x) {
        changed += !(before.GetPixel32(x, y) == after.GetPixel32(x, y));
      }
    }
    return changed;
  }

  static engine::TexturePtr Picture() { return engine::RenderSystem::current().CaptureFrame(); }

  /// The item stands on one border tile with a picture of the hero's frame.
  static void ExpectOneBorderTile(const ItemMovement& item) {
    ASSERT_TRUE(item.itemBackgroundBordersParent) << item.gameObject().name;
    EXPECT_TRUE(item.itemBackgroundBordersParent->gameObject().activeInHierarchy()) << item.gameObject().name;
    ASSERT_EQ(item.itemBackgroundBordersParent->childCount(), 1) << item.gameObject().name;
    const auto* tile = item.itemBackgroundBordersParent->children().front()->gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(tile && tile->sprite) << item.gameObject().name;
  }
};

TEST_F(BackpackDrag, TheHeldItemShowsItsSquaresAndReachAndDroppedItsBorder) {
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Practice Bumper", "Practice Crate", "Red Tonic"});
  ItemMovement* bumper = Item("Practice Bumper");
  ItemMovement* crate = Item("Practice Crate");
  ItemMovement* tonic = Item("Red Tonic");
  ASSERT_TRUE(bumper && crate && tonic);
  // The bag is three by three, x from -1 to 1 and y from 1 to 3.
  DragAndDrop(At(*bumper), {-1, 2});
  DragAndDrop(At(*crate), {0, 2});
  DragAndDrop(At(*tonic), {1, 1});
  ExpectOneBorderTile(*tonic);
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  engine.RunSeconds(0.5f);  // squares of the arranging have faded
  ASSERT_TRUE(MovementSquares().empty());
  const engine::TexturePtr before = Picture();

  Press(At(*bumper));
  engine.RunFrames(10);
  ASSERT_TRUE(bumper->isDragging);
  EXPECT_EQ(MovementSquares(), (std::vector<Vector2>{{-1, 1}, {-1, 3}})) << "the free squares beside it";
  EXPECT_TRUE(Outlined(*crate)) << "its use pushes the crate on its right";
  EXPECT_FALSE(Outlined(*tonic));
  const engine::TexturePtr held = Picture();
  EXPECT_GT(ChangedPixels(*before, *held, {-1, 3}), 0) << "a movement square is drawn";
  EXPECT_GT(ChangedPixels(*before, *held, At(*crate)), 0) << "the outline is drawn";
  EXPECT_GT(std::filesystem::file_size(KeepPicture(*held, "backpack-drag.png")), 0u);

  // Put back where it was, it is not used and stands on its border tile again.
  Release();
  SettleAction();
  EXPECT_EQ(At(*bumper), (Vector2{-1, 2}));
  EXPECT_EQ(hero->AP, hero->APperTurn);
  EXPECT_FALSE(Outlined(*crate));
  ExpectOneBorderTile(*bumper);
  engine.RunSeconds(0.5f);
  EXPECT_TRUE(MovementSquares().empty());
  EXPECT_GT(std::filesystem::file_size(KeepPicture(*Picture(), "backpack-drop.png")), 0u);
}

}  // namespace
}  // namespace scenario
