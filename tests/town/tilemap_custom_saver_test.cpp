// The town's layout texts: the ground a digit a cell, column after column, and the structures
// as records with their mirroring, position and stored items; unknown records are kept.
#include "platform/core/templates.h"
#include "platform/render/tilemap.h"
#include "run/item_storage.h"
#include "tests/town/town_fixture.h"
#include "town/tilemap_custom_saver.h"

namespace town_test {
namespace {

// Runs the saver both ways: ground cells to digits and back, and the children of `buildings` to
// records and back. A digit is an index into the palette of five tiles, and a record's name is
// looked up in the catalogue, so the constructor fills both first. Records of unknown names stay
// with the saver and return when it next writes. A structure with an ItemStorage has an item
// section in its record; B has none.
class LayoutTexts : public TownFixture {
 protected:
  LayoutTexts() {
    engine::GameObject* ground = engine::GameObject::Create("Paths");
    saver = ground->AddComponent<TilemapCustomSaver>();
    saver->tilemap = ground->AddComponent<engine::Tilemap>();
    for (int i = 0; i < 5; ++i) saver->tiles.push_back(std::make_shared<engine::Tile>());
    for (const char* name : {"A", "B", "COTTAGE"}) {
      if (engine::Templates::Has(name)) continue;
      engine::Templates::Register(name, [name](engine::GameObject& root) {
        root.AddComponent<Overworld_Structure>();
        if (std::string(name) != "B") root.AddComponent<ItemStorage>();
      });
    }
    for (const char* name : {"A", "B", "COTTAGE"}) catalogue->allStructures.emplace_back(engine::Templates::Get(name));
  }
  engine::GameObject& Place(const char* name, engine::Vector3 at) {
    return *engine::Instantiate(*engine::Templates::Get(name), at, 0, &buildings->transform());
  }
  TilemapCustomSaver* saver = nullptr;
};

TEST_F(LayoutTexts, TheGroundIsADigitACellColumnAfterColumn) {
  saver->tilemap->SetTile({0, 0, 0}, saver->tiles[4]);
  saver->tilemap->SetTile({1, 2, 0}, saver->tiles[0]);
  engine::Vector2Int size, origin;
  // Column 0 gives "4xx" and column 1 "xx0": x is an empty cell, and the text covers just the two
  // by three cells that enclose the tiles.
  EXPECT_EQ(saver->ConvertToString(size, origin), "4xxxx0");
  EXPECT_EQ(size, (engine::Vector2Int{2, 3}));
  // Read back at another origin, each cell moves by (5, 5), so the last character lands on (6, 7).
  saver->ConvertFromString("4xxxx0", size, {5, 5});
  EXPECT_EQ(saver->tilemap->GetTile({5, 5, 0}), saver->tiles[4]);
  EXPECT_EQ(saver->tilemap->GetTile({6, 7, 0}), saver->tiles[0]);
  EXPECT_FALSE(saver->tilemap->GetTile({5, 6, 0}));
}

TEST_F(LayoutTexts, AShortTextOrAnUnknownCharacterLeavesCellsEmpty) {
  // Three characters for four cells, filled in the order (0, 0), (0, 1), (1, 0), (1, 1); the
  // palette ends at 4, so 9 names no tile.
  saver->ConvertFromString("0?9", {2, 2}, {0, 0});
  EXPECT_EQ(saver->tilemap->GetTile({0, 0, 0}), saver->tiles[0]);
  EXPECT_FALSE(saver->tilemap->GetTile({0, 1, 0})) << "an unknown character";
  EXPECT_FALSE(saver->tilemap->GetTile({1, 0, 0})) << "a digit past the palette";
  EXPECT_FALSE(saver->tilemap->GetTile({1, 1, 0})) << "past the text's end";
}

TEST_F(LayoutTexts, StructuresAreRecordsWithMirroringPositionAndItems) {
  engine::GameObject& house = Place("COTTAGE", {3.5f, -2.5f, 0});
  house.transform().SetLocalScale({-1, 1, 1});
  // The negative x scale becomes the "-" before the name, and the "+" after the position opens an
  // item list that is empty here.
  EXPECT_EQ(saver->ConvertStructuresToString(buildings->transform()), ":-COTTAGE+(3.50, -2.50, 0.00)+:");
  // Gone at once, with no frame run, so the next text holds only A and B.
  engine::DestroyImmediate(&house);
  Place("A", {0.5f, 0.5f, 0}).GetComponent<ItemStorage>()->storedItems.clear();
  Place("B", {1.5f, 0.5f, 0});
  EXPECT_EQ(saver->ConvertStructuresToString(buildings->transform()), ":A+(0.50, 0.50, 0.00)+::B+(1.50, 0.50, 0.00):");
}

TEST_F(LayoutTexts, ReadingStoresTheItemsInOrderAndKeepsUnknownRecords) {
  // The empty item between the two ~ is dropped, and GHOST, absent from the catalogue, makes no
  // child.
  saver->ConvertStringToBuildings(buildings->transform(), ":A+(0.50, 0.50, 0.00)+~SWORD~~SHIELD::GHOST+(2.00, 2.00, 0.00)+~RING:");
  ASSERT_EQ(buildings->transform().childCount(), 1);
  const auto* storage = buildings->transform().GetChild(0)->gameObject().GetComponent<ItemStorage>();
  EXPECT_EQ(storage->storedItems, (std::vector<std::string>{"SWORD", "SHIELD"}));
  EXPECT_EQ(saver->ConvertStructuresToString(buildings->transform()),
            ":A+(0.50, 0.50, 0.00)+~SWORD~SHIELD::GHOST+(2.00, 2.00, 0.00)+~RING:")
      << "a structure the catalogue does not know comes back with its items";
}

TEST_F(LayoutTexts, AnEmptyTextKeepsTheScenesStructures) {
  Place("B", {1.5f, 0.5f, 0});
  // An empty text does not mean a town without structures, so B stays.
  saver->ConvertStringToBuildings(buildings->transform(), "");
  EXPECT_EQ(buildings->transform().childCount(), 1);
}

TEST(LayoutPositions, ReadInTheInvariantCulture) {
  EXPECT_EQ(TilemapCustomSaver::StringToVector3("(12.50, -3.50, 0.00)"), (engine::Vector3{12.5f, -3.5f, 0}));
  // Brackets are optional and spaces are skipped, but three numbers are required.
  EXPECT_EQ(TilemapCustomSaver::StringToVector3(" 1 , 2 ,3"), (engine::Vector3{1, 2, 3}));
  EXPECT_FALSE(TilemapCustomSaver::StringToVector3("(1.0, 2.0)"));
}

}  // namespace
}  // namespace town_test
