// Townspeople who sell and who take gifts, in a new story slot's town, played through the
// pointer and the keys: a press on the jeweler walks the hero up, her conversation opens her shop
// with her wares and the town goes on once it is closed; the mayor's asks for a gift, which the
// player picks in the storage, and his answer comes in his bubble (the crown he names sets its
// marker and shows his love, anything else gets his "any" answer), and he marks each kind of gift
// the town watch needs, cheering once it has a blade, a shield and provisions; his meeting shows
// his sigh.
// The fisherman takes a minnow for bait the same way and tells of his catch the next time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "platform/ui/button.h"
#include "presentation/item_atlas_button.h"
#include "tests/scenario/town_people_scene.h"
#include "town/overworld_animations_manager.h"
#include "town/overworld_inventory.h"
#include "town/overworld_inventory_item_button.h"
#include "town/overworld_inventory_manager.h"
#include "town/store_atlas.h"

namespace scenario {
namespace {

using Marker = MetaProgressSaveManager::Marker;
using Names = std::vector<std::string>;

class TownShopsAndGifts : public TownPeople {
 protected:
  [[nodiscard]] static std::string Text(const char* key) { return LangaugeManager::main->GetTextByKey(key); }
  [[nodiscard]] static StoreAtlas* Shop() { return engine::FindObjectOfType<StoreAtlas>(); }
  [[nodiscard]] static Names Wares(const StoreAtlas& shop) {
    Names labels;
    for (engine::Transform* child : shop.itemButtonParent->children()) {
      labels.push_back(child->gameObject().GetComponentInChildren<engine::TextLabel>()->text());
    }
    return labels;
  }
  /// The hero is walked near the townsperson, then a short press on them walks him up and their
  /// conversation opens.
  void TalkTo(Overworld_NPC& someone) {
    WalkByShortPresses(someone.transform().position(), 4);
    Tap(someone.transform().position() + Vector3{0, -0.4f, 0});
    ASSERT_TRUE(engine.RunUntil([&] { return talk->ShowingConversation(); }, 10)) << "he walks up to " << someone.gameObject().name;
  }
  /// The line on show is `key`'s; the player reads it and moves on.
  void Read(const char* key) {
    ASSERT_TRUE(engine.RunUntil([&] { return talk->ShowingConversation() && Shown() == Text(key); }, 5)) << key;
    NextLine();
  }
  [[nodiscard]] static bool StorageShown() {
    return Overworld_InventoryManager::main->inventoryInterface && Overworld_InventoryManager::main->inventoryInterface->activeSelf();
  }
  /// A gift asked for: the townsperson's everyday line and the hero's, whose first answer opens
  /// the storage; the entry of that item is tapped, and the townsperson's taking it is read.
  void Give(const char* who, const std::string& item, const char* again, const char* ask, const char* taken) {
    Overworld_NPC* someone = Person(who);
    ASSERT_NE(someone, nullptr);
    TalkTo(*someone);
    Read(again);
    Read(ask);
    ASSERT_TRUE(talk->ViewingOptions()) << "the hero's answers";
    PressCentreOf(talk->conversationOptionsPanel->GetComponentsInChildren<engine::Button>().front()->gameObject());
    ASSERT_TRUE(engine.RunUntil([] { return StorageShown(); }, 2)) << "the storage opens to pick the gift";
    Overworld_InventoryItemButton* entry = nullptr;
    for (Overworld_InventoryItemButton* shown : OverworldInventory::OpenPanels().front()->GetAllItemButtons()) {
      if (shown->item && Item2::GetDisplayName(shown->item->gameObject().name) == item) entry = shown;
    }
    ASSERT_NE(entry, nullptr) << item << " is stored";
    input.BeginTouch(0, Screen(CentreOf(entry->gameObject())));
    engine.RunFrames(1);
    input.EndTouch(0);
    engine.RunFrames(2);
    EXPECT_FALSE(StorageShown()) << "the pick closes the storage";
    Read(taken);
  }
  void GiveTheMayor(const std::string& item) { Give("Mayor", item, "Mayor_again", "Mayor_ask", "Mayor_thanks"); }
  [[nodiscard]] static Vector3 CentreOf(const GameObject& control) {
    const auto corners = control.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
  }
  /// The bubble beside the townsperson shows the text of `key`.
  [[nodiscard]] bool BubbleSays(const char* key, const char* who = "Mayor") const {
    return talk->littleConversationPanel->activeInHierarchy() && talk->conversationText->text() == Text(key) &&
           talk->currentNPCSpeaker.get() == Person(who);
  }
  [[nodiscard]] static bool EmoteShown(Overworld_Animations_Manager::Animation_Type type) {
    const auto& bubbles = Overworld_Animations_Manager::main->animations;
    return std::ranges::any_of(bubbles, [&](const auto& bubble) { return bubble.animation_Type == type && bubble.bubble->activeSelf(); });
  }
};

TEST_F(TownShopsAndGifts, TheJewelersConversationOpensHerShopAndTheTownGoesOnOnceItIsClosed) {
  WaitUntilFree();
  Overworld_NPC* jeweler = Person("Jeweler");
  ASSERT_NE(jeweler, nullptr);
  ASSERT_TRUE(jeweler->HasSomethingToSay()) << "someone new to meet";
  TalkTo(*jeweler);
  Read("JewelerMeeting_greet");
  Read("JewelerMeeting_where");
  EXPECT_TRUE(MetaProgressSaveManager::main->HasMetaProgressMarker(Marker::metJeweler));
  Read("JewelerMeeting_look");
  ASSERT_TRUE(engine.RunUntil([] { return Shop() != nullptr; }, 2)) << "her shop opens";
  EXPECT_FALSE(talk->ShowingConversation()) << "the conversation's panel goes at once";
  EXPECT_TRUE(Shop()->fromConversation);
  EXPECT_EQ(Wares(*Shop()), (Names{Text("GLASS CHARM"), Text("MOON CHARM")})) << "the locket waits for the mission menu";
  engine.RunSeconds(1);
  EXPECT_NE(Shop(), nullptr) << "the conversation waits while the shop is open";
  PressCentreOf(*Shop()->closeButton);
  ASSERT_TRUE(engine.RunUntil([] { return Shop() == nullptr; }, 3)) << "closed, the window goes";
  ASSERT_TRUE(engine.RunUntil([&] { return !talk->ShowingConversation() && avatar->IsFreeToMove(); }, 5)) << "the hero walks on";
  EXPECT_FALSE(jeweler->HasSomethingToSay());

  // She opens it again whenever she is spoken to, with what the slot has reached since.
  MetaProgressSaveManager::main->AddMetaProgressMarker(Marker::talkedToRezaAndUnlockedMissionMenu);
  engine.RunSeconds(2);
  TalkTo(*jeweler);
  Read("Jeweler_again");
  ASSERT_TRUE(engine.RunUntil([] { return Shop() != nullptr; }, 2)) << "her shop opens again";
  EXPECT_EQ(Wares(*Shop()).size(), 3u);
  PressCentreOf(*Shop()->closeButton);
  ASSERT_TRUE(engine.RunUntil([&] { return Shop() == nullptr && avatar->IsFreeToMove(); }, 5));
}

TEST_F(TownShopsAndGifts, TheMayorAnswersTheGiftPickedInTheStorageInHisBubble) {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  meta->AddMetaProgressMarker(Marker::metMayor);
  const std::string crown = Item2::GetDisplayName("Heartwood Crown"), coin = Item2::GetDisplayName("Gold Coin");
  meta->storedItems = {coin, crown};
  WaitUntilFree();
  GiveTheMayor(crown);
  ASSERT_TRUE(engine.RunUntil([&] { return BubbleSays("giftMayorCrown"); }, 5)) << "his answer to the crown he names";
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::gaveCrownToMayor));
  EXPECT_TRUE(EmoteShown(Overworld_Animations_Manager::Animation_Type::love));
  EXPECT_EQ(meta->storedItems, Names{coin}) << "the crown is his";
  ASSERT_TRUE(engine.RunUntil([&] { return !talk->ShowingConversation() && avatar->IsFreeToMove(); }, 8));

