// The town shop in the scene "Overworld", played through the pointer: a press on the store walks
// the hero there and opens its shop; an offer's entry shows its card and price, the buy button
// pays from the store and makes the item, structure, tile or mission the player's, an owned offer
// shows its check mark and no buy button, a price the store cannot pay is refused, and an offer
// behind a marker shows once the marker is reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/card.h"
#include "core/langauge_manager.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "presentation/item_atlas_button.h"
#include "tests/scenario/overworld_fixture.h"
#include "run/missions.h"
#include "town/overworld_resource_display_panel.h"
#include "town/overworld_structure.h"
#include "town/selling_tile.h"
#include "town/store_atlas.h"
#include "town_people/overworld_dadod.h"

#include "town_people/overworld_follow_a_star_path.h"

namespace scenario {
namespace {

using Names = std::vector<std::string>;

// Runs three tests against a town holding one store, which the constructor places before it waits
// for the hero to settle. Markers and resources are set on meta before the shop is opened, then
// OpenShop returns the StoreAtlas that the test works on. Entries underlies the lookups: Labels
// reads the text of its buttons and Entry picks one by key. Pressing an entry sets the shop's
// chosen offer and card area, and Buy acts on the offer pressed last.
class OverworldShop : public OverworldFixture {
 protected:
  OverworldShop() : store(Place("Store", {-6, 0, 0})) {
    Overworld_Dadod* hero = Overworld_Dadod::main;
    // The hero must be both free and standing still, with up to 20 seconds allowed. GoogleTest
    // builds a new fixture for each test, so this wait runs before each test body.
    EXPECT_TRUE(engine.RunUntil([&] { return hero->IsFreeToMove() && !hero->overworld_FollowAStarPath->IsMoving(); }, 20))
        << "the hero walks in";
  }

