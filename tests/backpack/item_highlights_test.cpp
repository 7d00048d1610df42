// Outlines, border tiles, movement squares and charge pips; highlights redrawn while an item is
// carried only when it reaches a new place.
#include "backpack/item_border_background.h"
#include "backpack_scene.h"
#include "combat/player.h"
#include "heroes/character.h"
#include "platform/core/templates.h"
#include "presentation/animated_highlight.h"
#include "presentation/presentation_install.h"
#include "presentation/tiler.h"
#include "mods/modded_item.h"
#include "run/item_shader_manager.h"

namespace backpack_test {
namespace {

using engine::Color;

// Adds to the backpack scene what drawing needs: templates for outline groups, outline pieces,
// border tiles and movement tiles, a hero with border pictures, and a renderer on the squares.
// MakeDressedItem connects the outline and border templates to an item, and the static helpers
// read back what was drawn.
class ItemHighlightsTest : public BackpackScene {
 protected:
  ItemHighlightsTest() {
    groupTemplate = engine::Templates::Create("Highlight group");
    pieceTemplate = engine::Templates::Create("Highlight piece");
    pieceTemplate->AddComponent<engine::SpriteRenderer>();
    pieceTemplate->AddComponent<AnimatedHighlight>();
    borderTemplate = engine::Templates::Create("Border tile");
    borderTemplate->AddComponent<engine::SpriteRenderer>();
    borderTemplate->AddComponent<ItemBorderBackground>();
    movementTemplate = engine::Templates::Create("Movement tile");
    movementTemplate->AddComponent<engine::SpriteRenderer>();
    // The type is set on the template, so the movement tiles copied from it start out as
    // MovementSpace.
    movementTemplate->AddComponent<Tiler>()->type = Tiler::Type::MovementSpace;
    presentation::DressTilerFade(*movementTemplate);
    run->highlightAreaForValidMovement = movementTemplate;

    // The hero's 16 border sprites, told apart by name.
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<Player>();
    engine.RunFrames(1);  // the hero chooses its character when it starts
    // Keeps a character the hero chose at its start and makes one only if there is none, because
    // the next line needs one to hold the pictures.
    if (!hero->chosenCharacter) hero->chosenCharacter = std::make_shared<Character>();
    // The 16 entries are the same string, so a picture does not reveal its tile number. Tests
    // therefore ask ChooseSprite for the number and check separately that a picture is there.
    hero->chosenCharacter->itemBorderBackgroundSprites.assign(16, "heroes/Dadod Square");
    run->player = hero;
    // Border tiles take the colour of the square beneath.
    for (auto& column : squares) {
      // The renderer is also stored in the square's own field, since the test adds it by hand
      // after the square was made.
      for (GridSquare* square : column) square->spriteRenderer = square->gameObject().AddComponent<engine::SpriteRenderer>();
    }
  }

  // Each call makes a new sprite on its own 1 by 1 texture, so two sprites differ by pointer as
  // well as by name.
  static engine::SpritePtr NamedSprite(const std::string& name) {
    engine::SpritePtr sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1));
    sprite->name = name;
    return sprite;
  }

  /// An item with the holders and templates of its outline and border.
  ItemMovement* MakeDressedItem(const std::string& name, Vector2 at, int w = 1, int h = 1, bool inBag = true) {
    // Made outside the grid first, because entering the grid lays the border tiles, and these need
    // the holder and template set below. The item enters afterwards if inBag asks for it, and
    // stays outside otherwise.
    ItemMovement* m = MakeItem(name, at, w, h, false);
    m->itemHighlightBordersParent = &engine::GameObject::Create("highlights", &m->transform())->transform();
    m->itemBackgroundBordersParent = &engine::GameObject::Create("borders", &m->transform())->transform();
    m->itemHighlightParentPrefab = groupTemplate;
    m->itemHighlightPrefab = pieceTemplate;
    m->itemBackgroundBorderPrefab = borderTemplate;
    m->myItem->itemType = {Item2::ItemType::Weapon};
    if (inBag) m->AddToGrid(false);
    // Lets the item start and finish entering before a test looks at it. By then its preview
    // exists as well.
    engine.RunSeconds(0.25f);
    return m;
  }

