// Tilemaps: bounds that grow with tiles and shrink on request, origin and size, cell and world
// conversion, refreshed looks, and drawing each tile in its cell.
#include "render_fixture.h"

#include "platform/render/tilemap.h"

namespace engine::testing {
namespace {

// Builds a tilemap under a grid, with a green and a blue tile, for tests that fill cells and check
// bounds, conversions, sprites and pixels. The grid is the map's parent and supplies the cell
// size, while the map's own position shifts the cells in the world. Bounds are written as lowest
// cell and size, not as two corners. A tile's sprite is looked up when the tile is set and again
// on RefreshAllTiles, so the order in which neighbours are set shows in the result.
class TilemapTest : public RenderTest {
 protected:
  TilemapTest() {
    GameObject* gridObject = GameObject::Create("Grid");
    gridObject->AddComponent<Grid>();
    GameObject* mapObject = GameObject::Create("Overworld_Tilemap", &gridObject->transform());
    map = mapObject->AddComponent<Tilemap>();
    mapObject->AddComponent<TilemapRenderer>();
    grass = MakeTile("grass", kGreen);
    water = MakeTile("water", kBlue);
  }
  static std::shared_ptr<Tile> MakeTile(const std::string& name, Color32 colour) {
    auto tile = std::make_shared<Tile>();
    tile->name = name;
    // The default 64 pixels make a sprite one unit square, which fills a 1 x 1 cell.
    tile->sprite = Sprite::Create(SolidTexture(colour));
    return tile;
  }
  Tilemap* map = nullptr;
  std::shared_ptr<Tile> grass, water;
};

TEST_F(TilemapTest, BoundsGrowWithTilesAndShrinkToTheCellsInUse) {
  EXPECT_EQ(map->cellBounds(), (BoundsInt{{0, 0, 0}, {0, 0, 0}}));
  map->SetTile({-2, 1, 0}, grass);
  map->SetTile({3, -1, 0}, water);
  map->SetTile({0, 4, 0}, grass);
  // Cells x -2..3 and y -1..4 are six each way, with one layer in z.
  EXPECT_EQ(map->cellBounds(), (BoundsInt{{-2, -1, 0}, {6, 6, 1}}));

  map->SetTile({-2, 1, 0}, nullptr);  // emptying a cell leaves the bounds
  map->SetTile({0, 4, 0}, nullptr);
  EXPECT_EQ(map->cellBounds(), (BoundsInt{{-2, -1, 0}, {6, 6, 1}}));
  // Only the water at (3, -1) is left, so the box closes round that single cell.
  map->CompressBounds();
  EXPECT_EQ(map->cellBounds(), (BoundsInt{{3, -1, 0}, {1, 1, 1}}));
  EXPECT_EQ(map->origin(), (Vector3Int{3, -1, 0}));
  EXPECT_EQ(map->size(), (Vector3Int{1, 1, 1}));

  map->SetTile({3, -1, 0}, nullptr);
  map->CompressBounds();
  // With no tile left, the size falls to zero on each axis, z included.
  EXPECT_EQ(map->size(), (Vector3Int{0, 0, 0}));
}

TEST_F(TilemapTest, OriginAndSizeSetTheBoundsAndDropTilesOutside) {
  map->SetTile({0, 0, 0}, grass);
  map->SetTile({9, 9, 0}, water);
  map->SetOrigin({-1, -1, 0});
  map->SetSize({5, 4, 0});  // flat bounds, as a saved town sets them
  // These bounds cover x -1..3 and y -1..2, which keeps (0, 0) and drops (9, 9). A z size of 0
  // still leaves the tiles at z = 0 in place.
  EXPECT_EQ(map->cellBounds(), (BoundsInt{{-1, -1, 0}, {5, 4, 0}}));
  EXPECT_TRUE(map->HasTile({0, 0, 0}));
  EXPECT_FALSE(map->HasTile({9, 9, 0}));
  // (2, 2) is in the top row of the bounds, and setting it does not raise the flat z size to 1.
  map->SetTile({2, 2, 0}, water);  // inside: the bounds stay
  EXPECT_EQ(map->cellBounds(), (BoundsInt{{-1, -1, 0}, {5, 4, 0}}));
  EXPECT_EQ(map->GetTile({2, 2, 0})->name, "water");
}

TEST_F(TilemapTest, CellsAndWorldConvertThroughTheGrid) {
  map->transform().SetPosition({10, 0, 0});
  map->transform().parent()->gameObject().GetComponent<Grid>()->cellSize = {2, 1, 0};
  // x is 10 + 1 x 2 = 12; the centre below adds half a cell, 1 across and 0.5 up.
  EXPECT_EQ(map->CellToWorld({1, 3, 0}), (Vector3{12, 3, 0}));
  EXPECT_EQ(map->GetCellCenterWorld({1, 3, 0}), (Vector3{13, 3.5f, 0}));
  EXPECT_EQ(map->WorldToCell({13.9f, 3.99f, 0}), (Vector3Int{1, 3, 0}));
  // (9.5 - 10) / 2 is -0.25 and must round down to -1. Cutting off the fraction would put it in
  // cell 0.
  EXPECT_EQ(map->WorldToCell({9.5f, -0.5f, 0}), (Vector3Int{-1, -1, 0}));
}

/// Shows water when the cell above holds a tile, grass otherwise.
class ShoreTile : public TileBase {
 public:
  SpritePtr open, shaded;
  void GetTileData(Vector3Int cell, const Tilemap& map, TileData& data) const override {
    // The answer depends on the map at the moment of the call, so it goes stale when the cell
    // above changes later.
    data.sprite = map.HasTile({cell.x, cell.y + 1, cell.z}) ? shaded : open;
  }
};

TEST_F(TilemapTest, RefreshAllTilesAsksEachTileForItsLookAgain) {
  auto shore = std::make_shared<ShoreTile>();
  shore->open = grass->sprite;
  shore->shaded = water->sprite;
  // The lower cell must be set first: with (0, 1) still empty it takes the open sprite, and
  // setting (0, 1) afterwards does not update it.
  map->SetTile({0, 0, 0}, shore);
  map->SetTile({0, 1, 0}, shore);
  EXPECT_EQ(map->GetSprite({0, 0, 0}), grass->sprite) << "set before its neighbour existed";
  map->RefreshAllTiles();
  EXPECT_EQ(map->GetSprite({0, 0, 0}), water->sprite);
  // Nothing lies at (0, 2), so the upper tile stays open after the refresh.
  EXPECT_EQ(map->GetSprite({0, 1, 0}), grass->sprite);
  EXPECT_EQ(map->GetSprite({5, 5, 0}), nullptr);
}

TEST_F(TilemapTest, TilesDrawCentredInTheirCells) {
  map->SetTile({0, 0, 0}, grass);   // world 0..1 x 0..1
  map->SetTile({-1, -1, 0}, water); // world -1..0 x -1..0
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  // The offset of 32 pixels is half a cell, the centre of cell (0, 0).
  EXPECT_EQ(At(*frame, 640 + 32, 360 + 32), kGreen);
  EXPECT_EQ(At(*frame, 640 - 32, 360 - 32), kBlue);
  EXPECT_EQ(At(*frame, 640 + 32, 360 - 32), kBlack);
}

}  // namespace
}  // namespace engine::testing