  /// A press on the store: the hero walks up to it and opens its shop.
  StoreAtlas* OpenShop() {
    TapAt(store.transform().position());
    // The window's existence is the signal that the walk has ended. A timeout records a failure
    // without stopping the test, and the function then returns null, so callers assert on the
    // result before using it.
    EXPECT_TRUE(engine.RunUntil([] { return engine::FindObjectOfType<StoreAtlas>() != nullptr; }, 15)) << "the shop opens";
    engine.RunSeconds(0.4f);
    return engine::FindObjectOfType<StoreAtlas>();
  }
  [[nodiscard]] static std::vector<ItemAtlasButton*> Entries(const StoreAtlas& shop) {
    std::vector<ItemAtlasButton*> entries;
    for (engine::Transform* child : shop.itemButtonParent->children()) entries.push_back(child->gameObject().GetComponent<ItemAtlasButton>());
    return entries;
  }
  [[nodiscard]] static Names Labels(const StoreAtlas& shop) {
    Names labels;
    for (ItemAtlasButton* entry : Entries(shop)) labels.push_back(entry->GetComponentInChildren<engine::TextLabel>()->text());
    return labels;
  }
  // Matches the entry's own key or, for a mission offer, the mission's text form. A miss records a
  // failure and hands back the first entry, because a reference must refer to something; the shop
  // therefore needs at least one entry.
  [[nodiscard]] static ItemAtlasButton& Entry(const StoreAtlas& shop, const std::string& key) {
    for (ItemAtlasButton* entry : Entries(shop)) {
      if (entry->key == key || (entry->mission && entry->mission->Stringify() == key)) return *entry;
    }
    ADD_FAILURE() << "no entry " << key;
    return *Entries(shop).front();
  }
  /// The texts of the cards in the shop's card area, line by line.
  [[nodiscard]] static Names CardLines(const StoreAtlas& shop) {
    Names lines;
    for (engine::TextLabel* label : shop.cardButtonParent->gameObject().GetComponentsInChildren<engine::TextLabel>()) {
      // Labels without text are left out, so an empty result means that no card text is on show.
      if (!label->text().empty()) lines.push_back(label->text());
    }
    return lines;
  }
  /// Buys the offer on show and closes the announcement of what it brought, where the game's
  /// unlock windows are loaded (the title loads them before any town).
  void Buy(const StoreAtlas& shop) {
    PressButton(*shop.buyButton);
    engine.RunFrames(2);
    // The window is looked up by name after two frames and may be absent, in which case the
    // purchase just settles for half a second. When present, it gets a further second after the
    // press on its close button.
    if (engine::GameObject* window = engine::GameObject::Find("NewItemWindow(Clone)")) {
      if (engine::Transform* close = window->transform().Find("Box/Close")) PressButton(close->gameObject());
      engine.RunSeconds(1);
    }
    engine.RunSeconds(0.5f);
  }
  [[nodiscard]] static std::string Text(const char* key) { return LangaugeManager::main->GetTextByKey(key); }
  [[nodiscard]] static bool Has(const Names& list, const std::string& name) { return std::ranges::find(list, name) != list.end(); }
  // Finds text anywhere inside a line, while Has needs a whole string to match.
  [[nodiscard]] static bool Contains(const Names& lines, const std::string& text) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  engine::GameObject& store;
};

TEST_F(OverworldShop, APressOnTheStoreOpensItsShopAndAnOfferBehindAMarkerShowsOnceItIsReached) {
  StoreAtlas* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  // The whole list is compared, so a changed order or an additional offer fails here too.
  EXPECT_EQ(Labels(*shop), (Names{Text("JUMPING BEAN"), Text("WELL"), Text("STONE PATH TILE")}))
      << "the mission waits for its marker";
  EXPECT_FALSE(shop->buyButton->activeSelf()) << "nothing on show yet";
  PressButton(*shop->closeButton);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(engine::FindObjectOfType<StoreAtlas>(), nullptr) << "the window closes and goes";
  EXPECT_TRUE(town->IsState(Overworld_Manager::State::MOVING));

  meta->AddMetaProgressMarker(Marker::firstConversationWithReza);
  // The first window is gone by now, so the pointer has to be replaced. The marker was added while
  // the shop was closed, and the reopened shop lists four offers instead of three, the mission
  // last.
  shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(Entries(*shop).size(), 4u);
  EXPECT_EQ(Entries(*shop).back()->type, ItemAtlasButton::Type::mission);
}

TEST_F(OverworldShop, BuyingPaysFromTheStoreAndMakesTheOfferThePlayers) {
  // Ten treasure covers the three purchases exactly: the well takes 3 and leaves 7, the bean takes
  // 5 and leaves 2, the tile takes 2 and leaves 0. A changed price or order shifts the sums
  // checked below.
  meta->resources = {{ResourceType::Food, 0}, {ResourceType::BuildingMaterial, 0}, {ResourceType::Treasure, 10}};
  StoreAtlas* shop = OpenShop();
  ASSERT_NE(shop, nullptr);

  ItemAtlasButton& well = Entry(*shop, "WELL");
  PressButton(well.gameObject());
  engine.RunFrames(3);
  // With no structure chosen the expression gives an empty string, so the comparison fails with a
  // message instead of dereferencing null.
  EXPECT_EQ(shop->chosenStructure ? Item2::GetDisplayName(shop->chosenStructure->gameObject().name) : "", "WELL");
  EXPECT_FALSE(CardLines(*shop).empty()) << "the well's card";
  const Card* card = shop->cardButtonParent->gameObject().GetComponentInChildren<Card>();
  ASSERT_TRUE(card && card->iconSprite);
  const auto* wellPicture = shop->chosenStructure->gameObject().GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(wellPicture && wellPicture->sprite);
  EXPECT_EQ(card->iconSprite->sprite, wellPicture->sprite) << "the card shows the well, not a blank box";
  ASSERT_TRUE(shop->buyButton->activeSelf());
  EXPECT_TRUE(shop->resourceDisplayPanel->gameObject().activeSelf()) << "its price";
  Buy(*shop);
  EXPECT_EQ(Held(ResourceType::Treasure), 7);
  EXPECT_TRUE(Has(meta->availableBuildings, "WELL"));
  EXPECT_FALSE(shop->buyButton->activeSelf()) << "an owned offer cannot be bought again";
  // The reference was taken before the purchase, so this relies on the shop updating its entries
  // in place rather than rebuilding them.
  EXPECT_TRUE(well.alreadyOwnedCheckMark->activeSelf());

  ItemAtlasButton& bean = Entry(*shop, "JUMPING BEAN");

  PressButton(bean.gameObject());
  engine.RunFrames(3);

  ASSERT_TRUE(shop->chosenItem);
  const Names lines = CardLines(*shop);
  EXPECT_TRUE(Contains(lines, Text("ia1"))) << "the heroes it is for";
  EXPECT_TRUE(Contains(lines, Text("vaduzur")));
  EXPECT_TRUE(Contains(lines, Text("zuvizuvu")));
  Buy(*shop);
  EXPECT_EQ(Held(ResourceType::Treasure), 2);
  EXPECT_TRUE(Has(meta->itemsUnlocked, "JUMPING BEAN"));

  ItemAtlasButton& tile = Entry(*shop, "STONE PATH TILE");
  PressButton(tile.gameObject());
  engine.RunFrames(3);
  ASSERT_TRUE(shop->chosenSellingTile);
  Buy(*shop);
  EXPECT_EQ(Held(ResourceType::Treasure), 0);
  EXPECT_TRUE(Has(meta->availableTiles, "STONE PATH TILE"));
}

TEST_F(OverworldShop, APriceTheStoreCannotPayIsRefusedAndTakesNothing) {
  meta->AddMetaProgressMarker(Marker::firstConversationWithReza);
  // The refusal depends on the mission costing more than 5 treasure; a price of 5 or less would
  // turn this into a purchase.
  meta->resources = {{ResourceType::Food, 0}, {ResourceType::BuildingMaterial, 0}, {ResourceType::Treasure, 5}};
  StoreAtlas* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  ItemAtlasButton& mission = Entry(*shop, "Zodo Descent");
  PressButton(mission.gameObject());
  engine.RunFrames(2);
  ASSERT_TRUE(shop->chosenMission);
  EXPECT_FALSE(CardLines(*shop).empty()) << "the mission's card";
  const size_t missions = meta->missionsUnlocked.size();
  // Pressed directly rather than through Buy, whose waits would come between the press and the
  // search for the pop-up.
  PressButton(*shop->buyButton);
  EXPECT_EQ(Held(ResourceType::Treasure), 5);
  EXPECT_EQ(meta->missionsUnlocked.size(), missions);
  bool refused = false;
  // One matching label anywhere in the scene is enough. The expected text comes from the same key
  // lookup as the game's texts, so no wording is fixed here.
  for (engine::TextLabel* label : engine::FindObjectsOfType<engine::TextLabel>()) refused |= label->text() == Text("gm35");
  EXPECT_TRUE(refused) << "the pop-up says so";
}

}  // namespace
}  // namespace scenario