  /// The pieces of the item's outline group (none when it shows no outline).
  static std::vector<engine::Transform*> Pieces(const ItemMovement* m) {
    // Reads the first group in the holder. Tests that must rule out a second, older outline check
    // the holder's child count as well.
    const engine::Transform* holder = m->itemHighlightBordersParent.get();
    if (holder->childCount() == 0) return {};
    return holder->GetChild(0)->children();
  }
  // Takes the first piece as standing for the whole outline. An item without one gives a default
  // colour.
  static Color OutlineColor(const ItemMovement* m) {
    auto pieces = Pieces(m);
    return pieces.empty() ? Color{} : pieces[0]->gameObject().GetComponent<engine::SpriteRenderer>()->color;
  }
  // The number tells which sides of the piece touch another piece, with the same meaning as in the
  // border tile table.
  static int TileOf(const engine::Transform* piece) {
    return piece->gameObject().GetComponent<AnimatedHighlight>()->highlightNumber;
  }
  /// The border tile number of a border tile, which picks the hero's picture for it.
  static int BorderTileOf(const engine::Transform* tile) { return ItemMovement::ChooseSprite(*tile, *tile->parent()); }
  static bool HasPicture(const engine::Transform* tile) {
    return tile->gameObject().GetComponent<engine::SpriteRenderer>()->sprite != nullptr;
  }

  /// A modifier on Weapons in the adjacent area, fired by Weapons in the adjacent area.
  static void GiveAdjacentModifier(ItemMovement* m) {
    // Area and trigger area are both adjacent and both ask for Weapons. A neighbouring Weapon thus
    // matches twice, and tests can see which of the two outlines is left.
    auto modifier = std::make_shared<Item2::Modifier>();
    modifier->areasToModify = {Item2::Area::adjacent};
    modifier->typesToModify = {Item2::ItemType::Weapon};
    modifier->trigger = std::make_shared<Item2::Trigger>();
    modifier->trigger->trigger = Trigger::constant;
    modifier->trigger->areas = {Item2::Area::adjacent};
    modifier->trigger->types = {Item2::ItemType::Weapon};
    m->myItem->modifiers.push_back(modifier);
  }

  // Green is 235/255 and blue 4/255. The values are written out because the colours are compared
  // for equality.
  static constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
  static constexpr Color kWhite{1, 1, 1, 1};

  engine::GameObject* groupTemplate = nullptr;
  engine::GameObject* pieceTemplate = nullptr;
  engine::GameObject* borderTemplate = nullptr;
  engine::GameObject* movementTemplate = nullptr;
};

// The cases cover the 16 combinations of four neighbours once each, so a wrong or doubled number
// can't hide.
TEST_F(ItemHighlightsTest, TheBorderTileTableGivesEachPatternItsOwnNumber) {
  struct Case {
    bool up, down, left, right;
    int tile;
  };
  // The flags stand for a neighbour above, below, left and right. A neighbour on the right alone
  // gives 2, on the left alone 3, on all four sides 14, and none at all 15.
  const Case cases[] = {{1, 0, 0, 0, 0},  {0, 1, 0, 0, 1},  {0, 0, 0, 1, 2},  {0, 0, 1, 0, 3},
                        {1, 1, 0, 0, 4},  {0, 0, 1, 1, 5},  {1, 0, 0, 1, 6},  {0, 1, 0, 1, 7},
                        {0, 1, 1, 0, 8},  {1, 0, 1, 0, 9},  {1, 1, 0, 1, 10}, {0, 1, 1, 1, 11},
                        {1, 1, 1, 0, 12}, {1, 0, 1, 1, 13}, {1, 1, 1, 1, 14}, {0, 0, 0, 0, 15}};
  for (const Case& c : cases) {
    EXPECT_EQ(ItemMovement::GetTileNumber(c.up, c.down, c.left, c.right), c.tile)
        << c.up << c.down << c.left << c.right;
  }
}

