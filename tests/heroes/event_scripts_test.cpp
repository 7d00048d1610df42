// The small event scripts: the parcel that brings home what is left in its pouch, the locket
// snatched away before a battle, and the defeated boss whose press starts the ending once.
#include <gtest/gtest.h>

#include "backpack/bag_fixture.h"
#include "backpack/item_pouch.h"
#include "combat/enemy.h"
#include "dungeon/dungeon_event.h"
#include "combat/enemy_catalogue.h"
#include "dungeon/chest_pouch.h"
#include "heroes/item_part_templates.h"
#include "heroes/locket.h"
#include "heroes/parcel.h"
#include "heroes/zizar_defeated.h"
#include "platform/animation/animator.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Marker = MetaProgressSaveManager::Marker;
using RunEvents = MetaProgressSaveManager::LastRun::RunEvents;

// Runs each script inside the bag fixture's scene and gives that scene a save manager, since what
// the scripts leave behind (run events, markers, stored items) is read back from there.
class EventScriptsTest : public BagTest {
 protected:
  // BagTest is constructed before this body runs, so the Run object has to come from it; the
  // result of Find is used directly.
  EventScriptsTest() { meta = engine::GameObject::Find("Run")->AddComponent<MetaProgressSaveManager>(); }

  Parcel* MakeParcel(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<ItemPouch>();
    return go->AddComponent<Parcel>();
  }

  MetaProgressSaveManager* meta = nullptr;
};

TEST_F(EventScriptsTest, ASecondParcelGoesAtOnceAndRecordsNothing) {
  Parcel* first = MakeParcel("Parcel");
  // Held by Ref because this one is expected to be destroyed during the frames below; a Ref then
  // tests false, where a plain pointer would dangle.
  engine::Ref<Parcel> second(MakeParcel("Another parcel"));
  engine.RunFrames(2);
  EXPECT_EQ(Parcel::main, first);
  EXPECT_FALSE(second);
  // Comparing the whole list also fixes the count: two parcels recording would give metParcel
  // twice.
  EXPECT_EQ(meta->lastRun.events, (std::vector<RunEvents>{RunEvents::metParcel})) << "met once";
}

TEST_F(EventScriptsTest, AParcelBringsHomeWhatItsPouchHolds) {
  Parcel* empty = MakeParcel("Parcel");
  engine.RunFrames(1);
  engine::DestroyImmediate(&empty->gameObject());
  // The slot must be free again before the next parcel is made; the test above shows that one
  // arriving while main is taken gets destroyed.
  EXPECT_EQ(Parcel::main, nullptr);
  EXPECT_FALSE(meta->HasMetaProgressMarker(Marker::storedAnItemWithParcel));
  EXPECT_TRUE(meta->storedItems.empty());

  Parcel* carrying = MakeParcel("Parcel");
  auto* event = carrying->gameObject().AddComponent<DungeonEvent>();
  carrying->dungeonEvent = event;
  Item2* sword = Put("Rusty Sword", 0, 0);
  // Spelled unlike the object's name, so the last check shows that the display name is what gets
  // stored.
  sword->displayName = "RUSTY SWORD";
  carrying->GetComponent<ItemPouch>()->itemsInside.emplace_back(&sword->gameObject());
  engine.RunFrames(1);
  carrying->Goodbye();
  EXPECT_NE(event->GetEventPropertyValue(DungeonEvent::EventProperty::Type::finished), -1)
      << "leaving with something in the pouch finishes the event";
  engine::DestroyImmediate(&carrying->gameObject());
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::storedAnItemWithParcel));
  EXPECT_EQ(meta->storedItems, (std::vector<std::string>{"RUSTY SWORD"}));
}

TEST_F(EventScriptsTest, TheLocketIsSnatchedAndTheThiefsBattleStarts) {
  engine::GameObject* room = engine::GameObject::Create("Locket room");
  engine::GameObject* thief = engine::Templates::Create("Magpie");
  thief->AddComponent<Enemy>();
  engine::GameObject* go = engine::GameObject::Create("Locket", &room->transform());
  auto* locket = go->AddComponent<Locket>();
  locket->enemyToCreate = thief;
  auto* event = go->AddComponent<DungeonEvent>();
  int actions = 0;
  locket->onCombatStart.push_back([&] { ++actions; });
  // The room is the locket's parent, so its destruction takes go, locket and event along; after
  // the last wait only this Ref may be asked.
  engine::Ref<engine::GameObject> roomAlive(room);
  engine.RunFrames(1);

  gameManager->travelling = true;
  locket->OnPressStart("confirm", false);
  EXPECT_FALSE(locket->isOpen) << "not while the hero travels";
  gameManager->travelling = false;
  // The refused press must leave nothing behind, or this one would not open the locket.
  locket->OnPressStart("confirm", false);
  ASSERT_TRUE(locket->isOpen);
  EXPECT_NE(event->GetEventPropertyValue(DungeonEvent::EventProperty::Type::finished), -1);
  const size_t enemies = Enemy::allEnemies.size();
  // This wait and the next bracket the thief's entrance: nothing at 2.3 seconds after the press,
  // one more enemy by 2.4.
  engine.RunSeconds(2.3f);
  EXPECT_EQ(Enemy::allEnemies.size(), enemies) << "the snatching plays first";
  engine.RunSeconds(0.1f);
  EXPECT_EQ(Enemy::allEnemies.size(), enemies + 1);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(go->transform().position(), (engine::Vector3{-999, -999, -999}));
  // The battle began at most 0.1 second before this wait, so its end lies 0.6 to 0.7 second after
  // that start, enough for the half-second delay.
  engine.RunSeconds(0.6f);
  EXPECT_FALSE(roomAlive) << "the event's room object goes half a second later";
}