  engine.RunSeconds(1);
  GiveTheMayor(coin);
  ASSERT_TRUE(engine.RunUntil([&] { return BubbleSays("giftMayorAny"); }, 5)) << "anything else gets his answer to any gift";
  EXPECT_TRUE(meta->storedItems.empty());
}

TEST_F(TownShopsAndGifts, TheMayorMarksEachKindOfGiftTheTownWatchNeedsAndCheersOnceItHasAllThree) {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  meta->AddMetaProgressMarker(Marker::metMayor);
  const std::string sword = Item2::GetDisplayName("Iron Shortsword"), buckler = Item2::GetDisplayName("Oak Buckler"),
                    tonic = Item2::GetDisplayName("Red Tonic");
  meta->storedItems = {sword, buckler, tonic};
  WaitUntilFree();
  GiveTheMayor(sword);
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::gaveWeaponToMayor));
  EXPECT_FALSE(meta->HasMetaProgressMarker(Marker::gaveShieldToMayor));
  ASSERT_TRUE(engine.RunUntil([&] { return !talk->ShowingConversation() && avatar->IsFreeToMove(); }, 8));
  engine.RunSeconds(1);
  GiveTheMayor(buckler);
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::gaveShieldToMayor));
  EXPECT_FALSE(meta->HasMetaProgressMarker(Marker::gaveAllItemsToMayor)) << "provisions are still missing";
  ASSERT_TRUE(engine.RunUntil([&] { return !talk->ShowingConversation() && avatar->IsFreeToMove(); }, 8));
  engine.RunSeconds(1);
  Give("Mayor", tonic, "Mayor_again", "Mayor_ask", "Mayor_stocked");
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::gaveConsumableToMayor));
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::gaveAllItemsToMayor)) << "a blade, a shield and provisions";
  EXPECT_TRUE(meta->storedItems.empty());
}