TEST_F(ItemHighlightsTest, ATwoByOneOutlineUsesTilesTwoAndThreeAndASingleCellTileFifteen) {
  // An even width puts the centre on 1.5, so the cells lie half a unit to either side of it. The
  // outline pieces are expected at -0.5 and 0.5 for that reason.
  ItemMovement* wide = MakeDressedItem("Spear", {1.5f, 1}, 2, 1);
  ItemMovement* single = MakeDressedItem("Dagger", {4, 1});
  wide->CreateHighlight(kWhite);
  single->CreateHighlight(kWhite);

  auto pieces = Pieces(wide);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->localPosition(), (Vector3{-0.5f, 0, -1}));
  EXPECT_EQ(pieces[1]->localPosition(), (Vector3{0.5f, 0, -1}));
  EXPECT_EQ(TileOf(pieces[0]), 2) << "only a right neighbour";
  EXPECT_EQ(TileOf(pieces[1]), 3) << "only a left neighbour";
  ASSERT_EQ(Pieces(single).size(), 1u);
  EXPECT_EQ(TileOf(Pieces(single)[0]), 15);
  // The border was laid when the item entered the grid, not by CreateHighlight. It uses the same
  // numbering as the outline.
  EXPECT_EQ(single->itemBackgroundBordersParent->childCount(), 1);
  EXPECT_EQ(BorderTileOf(single->itemBackgroundBordersParent->GetChild(0)), 15);
  EXPECT_TRUE(HasPicture(single->itemBackgroundBordersParent->GetChild(0))) << "the hero's picture for its tile";
  std::vector<int> wideTiles;
  for (const engine::Transform* tile : wide->itemBackgroundBordersParent->children()) wideTiles.push_back(BorderTileOf(tile));
  // Sorted because the order in which the border tiles are laid is not part of what is checked.
  std::sort(wideTiles.begin(), wideTiles.end());
  EXPECT_EQ(wideTiles, (std::vector<int>{2, 3}));
}

TEST_F(ItemHighlightsTest, ARedOutlineGivenByPointsLiesLevelWithTheItemAndOtherColoursInFront) {
  ItemMovement* item = MakeDressedItem("Dagger", {1, 1});
  // Two points one above the other, given in place of the item's own single cell. The lower one
  // has a neighbour above, tile 0, and the upper one a neighbour below, tile 1.
  const std::vector<Vector2> points{{0, 0}, {0, 1}};
  item->CreateHighlight({1, 0, 0, 1}, &points);
  ASSERT_EQ(Pieces(item).size(), 2u);
  EXPECT_EQ(Pieces(item)[0]->localPosition().z, 0);
  EXPECT_EQ(TileOf(Pieces(item)[0]), 0) << "a piece above it";
  EXPECT_EQ(TileOf(Pieces(item)[1]), 1) << "a piece below it";
  // No frame runs after this call, so the old group must already be out of the holder for the
  // first child to be the yellow one at z -1.
  item->CreateHighlight(kYellow, &points);
  EXPECT_EQ(Pieces(item).size(), 2u) << "the earlier outline went at once";
  EXPECT_EQ(Pieces(item)[0]->localPosition().z, -1);
}

TEST_F(ItemHighlightsTest, ALockedItemsBorderTilesAreDarkRedAndOthersTakeTheSquaresColour) {
  // Set before the plain item is placed on {2,2}, since its tile copies the square's colour when
  // it is laid.
  squares[2][2]->spriteRenderer->color = {0.2f, 0.4f, 0.6f, 1};
  // Made outside the bag so that the lock is in place before the tiles are laid. The tiles are
  // then expected to be red without a separate repaint.
  ItemMovement* locked = MakeDressedItem("Anvil", {1, 1}, 1, 1, false);
  Give(locked, ItemStatus::locked);
  locked->AddToGrid(false);
  ItemMovement* plain = MakeDressedItem("Dagger", {2, 2});
  const auto colorOf = [](const ItemMovement* m) {
    return m->itemBackgroundBordersParent->GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>()->color;
  };
  const Color dark = colorOf(locked);
  EXPECT_FLOAT_EQ(dark.r, 0.7f);
  EXPECT_FLOAT_EQ(dark.g, 0.25f);
  EXPECT_FLOAT_EQ(dark.b, 0.25f);
  EXPECT_FLOAT_EQ(colorOf(plain).b, 0.6f);
}