TEST_F(EventScriptsTest, PressingTheDefeatedBossTwiceStartsTheEndingOnce) {
  engine::GameObject* heroFigure = engine::GameObject::Create("Figure");
  heroFigure->transform().SetPosition({-6, 0, 0});
  gameManager->playerTransform = &heroFigure->transform();
  engine::GameObject* cinematic = engine::Templates::Create("EndingCinematic");
  cinematic->tag = "EndingCinematic";
  auto* zizar = engine::GameObject::Create("Zizar")->AddComponent<ZizarDefeated>();
  zizar->endingCinematic = cinematic;
  engine::Ref<ZizarDefeated> alive(zizar);
  engine.RunFrames(1);

  gameManager->travelling = true;
  zizar->OnPressStart("confirm", false);
  EXPECT_FALSE(zizar->isOpen) << "the hero is still walking in";
  gameManager->travelling = false;
  zizar->OnPressStart("confirm", false);
  // No frame runs between the two presses, so the first must set its state within the call itself
  // for the second to be turned away.
  zizar->OnPressStart("confirm", false);
  EXPECT_TRUE(zizar->isOpen);
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::wonTheWholeDangGame)) << "the win is recorded before the first step";
  // One frame's step is 4.2 / 60 = 0.07 units, so the figure may have taken at most one; the extra
  // 1e-4 absorbs float rounding.
  EXPECT_NEAR(heroFigure->transform().position().x, -6, ZizarDefeated::kWalkSpeed / 60 + 1e-4f);
  EXPECT_TRUE(gameManager->travelling);
  // 4.8 units at 4.2 a second, then the hug.
  engine.RunSeconds(1.3f);
  // -1.14 is 4.86 units from the start, and steps of 0.07 do not land on it (69 steps end at
  // -1.17, 70 at -1.10), so the end position is set outright and not left where the last step
  // fell.
  EXPECT_FLOAT_EQ(heroFigure->transform().position().x, -1.14f);
  engine.RunSeconds(3.8f);
  EXPECT_FALSE(alive);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("EndingCinematic").size(), 1u) << "one ending";
}

TEST_F(EventScriptsTest, TheShippedCourierWalksInStopsAndOffersItsPouch) {
  ItemPartTemplates::Install(*gameManager, *flow);
  engine::GameObject* courier = engine::Instantiate(std::string("CourierEvent"), engine::Vector3{});
  ASSERT_NE(courier, nullptr);
  auto* parcel = courier->GetComponent<Parcel>();
  ASSERT_NE(parcel, nullptr);
  // Compared with this copy's own component, so a link still pointing at the template's chest
  // pouch would fail.
  EXPECT_EQ(parcel->chestPouch.get(), courier->GetComponent<ChestPouch>());
  EXPECT_FALSE(parcel->dungeonEvent) << "the room's event links itself when it sets the courier out";
  engine.RunFrames(1);
  EXPECT_FALSE(parcel->text->activeSelf()) << "the bubble waits until the courier stands";
  EXPECT_FALSE(parcel->chestPouch->enabled());
  engine.RunSeconds(1.6f);
  EXPECT_TRUE(parcel->text->activeSelf()) << "its walk-in ends by activating it";
  EXPECT_TRUE(parcel->chestPouch->enabled());
  parcel->Goodbye();
  EXPECT_TRUE(parcel->chestPouch->isLeaving);
  EXPECT_EQ(parcel->spriteAnimator->GetCurrentAnimatorStateInfo(0).IsName("RunNoStop"), true);
}

TEST_F(EventScriptsTest, TheShippedLocketAndDefeatedBossAreWhole) {
  (void)EnemyCatalogue::LoadAll(EnemyCatalogue::DefinitionsFolder());
  // Installed after the enemy definitions are loaded, since the shipped locket refers to the enemy
  // template named Magpie, and the checks below require that link to be filled.
  ItemPartTemplates::Install(*gameManager, *flow);
  engine::GameObject* room = engine::Instantiate(std::string("LocketEvent"), engine::Vector3{});
  ASSERT_NE(room, nullptr);
  const auto* locket = room->GetComponentInChildren<Locket>();
  ASSERT_NE(locket, nullptr);
  ASSERT_TRUE(locket->enemyToCreate);
  EXPECT_EQ(locket->enemyToCreate->name, "Magpie");
  EXPECT_NE(locket->enemyToCreate->GetComponent<Enemy>(), nullptr);
  EXPECT_EQ(locket->parentAnimator.get(), room->GetComponent<engine::Animator>());
  EXPECT_NE(locket->locketSprite, nullptr);

  engine::GameObject* boss = engine::Instantiate(std::string("ZizarDefeated"), engine::Vector3{});
  ASSERT_NE(boss, nullptr);
  const auto* zizar = boss->GetComponent<ZizarDefeated>();
  ASSERT_NE(zizar, nullptr);
  ASSERT_TRUE(zizar->zizarSprite);
  EXPECT_NE(zizar->zizarSprite->sprite, nullptr);
}

}  // namespace