TEST_F(TownShopsAndGifts, TheMayorsMeetingShowsHisSighOverHim) {
  WaitUntilFree();
  Overworld_NPC* mayor = Person("Mayor");
  ASSERT_NE(mayor, nullptr);
  TalkTo(*mayor);
  Read("MayorMeeting_greet");
  EXPECT_FALSE(EmoteShown(Overworld_Animations_Manager::Animation_Type::sad));
  Read("MayorMeeting_hero");
  ASSERT_TRUE(engine.RunUntil([] { return EmoteShown(Overworld_Animations_Manager::Animation_Type::sad); }, 1)) << "the sad bubble";
  const Vector3 bubble = Overworld_Animations_Manager::main->transform().position();
  EXPECT_EQ(bubble.x, mayor->transform().position().x);
  EXPECT_EQ(Shown(), Text("MayorMeeting_bye"));
}

TEST_F(TownShopsAndGifts, TheFishermanTakesTheMinnowAsBaitAndTellsOfHisCatchNextTime) {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  meta->AddMetaProgressMarker(Marker::metFisherman);
  const std::string minnow = Item2::GetDisplayName("Salted Minnow");
  meta->storedItems = {minnow};
  WaitUntilFree();
  Give("Fisherman", minnow, "Fisherman_again", "Fisherman_ask", "Fisherman_hook");
  ASSERT_TRUE(engine.RunUntil([&] { return BubbleSays("giftFishermanFish", "Fisherman"); }, 5)) << "his answer to the fish";
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::gaveFishToFisherman));
  EXPECT_TRUE(EmoteShown(Overworld_Animations_Manager::Animation_Type::love));
  ASSERT_TRUE(engine.RunUntil([&] { return !talk->ShowingConversation() && avatar->IsFreeToMove(); }, 8));
  engine.RunSeconds(1);
  Overworld_NPC* fisherman = Person("Fisherman");
  EXPECT_TRUE(fisherman->HasSomethingToSay()) << "news of his catch";
  TalkTo(*fisherman);
  Read("FishermanThanks_pike");
}

}  // namespace
}  // namespace scenario