TEST_F(ItemHighlightsTest, BorderTilesGoWhenTheItemLeavesAndTheTopLeftTileIsRemembered) {
  // Centred on 1.5 both ways, the 2 by 2 item has tiles at plus and minus 0.5, and the top left
  // one is at {-0.5, 0.5} from the centre.
  ItemMovement* item = MakeDressedItem("Board", {1.5f, 1.5f}, 2, 2);
  EXPECT_EQ(item->itemBackgroundBordersParent->childCount(), 4);
  EXPECT_EQ(item->highestLeftGridPosition, (Vector2{-0.5f, 0.5f}));
  item->RemoveFromGrid();
  // Checked without running a frame: the tiles must leave the holder immediately, or entering
  // again would count eight of them.
  EXPECT_EQ(item->itemBackgroundBordersParent->childCount(), 0);
  item->AddToGrid(false);
  EXPECT_EQ(item->itemBackgroundBordersParent->childCount(), 4) << "the old tiles are gone before the new are laid";
}

TEST_F(ItemHighlightsTest, AnItemInAModifiersAreaAndItsTriggerAreaEndsYellowAndOnlyTheLastOutlineStays) {
  ItemMovement* source = MakeDressedItem("Whetstone", {1, 1});
  ItemMovement* neighbour = MakeDressedItem("Sword", {2, 1});
  ItemMovement* armour = MakeDressedItem("Helmet", {0, 1});
  // Changed after the item is made because MakeDressedItem makes Weapons. The helmet is adjacent
  // like the sword, so its type is what keeps it from being outlined.
  armour->myItem->itemType = {Item2::ItemType::Armor};
  GiveAdjacentModifier(source);

  source->AddHighlights();
  EXPECT_TRUE(source->isShowingHighlights);
  EXPECT_EQ(OutlineColor(neighbour), kYellow);
  // The neighbour is outlined for the modifier's area and again for the trigger's area. A count of
  // 1 shows that the later outline replaced the earlier one instead of lying on top of it.
  EXPECT_EQ(neighbour->itemHighlightBordersParent->childCount(), 1);
  EXPECT_TRUE(Pieces(armour).empty()) << "not of the modified types";
  EXPECT_TRUE(Pieces(source).empty()) << "an item does not outline itself";

  ItemMovement::RemoveAllHighlights();
  EXPECT_TRUE(Pieces(neighbour).empty());
  EXPECT_FALSE(source->isShowingHighlights);
}

TEST_F(ItemHighlightsTest, ATreatShowsNoHighlightsYetCountsAsShowingThem) {
  ItemMovement* treat = MakeDressedItem("Biscuit", {1, 1});
  ItemMovement* neighbour = MakeDressedItem("Sword", {2, 1});
  GiveAdjacentModifier(treat);
  // The modifier and the neighbour are the kind that would give an outline in the test above, so
  // the Treat type is what holds it back. The flag is set all the same.
  treat->myItem->itemType = {Item2::ItemType::Treat};
  treat->AddHighlights();
  EXPECT_TRUE(treat->isShowingHighlights);
  EXPECT_TRUE(Pieces(neighbour).empty());
}

// From {1,1} the adjacent squares are {1,2}, {1,0}, {0,1} and {2,1}, and the rock occupies the
// last.
TEST_F(ItemHighlightsTest, MovementSquaresMarkTheFreeSquaresOfTheMoveAreaAndFadeAway) {
  ItemMovement* item = MakeDressedItem("Boots", {1, 1});
  MakeDressedItem("Rock", {2, 1});
  item->myItem->moveArea = Item2::Area::adjacent;
  item->ShowSquaresForMovement(Item2::Area::adjacent);
  std::vector<Vector2> marked;
  // The tiles' local positions are compared directly with grid coordinates.
  for (const Tiler* tile : Tiler::tilers) marked.push_back(tile->transform().localPosition());
  EXPECT_EQ(marked.size(), 3u) << "up, down and left; the right square is taken";
  for (Vector2 free : {Vector2{1, 2}, Vector2{1, 0}, Vector2{0, 1}}) {
    EXPECT_NE(std::find(marked.begin(), marked.end(), free), marked.end()) << free.x << "," << free.y;
  }
  // Marked squares such as {1,2} and {0,1} meet just at a corner, and corners do not count as
  // neighbours, so the tiles get the number for standing alone.
  for (const Tiler* tile : Tiler::tilers) EXPECT_EQ(tile->tileNumber(), 15) << "no two marked squares touch";

  ItemMovement::RemoveAllHighlights();
  // The tiles fade before they go, so the list is checked after half a second and not right after
  // the call.
  engine.RunSeconds(0.5f);
  EXPECT_TRUE(Tiler::tilers.empty());
}

