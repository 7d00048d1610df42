// Bag squares and their companions: the list queries, the hero's colours and sprites, border tiles.
#include "backpack/grid_square.h"

#include <gtest/gtest.h>

#include "backpack/item_border_background.h"
#include "backpack/modular_backpack.h"
#include "combat/player.h"
#include "heroes/character.h"
#include "items/item2.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"

using engine::Vector2;

namespace {

// Each test runs on a new fixture object and so on its own headless engine. Squares made by one
// test therefore can't leak into the list queries of another, which the "no squares at all" check
// relies on.
class GridSquareTest : public ::testing::Test {
 protected:
  // The tag, collider and renderer go on before GridSquare does, so anything the component looks
  // up on its own object is already there. The optional parent serves the bag frame test, where
  // square and frame hang under the same bag.
  GridSquare* Square(Vector2 at, engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create("square", parent);
    go->tag = "GridSquare";
    go->transform().SetPosition(at);
    go->AddComponent<engine::BoxCollider2D>();
    go->AddComponent<engine::SpriteRenderer>();
    return go->AddComponent<GridSquare>();
  }
  // The returned reference points into a shared character owned by the player. It lets a test go
  // on dressing the hero after the call, as long as that player keeps the same character.
  Character& Hero(Character::CharacterName name) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<Player>();
    player->chosenCharacter = std::make_shared<Character>();
    player->chosenCharacter->characterName = name;
    return *player->chosenCharacter;
  }
  engine::HeadlessEngine engine_;
};

// An empty list counts as full, and one square without an item is enough to make the answer false.
// The last step sets itemCountsAsEmpty on a filled square to show that the query reads
// containsItem alone.
TEST_F(GridSquareTest, BackpackIsFullCountsItemsNotEmptyLooks) {
  EXPECT_TRUE(GridSquare::BackpackIsFull()) << "no squares at all";
  GridSquare* a = Square({0, 0});
  GridSquare* b = Square({1, 0});
  a->containsItem = true;
  EXPECT_FALSE(GridSquare::BackpackIsFull());
  b->containsItem = true;
  b->itemCountsAsEmpty = true;
  EXPECT_TRUE(GridSquare::BackpackIsFull()) << "an item that counts as empty still fills its square";
}

// The order of creation matters. With squares at {0,0} and {1,1}, a step right finds nothing
// better than the starting square itself, which remains a candidate. Once {1,0} exists it wins,
// although the starting square lies nearer to the origin.
TEST_F(GridSquareTest, ClosestSquareInADirectionKeepsToTheAxis) {
  GridSquare* start = Square({0, 0});
  GridSquare* upRight = Square({1, 1});
  EXPECT_EQ(GridSquare::GetClosestGridSquareInDirection({0, 0}, {1, 0}), start) << "the diagonal one is refused";
  GridSquare* right = Square({1, 0});
  EXPECT_EQ(GridSquare::GetClosestGridSquareInDirection({0, 0}, {1, 0}), right);
  EXPECT_EQ(GridSquare::GetClosestGridSquareInDirection({0, 0}, {1, 1}), upRight) << "no axis test on a diagonal";
  // The point lies about 0.22 from {1,0}, 0.81 from {1,1} and 0.92 from {0,0}.
  EXPECT_EQ(GridSquare::GetClosestGridSquare({0.9f, 0.2f}), right);
  // The nearest square is {1,0}, 1999 away, so the limit turns the answer into null.
  EXPECT_EQ(GridSquare::GetClosestGridSquare({2000, 0}), nullptr) << "999 or more away is never chosen";
}

TEST_F(GridSquareTest, HoveringInAPouchPrefersThePouchSquares) {
  std::vector<engine::GameObject*> objects{&Square({0, 0})->gameObject(), &Square({1, 0})->gameObject(),
                                           engine::GameObject::Create("not a square"), &Square({2, 0})->gameObject()};
  // Starts as true so that the false expected below proves the call writes its reference argument
  // even when no pouch square is in the list.
  bool inPouch = true;
  EXPECT_EQ(GridSquare::ConsiderIfHoveringInPouch(objects, inPouch).size(), 3u);
  EXPECT_FALSE(inPouch);
  GridSquare* pouchSquare = Square({3, 0});
  pouchSquare->isPouch = true;
  objects.push_back(&pouchSquare->gameObject());
  // One pouch square is enough to drop the three ordinary squares from the result, and the flag
  // comes back as true.
  EXPECT_EQ(GridSquare::ConsiderIfHoveringInPouch(objects, inPouch), (std::vector<engine::GameObject*>{&pouchSquare->gameObject()}));
  EXPECT_TRUE(inPouch);
  EXPECT_EQ(GridSquare::IsRunicSquareInList(objects), 0);
}

