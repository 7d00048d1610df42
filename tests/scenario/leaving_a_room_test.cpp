// Setting out from a room in the scene "Game", walked through clicks on the map: the merchant
// says goodbye and its unsold stock waits with the room for the next visit, untouched; an altar's
// untaken gift waits likewise; and what is left behind in the room can no longer be opened.
#include <algorithm>
#include <utility>

#include "backpack/grid_square.h"
#include "core/langauge_manager.h"
#include "dungeon/chest.h"
#include "dungeon/simple_click_item.h"
#include "dungeon/store.h"
#include "heroes/debug_item_manager.h"
#include "map_scene.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace scenario {
namespace {

class LeavingARoom : public MapScene {
 protected:
  DungeonEvent& PlaceEvent(char room, const std::string& name) {
    engine::Transform& holder = rooms.at(room)->transform();
    GameObject* made = engine::Instantiate(name, holder.position() + engine::Vector3{0, 0, -1}, 0, &holder);
    engine.RunFrames(1);
    return *made->GetComponent<DungeonEvent>();
  }

  bool TravelTo(char room) {
    Click(room);
    Click(room);
    return Arrived();
  }

  /// The merchant standing beside the hero, opened with a click on it.
  Store& OpenTheMerchant() {
    // The last visit's merchant goes with the room as the hero leaves it: look once it has gone.
    engine.RunSeconds(0.5f);
    Store* store = engine::FindObjectOfType<Store>();
    EXPECT_NE(store, nullptr) << "the merchant's room put it beside the hero";
    ClickAt(Vector2(store->transform().position()));
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(store->isOpen);
    return *store;
  }

  /// The wares lying out for sale: names and prices, in the order laid out.
  static std::vector<std::pair<std::string, int>> Wares() {
    std::vector<std::pair<std::string, int>> wares;
    for (const ItemMovement* item : ItemMovement::allItems) {
      if (item->myItem && item->myItem->isForSale && !item->inGrid && item->gameObject().activeInHierarchy()) {
        wares.emplace_back(item->myItem->displayName, item->myItem->cost);
      }
    }
    return wares;
  }

  [[nodiscard]] static bool IsLineOf(const std::string& line, const std::string& masterKey) {
    for (int i = 0; i < 10; ++i) {
      if (LangaugeManager::main->GetTextByKey(masterKey + std::to_string(i)) == line) return true;
    }
    return false;
  }
};

TEST_F(LeavingARoom, TheMerchantsUnsoldStockWaitsForTheNextVisitUnchanged) {
  OpenFloor({"ab"});
  DungeonEvent& shop = PlaceEvent('b', "Merchant Room");
  ASSERT_TRUE(TravelTo('b'));
  Store& store = OpenTheMerchant();
  const auto before = Wares();
  ASSERT_EQ(before.size(), 9u);

  Click('a');
  Click('a');
  engine.RunFrames(1);
  EXPECT_TRUE(IsLineOf(store.conversationText->text(), "evsgb")) << "the merchant says goodbye";
  ASSERT_TRUE(Arrived());
  EXPECT_TRUE(Wares().empty()) << "the stock went out of sight with the room";
  EXPECT_FALSE(shop.IsFinished());

  ASSERT_TRUE(TravelTo('b'));
  OpenTheMerchant();
  EXPECT_EQ(Wares(), before) << "the same nine wares at their old prices, none rolled anew";
}

TEST_F(LeavingARoom, AnAltarsUntakenGiftWaitsForTheNextVisit) {
  OpenFloor({"ab"});
  DungeonEvent& altarRoom = Event('b', Type::SimpleClickItem, true);
  altarRoom.itemsToSpawn = {engine::Templates::Get("ClickItemAltar")};
  const engine::Transform* altarsPlace = &altarRoom.transform();  // the event goes once its gift is taken
  engine.RunFrames(1);
  ASSERT_TRUE(TravelTo('b'));
  auto* altar = engine::FindObjectOfType<SimpleClickItem>();
  ASSERT_NE(altar, nullptr);
  const engine::Ref<engine::GameObject> gift = altar->effects.front().assignedObject;
  ASSERT_TRUE(gift);

  ASSERT_TRUE(TravelTo('a'));
  ASSERT_TRUE(gift) << "the gift was kept, not cleared away with the loose items";
  EXPECT_FALSE(gift->activeSelf());
  EXPECT_EQ(gift->transform().parent(), &altarRoom.transform());

  ASSERT_TRUE(TravelTo('b'));
  altar = engine::FindObjectOfType<SimpleClickItem>();
  ASSERT_NE(altar, nullptr);
  EXPECT_EQ(altar->effects.front().assignedObject.get(), gift.get()) << "the same item, not a new one";
  EXPECT_TRUE(gift->activeSelf());

  // Taken this time, the gift is the player's and goes on with him.
  if (run->inventoryButton->activeInHierarchy()) ClickButton(*run->inventoryButton);
  engine.RunSeconds(1);
  // The gift is drawn at random: the player tries the free squares until its shape fits.
  auto* movement = gift->GetComponent<ItemMovement>();
  for (const GridSquare* square : std::vector(GridSquare::allGrids)) {
    if (square->containsItem) continue;
    DragAndDrop(At(*movement), Vector2(square->transform().position()));
    if (movement->inGrid) break;
  }
  ASSERT_TRUE(movement->inGrid) << "the gift lies in the bag";
  ClickButton(*run->mapButton);
  engine.RunSeconds(1);
  ASSERT_TRUE(TravelTo('a'));
  ASSERT_TRUE(gift);
  EXPECT_TRUE(gift->activeInHierarchy()) << "a taken gift is never stored back";
  EXPECT_NE(gift->transform().parent(), altarsPlace);
}

TEST_F(LeavingARoom, AChestLeftBehindCanNoLongerBeOpened) {
  OpenFloor({"ab"});
  PlaceEvent('b', "Chest Room");
  ASSERT_TRUE(TravelTo('b'));
  const engine::Ref<Chest> chest(engine::FindObjectOfType<Chest>());
  ASSERT_TRUE(chest);
  ASSERT_FALSE(chest->isOpen);

  Click('a');
  Click('a');
  engine.RunFrames(1);
  ASSERT_TRUE(chest);
  EXPECT_TRUE(chest->isOpen) << "shut for good as the hero sets out";
  ASSERT_TRUE(Arrived());
}

TEST_F(LeavingARoom, ALooseItemLeftBehindBurstsIntoItsOwnPicture) {
  OpenFloor({"ab"});
  const Item2* loose = nullptr;
  for (const engine::Ref<Item2>& item : DebugItemManager::main->item2s) {
    if (item && item->isStandard) {
      loose = engine::Instantiate(*item, {6, -2, 0}, 0)->GetComponent<Item2>();
      break;
    }
  }
  ASSERT_NE(loose, nullptr);
  engine.RunFrames(2);
  const engine::SpritePtr picture = loose->GetComponent<engine::SpriteRenderer>()->sprite;

  Click('b');
  Click('b');
  engine.RunFrames(1);
  const auto bursts = [&] {
    return std::ranges::count_if(engine::FindObjectsOfType<engine::ParticleSystem>(), [&](const engine::ParticleSystem* particles) {
      return particles->gameObject().name.starts_with("ItemDestroyParticles") && particles->shape.sprite == picture;
    });
  };
  EXPECT_GE(bursts(), 1) << "the item left outside the bag bursts as it goes";
  ASSERT_TRUE(Arrived());
  engine.RunSeconds(2);
  EXPECT_EQ(bursts(), 0) << "and the burst is gone once it is over";
}

}  // namespace
}  // namespace scenario