TEST_F(ItemHighlightsTest, ChargePipsShowFullUpToTheChargesAndEmptyAfter) {
  ItemMovement* item = MakeDressedItem("Wand", {1, 1});
  item->chargesParent = &engine::GameObject::Create("pips", &item->transform())->transform();
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("pip", item->chargesParent.get())->AddComponent<engine::SpriteRenderer>();
  const engine::SpritePtr empty = NamedSprite("empty"), full = NamedSprite("full");
  // Entry 0 is the picture of an empty pip and entry 1 that of a full one.
  item->chargesSprites = {empty, full};
  const auto pips = [&] {
    std::vector<bool> shown;
    for (const engine::Transform* pip : item->chargesParent->children()) {
      shown.push_back(pip->gameObject().GetComponent<engine::SpriteRenderer>()->sprite == full);
    }
    return shown;
  };
  struct Case {
    int charges;
    std::vector<bool> full;
  };
  // With three pips, 2 charges fill the first two. 5 charges fill the three there are, and the
  // surplus must not reach past the last pip.
  for (const Case& c : {Case{0, {false, false, false}}, Case{2, {true, true, false}}, Case{5, {true, true, true}}}) {
    item->SetCharges(c.charges);
    EXPECT_EQ(pips(), c.full) << c.charges << " charges";
  }
}

TEST_F(ItemHighlightsTest, WhileCarriedHighlightsAreRedrawnOnlyWhenTheItemReachesANewPlace) {
  ItemMovement* source = MakeDressedItem("Whetstone", {0, 0});
  ItemMovement* left = MakeDressedItem("Sword", {2, 2});
  ItemMovement* right = MakeDressedItem("Axe", {4, 2});
  GiveAdjacentModifier(source);

  Press({0, 0});
  // At {3,2} the carried item lies between the swords' cells {2,2} and {4,2}, so both neighbours
  // light up at the same time.
  Carry({3, 2});
  ASSERT_EQ(OutlineColor(left), kYellow);
  ASSERT_EQ(OutlineColor(right), kYellow);
  // Points to the very outline drawn on arrival. A redraw destroys it and makes another, which
  // would look the same, so the reference is what shows whether one took place.
  const engine::Ref<engine::GameObject> drawn(&left->itemHighlightBordersParent->GetChild(0)->gameObject());
  // {3.2, 2.1} still rounds to {3,2}. Sixty frames give a redraw on each frame ample chance to
  // show.
  Carry({3.2f, 2.1f}, 60);  // the pointer wanders within the same cell
  EXPECT_TRUE(drawn) << "the outline drawn on arrival is still the one shown";
  EXPECT_EQ(left->itemHighlightBordersParent->childCount(), 1);

  // From {3,3} the adjacent cells are {2,3}, {4,3}, {3,4} and {3,2}, so neither neighbour is
  // beside the item any more.
  Carry({3, 3});
  EXPECT_FALSE(drawn) << "a new place redraws";
  EXPECT_TRUE(Pieces(left).empty()) << "no longer beside it";
  Release();
  EXPECT_TRUE(Pieces(right).empty()) << "the drop takes every highlight away";
}

// The same square and the same two items are used twice, and isPouch alone changes. The square is
// marked as taken by hand before each call, so a false afterwards comes from the call itself.
TEST_F(ItemHighlightsTest, FreeingAPouchSquareClearsItEvenWithABackpackItemUnderTheWindow) {
  ItemMovement* below = MakeDressedItem("Sword", {1, 1});
  // Lies at the same place as the sword but outside the grid, as a pouch's window can lie over the
  // backpack.
  ItemMovement* member = MakeDressedItem("Gem", {1, 1}, 1, 1, false);
  squares[1][1]->isPouch = true;
  squares[1][1]->containsItem = true;
  member->ReenableSpritesOfSlotsBelow({&squares[1][1]->gameObject()});
  EXPECT_FALSE(squares[1][1]->containsItem);

  squares[1][1]->isPouch = false;
  squares[1][1]->containsItem = true;
  member->ReenableSpritesOfSlotsBelow({&squares[1][1]->gameObject()});
  EXPECT_TRUE(squares[1][1]->containsItem) << "a backpack square under another in-grid item stays taken";
  EXPECT_TRUE(below->inGrid);
}