TEST_F(GridSquareTest, OnlyTheCarvingDeckHeroTintsRuneSquares) {
  struct Case { Character::CharacterName hero; bool runic; engine::Color expected; };
  // The first two heroes' rows show the tint and the plain white for the same hero. The third
  // starts on a rune square too but must keep its old colour. Alpha stays at 0.5 throughout.
  for (Case c : {Case{Character::CharacterName::Zodo, true, {0.46f, 1, 0.71f, 0.5f}},
                 Case{Character::CharacterName::Zodo, false, {1, 1, 1, 0.5f}},
                 Case{Character::CharacterName::Dadod, true, {0.2f, 0.2f, 0.2f, 0.5f}}}) {
    Hero(c.hero);
    GridSquare* square = Square({0, 0});
    square->isRunic = c.runic;
    auto* renderer = square->GetComponent<engine::SpriteRenderer>();
    // A dark start colour that differs from both the tint and white, so an untouched renderer can
    // be told from a repainted one.
    renderer->color = {0.2f, 0.2f, 0.2f, 0.5f};
    square->SetColor();
    EXPECT_EQ(renderer->color, c.expected) << int(c.hero) << " runic " << c.runic;
  }
}

TEST_F(GridSquareTest, BorderTilesTakeTheSquareColourUnlessLocked) {
  GridSquare* square = Square({0.5f, 0.5f});
  square->GetComponent<engine::SpriteRenderer>()->color = {0.1f, 0.2f, 0.3f, 1};
  auto* item = engine::GameObject::Create("item")->AddComponent<Item2>();
  // The tile is a child of the item and lies at the square's position. The first gives it the
  // item's status effects, the second the square whose colour it copies.
  auto* tileObject = engine::GameObject::Create("tile", &item->transform());
  tileObject->transform().SetPosition({0.5f, 0.5f, 0});
  auto* tileRenderer = tileObject->AddComponent<engine::SpriteRenderer>();
  auto* tile = tileObject->AddComponent<ItemBorderBackground>();
  tile->SetColor();
  EXPECT_EQ(tileRenderer->color, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
  auto locked = std::make_shared<Item2::ItemStatusEffect>();
  locked->type = Item2::ItemStatusEffect::Type::locked;
  item->activeItemStatusEffects.push_back(locked);
  // The static call repaints the tile without being handed it. The lock now wins over the square's
  // colour, which has not changed.
  ItemBorderBackground::SetAllColors();
  EXPECT_EQ(tileRenderer->color, (engine::Color{0.7f, 0.25f, 0.25f, 1}));
}

// The sprites have no texture and are told apart by identity. Two decal positions are given for
// three decals: the left one takes entry 0, the right one entry 1, and the bottom one has no entry
// to take.
TEST_F(GridSquareTest, BagFrameWearsTheHerosPiecesAndMovesTheDecalsGiven) {
  Character& hero = Hero(Character::CharacterName::Vaduzur);
  hero.standardGridSprite = engine::Sprite::Create(nullptr);
  hero.backpackPieces.sideBackpackSprite = engine::Sprite::Create(nullptr);
  hero.decalPositions = {{-3, 1, 0}, {3, 1, 0}};
  auto* bag = engine::GameObject::Create("bag");
  GridSquare* square = Square({0, 0}, &bag->transform());
  auto* frame = engine::GameObject::Create("frame", &bag->transform())->AddComponent<ModularBackpack>();
  auto decal = [&](const char* name) {
    auto* renderer = engine::GameObject::Create(name, &frame->transform())->AddComponent<engine::SpriteRenderer>();
    // The start at y -2 matches neither given position, so a decal that was moved can't be
    // mistaken for one left in place.
    renderer->transform().SetLocalPosition({0, -2, 0});
    return renderer;
  };
  frame->leftRenderer = decal("left");
  frame->leftDecalRenderer = decal("leftDecal");
  frame->rightDecalRenderer = decal("rightDecal");
  frame->bottomDecalRenderer = decal("bottomDecal");
  ModularBackpack::SetAllBackpackSprites();
  EXPECT_EQ(square->GetComponent<engine::SpriteRenderer>()->sprite, hero.standardGridSprite);
  EXPECT_EQ(frame->leftRenderer->sprite, hero.backpackPieces.sideBackpackSprite);
  EXPECT_EQ(Vector2(frame->leftDecalRenderer->transform().localPosition()), (Vector2{-3, 1}));
  EXPECT_EQ(Vector2(frame->rightDecalRenderer->transform().localPosition()), (Vector2{3, 1}));
  EXPECT_EQ(Vector2(frame->bottomDecalRenderer->transform().localPosition()), (Vector2{0, -2})) << "no third entry";
}

}  // namespace
