// Click items in the scene "Game": clicked once with the pointer, each acts a moment later (the
// backpack's fanfare makes the moment long); the hurting one shows its hurt, and taking the
// altar's free item off it is the altar's click.
#include "battle_scene.h"
#include "combat/combat_calls.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "heroes/debug_item_manager.h"
#include "heroes/zodo.h"
#include "dungeon/simple_click_item.h"
#include "platform/animation/animator.h"
#include "platform/core/templates.h"
#include "platform/text/text.h"
#include "platform/ui/text_label.h"
#include "platform/ui/world_text.h"
#include "saves/meta_progress_save_manager.h"
#include "tests/support/sounds_heard.h"

namespace scenario {
namespace {

/// Where the room's click item stands: beside the backpack, clear of the bag and the figures.
constexpr Vector2 kSpot{6.5f, -0.5f};

class ClickItems : public BattleScene {
 protected:
  void SetUp() override {
    Open({heroName, {"Rat"}});
    sounds = &SoundsHeard::On(*SoundManager::main);
  }

  /// The room's event object, which the click items of one room share.
  DungeonEvent& Room() {
    if (!room) room = engine::GameObject::Create("ClickItemRoom")->AddComponent<DungeonEvent>();
    return *room;
  }

  /// The click item as the room's event makes it: created from its template beside the hero.
  SimpleClickItem& Place(const std::string& templateName) {
    engine::GameObject* made = engine::Instantiate(templateName, {kSpot.x, kSpot.y, 0});
    auto* click = made->GetComponent<SimpleClickItem>();
    click->dungeonEvent = &Room();
    engine.RunFrames(2);
    return *click;
  }

  void ClickAt(Vector2 world) {
    Press(world);
    Release();
  }

  static std::string Text(const std::string& key) { return combat::GetTextByKey(key); }

  Character::CharacterName heroName = Character::CharacterName::Dadod;
  SoundsHeard* sounds = nullptr;
  DungeonEvent* room = nullptr;
};

/// The deck hero, whose altar may offer a carving: a carving out of the bag joins his deck from
/// its menu instead of being dragged.
class ClickItemsForZodo : public ClickItems {
 protected:
  ClickItemsForZodo() { heroName = Character::CharacterName::Zodo; }