TEST_F(ItemHighlightsTest, OutlineMaterialsFollowTheItemsKindAndTheOptionAndModArtGetsAThickerOutline) {
  auto* shaders = engine::GameObject::Create("Shaders")->AddComponent<ItemShaderManager>();
  // The four materials start with the same thickness of 1.5, so a change to a shared one would be
  // noticed.
  for (auto* material : {&shaders->defaultItemMaterial, &shaders->defaultCarvingMaterial,
                         &shaders->defaultTreatMaterial, &shaders->defaultBlessingMaterial}) {
    *material = std::make_shared<engine::Material>();
    (*material)->SetFloat("_Thick", 1.5f);
  }
  ItemMovement* carving = MakeDressedItem("Rune", {0, 0});
  carving->myItem->itemType = {Item2::ItemType::Carving};
  ItemMovement* modded = MakeDressedItem("Mod rune", {1, 0});
  modded->myItem->itemType = {Item2::ItemType::Carving};
  modded->gameObject().AddComponent<ModdedItem>();
  ItemMovement* plain = MakeDressedItem("Sword", {2, 0});
  // This item counts as modded too, yet it is not a Carving and so gets the default material
  // without the thicker outline.
  plain->gameObject().AddComponent<ModdedItem>();

  ItemMovement::ConsiderChangingAllShaders();
  EXPECT_EQ(carving->spriteRenderer->sharedMaterial(), shaders->defaultCarvingMaterial);
  EXPECT_EQ(plain->spriteRenderer->sharedMaterial(), shaders->defaultItemMaterial);
  EXPECT_FLOAT_EQ(plain->spriteRenderer->sharedMaterial()->GetFloat("_Thick"), 1.5f) << "plain items keep theirs";
  // The thicker outline belongs to this item's own material. If it were written to the shared one,
  // the ordinary carving would change with it.
  EXPECT_FLOAT_EQ(modded->spriteRenderer->material().GetFloat("_Thick"), 21);
  EXPECT_FLOAT_EQ(shaders->defaultCarvingMaterial->GetFloat("_Thick"), 1.5f) << "the shared material is untouched";

  // With the option off, a carving is drawn like a plain item. The second call refreshes just this
  // one item, where the first static call went through them all.
  Singleton::Instance->showOutlineOnCarvings = false;
  carving->ConsiderChangingShader();
  EXPECT_EQ(carving->spriteRenderer->sharedMaterial(), shaders->defaultItemMaterial);
}

TEST_F(ItemHighlightsTest, ThePreviewIsMadeAfreshAsTheFirstChildFromTheSavesTemplate) {
  ItemMovement* item = MakeDressedItem("Sword", {1, 1});
  ASSERT_TRUE(item->mousePreview) << "made when the item started";
  EXPECT_EQ(item->transform().GetChild(0), item->mousePreview.get());
  EXPECT_EQ(item->mousePreview->gameObject().name, "MousePreview");
  EXPECT_TRUE(item->mousePreviewRenderer);

  engine::GameObject* look = engine::Templates::Create("Preview look");
  look->AddComponent<engine::SpriteRenderer>();
  // The child marks the template: finding one child under the new preview later shows that it was
  // copied from here and not built bare.
  engine::GameObject::Create("sparkles", &look->transform());
  SaveManager::main->mousePreviewToCopy = look;
  // Follows the old preview object, so the test can tell a replacement from a preview that was
  // merely changed.
  const engine::Ref<engine::Transform> old = item->mousePreview;
  item->CreateMousePreview();
  // The old preview is gone after this frame, and the first child must then be the new one.
  engine.RunFrames(1);
  EXPECT_FALSE(old);
  EXPECT_EQ(item->transform().GetChild(0), item->mousePreview.get());
  EXPECT_EQ(item->mousePreview->gameObject().name, "MousePreview");
  EXPECT_EQ(item->mousePreview->childCount(), 1) << "a copy of the save's template";
  EXPECT_EQ(Vector2(item->mousePreview->position()), At(item));
}

}  // namespace
}  // namespace backpack_test
