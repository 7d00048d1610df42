// A carving's own life (it exists only beside a deck, joins it once after a delay), curses'
// fixed names, custom card lines, the hand slots and the item tiles.
#include "carving_deck_fixture.h"
#include "dungeon/save_an_item_on_loss.h"
#include "heroes/curse.h"
#include "heroes/custom_descriptions.h"
#include "heroes/select_item_dialogue.h"
#include "heroes/ui_carving_indicator.h"
#include "platform/core/object_registry.h"
#include "platform/ui/image.h"

namespace {

// The deck is destroyed before any frame runs, so the carving's first frame already finds none.
// DestroyImmediate leaves `deck` dangling, and nothing after it in this test may use it.
TEST_F(CarvingDeckTest, ACarvingWithoutADeckDestroysItselfInItsFirstFrame) {
  engine::GameObject& card = Carving("Fang");
  engine::DestroyImmediate(deck);
  // The Ref turns false once its object is destroyed, which a raw pointer could not show.
  const engine::Ref<engine::GameObject> alive(&card);
  engine.RunFrames(2);
  EXPECT_FALSE(alive);
}

// Each call to AddToDeckAfterDelay restarts the wait instead of adding a second one. Calls at 0 s
// and 0.3 s: at 0.6 s the first wait would be over, yet the pile is empty; at 0.9 s the second,
// due at 0.8 s, has added the card.
TEST_F(CarvingDeckTest, ACarvingAddedTwiceWithinTheDelayJoinsOnce) {
  engine::GameObject& card = Carving("Owl");
  // The fixture puts the carving into the draw pile by hand; without this clear the counts below
  // would include that entry.
  deck->undrawnCarvings.clear();
  engine.RunFrames(1);
  auto* carving = card.GetComponent<::Carving>();
  carving->AddToDeckAfterDelay();
  engine.RunSeconds(0.3);
  carving->AddToDeckAfterDelay();
  engine.RunSeconds(0.3);
  EXPECT_TRUE(deck->undrawnCarvings.empty()) << "the second call waits its own half second";
  engine.RunSeconds(0.3);
  EXPECT_EQ(deck->undrawnCarvings.size(), 1u);
  // A further second gives a leftover first wait the time to add the card again, which would make
  // the pile 2.
  engine.RunSeconds(1);
  EXPECT_EQ(deck->undrawnCarvings.size(), 1u);
}

TEST_F(CarvingDeckTest, ACarvingOutOfTheHandHidesAndADrawnOneHangsBelowItsSlot) {
  engine::GameObject& card = Carving("Fang");
  engine.RunFrames(2);
  EXPECT_FALSE(card.activeSelf()) << "in the draw pile it waits hidden";
  deck->DrawCarvingsFromUndrawn(1);
  // The draw moves and scales the card over time, so position and scale are read only after it has
  // had a second to settle.
  engine.RunSeconds(1);
  ASSERT_TRUE(card.activeSelf());
  const auto* slot = card.GetComponent<::Carving>()->myUIlocation.get();
  ASSERT_NE(slot, nullptr);
  EXPECT_NEAR(card.transform().position().y, slot->position().y - 1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(card.transform().localScale().x, 1) << "the draw's flight has ended";
}

// Curses need no deck, so this test runs on a bare engine instead of the fixture.
TEST(CurseTest, ACurseOrBlessingTakesItsFixedName) {
  engine::HeadlessEngine engine;
  for (const auto& [type, name] : {std::pair{Curse::Type::Curse, "Curse"}, std::pair{Curse::Type::Blessing, "Blessing"}}) {
    auto* object = engine::GameObject::Create("Leaden Hex (Clone)");
    auto* item = object->AddComponent<Item2>();
    // Two modifiers, so that renaming just the first one would fail.
    item->modifiers = {std::make_shared<Item2::Modifier>(), std::make_shared<Item2::Modifier>()};
    // The type is set before the frame runs, because by the end of that frame the name must
    // already follow from it.
    object->AddComponent<Curse>()->type = type;
    engine.RunFrames(1);
    EXPECT_EQ(object->name, name);
    EXPECT_EQ(item->displayName, name);
    EXPECT_EQ(Item2::GetDisplayName(object->name), Item2::GetDisplayName(name)) << "it reads as every other one in lookups";
    for (const auto& modifier : item->modifiers) EXPECT_EQ(modifier->name, name);
  }
}

// The value is the battle's hit count plus one: 1 before any hit, 4 after three.
TEST_F(CarvingDeckTest, ACustomLineCountsTheInvincibleHitsOfTheBattle) {
  CustomDescriptions::Description line;
  line.valueType = CustomDescriptions::Description::ValueType::numberOfInvincbleHitsTaken;
  EXPECT_EQ(line.GetValue(), 1);
  for (int hits = 1; hits <= 3; ++hits) {
    flow->AddCombatStat(GameFlowManager::CombatStat::Type::invincibleHitsTaken, 1, nullptr);
    EXPECT_EQ(line.GetValue(), hits + 1);
  }
  // An integer line gives its own stored number and ignores the three hits already counted.
  line.valueType = CustomDescriptions::Description::ValueType::integer;
  line.value = 7;
  EXPECT_EQ(line.GetValue(), 7);
}

// Both slots start at the prefab's width of 100. The inactive one must be gone as soon as Remove
// returns, with no frame run in between, while the active one takes time and is destroyed at the
// end of its shrinking.
TEST_F(CarvingDeckTest, ASlotShrinksAwayOnceAndAnInactiveOneGoesAtOnce) {
  engine::GameObject* active = engine::Instantiate(*deck->spacerPrefab, &slots->transform());
  engine::GameObject* inactive = engine::Instantiate(*deck->spacerPrefab, &slots->transform());
  engine.RunFrames(1);
  inactive->SetActive(false);
  // Refs watch both objects, since the raw pointers say nothing once the slots are destroyed.
  const engine::Ref<engine::GameObject> shrinking(active), gone(inactive);
  inactive->GetComponent<UICarvingSpacer>()->Remove();
  EXPECT_FALSE(gone) << "an inactive slot is destroyed at once";
  auto* spacer = active->GetComponent<UICarvingSpacer>();
  spacer->Remove();
  engine.RunSeconds(0.1);
  const float halfway = active->GetComponent<engine::RectTransform>()->sizeDelta().x;
  EXPECT_LT(halfway, 100);
  EXPECT_GT(halfway, 0);
  spacer->Remove();  // a second call does not start the shrinking again
  engine.RunSeconds(0.05);
  // If the second Remove had begun again from full width, the slot would be 0.05 s into its
  // shrinking here and wider than it was after 0.1 s.
  EXPECT_LT(active->GetComponent<engine::RectTransform>()->sizeDelta().x, halfway);
  engine.RunSeconds(0.3);
  EXPECT_FALSE(shrinking);
}

// The width is caught between 0 and 250 after 0.1 s, which rules out a jump, and must have landed
// exactly on 250 by 0.4 s.
TEST_F(CarvingDeckTest, ASlotGrowsToItsWidth) {
  engine::GameObject* slot = engine::Instantiate(*deck->spacerPrefab, &slots->transform());
  engine.RunFrames(1);
  auto* spacer = slot->GetComponent<UICarvingSpacer>();
  spacer->CreateWidth(250);
  engine.RunSeconds(0.1);
  const float growing = slot->GetComponent<engine::RectTransform>()->sizeDelta().x;
  EXPECT_GT(growing, 0);
  EXPECT_LT(growing, 250);
  engine.RunSeconds(0.3);
  EXPECT_FLOAT_EQ(slot->GetComponent<engine::RectTransform>()->sizeDelta().x, 250);
}

// Adds one item tile to the carving deck. The picture sits on a child object with its own Image,
// and the link to it is set by hand because Setup writes the item's sprite there.
class ItemTileTest : public CarvingDeckTest {
 protected:
  ItemTileTest() {
    tile = engine::GameObject::Create("Tile");
    tile->AddComponent<engine::RectTransform>();
    auto* picture = engine::GameObject::Create("Picture", &tile->transform());
    picture->AddComponent<engine::RectTransform>();
    indicator = tile->AddComponent<UICarvingIndicator>();
    indicator->carvingImage = picture->AddComponent<engine::Image>();
  }
  engine::GameObject* tile = nullptr;
  UICarvingIndicator* indicator = nullptr;
};

TEST_F(ItemTileTest, ATileShowsItsItemAndHandsItToTheChoiceDialog) {
  engine::GameObject& card = Carving("Owl");
  auto sprite = std::make_shared<engine::Sprite>();
  card.GetComponent<engine::SpriteRenderer>()->sprite = sprite;
  // Setup ties the tile to the item; the presses below hand on that same item.
  indicator->Setup(*card.GetComponent<Item2>());
  EXPECT_EQ(indicator->carvingImage->sprite, sprite);
  EXPECT_TRUE(indicator->carvingImage->preserveAspect);

  auto* dialogue = engine::GameObject::Create("Dialogue")->AddComponent<SelectItemDialogue>();
  indicator->typeOfButton = UICarvingIndicator::TypeOfButton::chooseFromLimitedMenu;
  // The tile is never given the dialog, so the press has to find it by itself.
  indicator->OnPressStart("confirm", false);
  EXPECT_TRUE(dialogue->finished) << "the dialog took the pick";

  // On the defeat screen, the pressed tile's item is the one kept.
  auto* keeper = engine::GameObject::Create("Keep")->AddComponent<SaveAnItemOnLoss>();
  // The button type stays as it was; only the death flag sends the same press to the keeper
  // instead of the dialog.
  gameManager->dead = true;
  indicator->OnPressStart("confirm", false);
  EXPECT_EQ(keeper->savedItem.get(), card.GetComponent<Item2>());
}

// No frame runs in this test body, so the card is hidden by the tile's switching off itself and
// not by a later update. What decides is whether the carving is still in the draw pile at that
// moment.
TEST_F(ItemTileTest, ATileGoingAwayHidesAnUndrawnCarvingAgain) {
  engine::GameObject& card = Carving("Owl");
  indicator->Setup(*card.GetComponent<Item2>());
  tile->SetActive(false);
  // The card is shown by hand so that the next switch-off has something to hide; switching the
  // tile on must leave it shown.
  card.SetActive(true);
  tile->SetActive(true);
  EXPECT_TRUE(card.activeSelf());
  tile->SetActive(false);
  EXPECT_FALSE(card.activeSelf()) << "the draw pile's carvings stay hidden";
  // Drawing takes the card out of the draw pile, so the same off switch now has to leave it alone.
  deck->DrawCarvingsFromUndrawn(1);
  tile->SetActive(true);
  tile->SetActive(false);
  EXPECT_TRUE(card.activeSelf()) << "a drawn one stays";
}

TEST_F(ItemTileTest, APlinkoTileShowsNoPreview) {
  engine::GameObject& card = Carving("Owl");
  indicator->Setup(*card.GetComponent<Item2>());
  // The flag is set before the cursor arrives, since OnCursorStart is where a preview would be
  // made.
  indicator->isPlinko = true;
  indicator->OnCursorStart();
  EXPECT_FALSE(card.GetComponent<ItemMovement>()->previewCard) << "no card shows for a plinko tile";
}

}  // namespace