  /// The room's event as a floor holds it: in the hero's room, holding him until it is done.
  void HoldTheHeroInTheRoom() {
    Room().dungeonEventType = DungeonEvent::DungeonEventType::SimpleClickItem;
    Room().passable = false;
    Room().transform().SetParent(&DungeonPlayer::main->FindClosestRoom()->transform());
  }
};

TEST_F(ClickItems, SpikesShowTheirHurtAndTakeItOnceWhenClicked) {
  SimpleClickItem& spikes = Place("ClickItemSpikes");
  const auto* label = spikes.GetComponentInChildren<engine::WorldText>()->label();
  EXPECT_EQ(label->text(), engine::Text::ReplaceAll(Text("e1"), "/x", "5"));

  const int health = hero->stats->health;
  ClickAt(kSpot);
  EXPECT_TRUE(spikes.isOpen);
  EXPECT_TRUE(Room().IsFinished()) << "the room is done at the click";
  EXPECT_EQ(sounds->Effects("use1") + sounds->Effects("use2"), 1);
  engine.RunSeconds(0.3f);
  EXPECT_EQ(hero->stats->health, health) << "the effects wait for the hero's gesture";
  engine.RunSeconds(0.2f);
  EXPECT_EQ(hero->stats->health, health - 5);

  ClickAt(kSpot);
  engine.RunSeconds(1);
  EXPECT_EQ(hero->stats->health, health - 5) << "a click item acts once";
}

TEST_F(ClickItems, APurseGivesItsGoldBeforeItsLessonInListOrder) {
  Place("ClickItemPurse");
  const int gold = run->goldAmount;
  const int experience = hero->experience;
  const int level = hero->level;
  sounds->Clear();
  ClickAt(kSpot);
  engine.RunSeconds(0.3f);
  EXPECT_EQ(run->goldAmount, gold);
  engine.RunSeconds(0.2f);
  EXPECT_EQ(run->goldAmount, gold + 10);
  EXPECT_TRUE(hero->experience == experience + 3 || hero->level > level) << "3 experience";
  const auto& heard = sounds->effects();
  const auto coins = std::ranges::find(heard, "gold");
  const auto lesson = std::ranges::find(heard, "levelUp1");
  ASSERT_NE(coins, heard.end());
  ASSERT_NE(lesson, heard.end());
  EXPECT_LT(coins, lesson) << "the gold first, then the experience";
}

TEST_F(ClickItems, NothingHappensWhileTheHeroTravelsOrOnceTheRoomIsDone) {
  SimpleClickItem& fountain = Place("ClickItemFountain");
  hero->stats->health = 5;
  run->travelling = true;
  ClickAt(kSpot);
  EXPECT_FALSE(fountain.isOpen);
  run->travelling = false;
  Room().FinishEvent();
  ClickAt(kSpot);
  engine.RunSeconds(1);
  EXPECT_FALSE(fountain.isOpen);
  EXPECT_EQ(hero->stats->health, 5);
}

TEST_F(ClickItems, TheBackpacksFanfareSlowsTheHeroUntilTheBackpackArrives) {
  Place("ClickItemBackpack");
  auto* meta = MetaProgressSaveManager::main;
  const auto marker = MetaProgressSaveManager::Marker::backpackCollected;
  ASSERT_FALSE(meta->HasMetaProgressMarker(marker));
  ClickAt(kSpot);
  EXPECT_FLOAT_EQ(hero->animator->speed, SimpleClickItem::kFanfareAnimatorSpeed);
  EXPECT_EQ(sounds->Songs("backpack_get_fanfare"), 1);
  EXPECT_TRUE(run->startMusicOnMap);
  engine.RunSeconds(4.5f);
  EXPECT_FALSE(meta->HasMetaProgressMarker(marker)) << "0.4 s at the fanfare's slow speed is 5 s";
  engine.RunSeconds(0.7f);
  EXPECT_TRUE(meta->HasMetaProgressMarker(marker));
  EXPECT_FLOAT_EQ(hero->animator->speed, 1);
}

TEST_F(ClickItems, AnAltarOffersALegendaryGiftAndTakingItIsTheAltarsClick) {
  // Leaving the gift for a later visit is played on the map (leaving_a_room_test.cpp).
  SimpleClickItem* altar = &Place("ClickItemAltar");
  engine::GameObject* gift = altar->effects.front().assignedObject.get();
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->GetComponent<Item2>()->rarity, Item2::Rarity::Legendary);
  EXPECT_EQ(gift->GetComponent<ItemMovement>()->parentAltar.get(), &altar->gameObject());

  engine.RunFrames(2);
  Press(At(*gift->GetComponent<ItemMovement>()));
  EXPECT_TRUE(altar->isOpen);
  EXPECT_EQ(gift->GetComponent<ItemMovement>()->parentAltar.get(), nullptr);
  Carry({-7, -4.5f});
  Release();
  SettleAction();
}

TEST_F(ClickItemsForZodo, ACarvingTakenOffTheAltarIsTheAltarsClickAndLetsTheHeroWalkOn) {
  HoldTheHeroInTheRoom();
  // The altar offers the carving kept in its room.
  engine::GameObject* carving = engine::Instantiate(*DebugItemManager::main->GetItemByName("Wyrm Carving"), {0, 0, 0}, 0);
  Room().StoreItems({carving});
  SimpleClickItem& altar = Place("ClickItemAltar");
  ASSERT_EQ(altar.effects.front().assignedObject.get(), carving);
  ASSERT_TRUE(DungeonPlayer::main->InABlockedroom()) << "the room holds the hero while its altar waits";

  // The carving lies over the whole altar: the player taps it and presses it again.
  const auto& gift = *carving->GetComponent<ItemMovement>();
  Use(gift);
  EXPECT_TRUE(altar.isOpen) << "taking the carving is the altar's click";
  EXPECT_TRUE(Room().IsFinished());
  EXPECT_EQ(std::ranges::count(Zodo::main->undrawnCarvings, engine::Ref<engine::GameObject>(carving)), 1);

  EXPECT_FALSE(DungeonPlayer::main->InABlockedroom());
  engine.RunSeconds(1);  // the hero's gesture at the altar plays out
  WalkIntoTheFight();
}

TEST_F(ClickItems, AnIdolBringsACurseToBeTaken) {
  Place("ClickItemIdol");
  const auto curses = [] {
    return std::ranges::count_if(Item2::allItems, [](const Item2* item) {
      return std::ranges::find(item->itemType, Item2::ItemType::Curse) != item->itemType.end();
    });
  };
  const auto before = curses();
  ClickAt(kSpot);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(curses(), before + 1);
}

}  // namespace
}  // namespace scenario
