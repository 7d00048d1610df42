// Pet masters: health, the combat pet put out and taken back, the inventories sliding in and
// out, the look-ups, and the enemies aiming at the right-most living combatant.
#include <algorithm>

#include "combat/combat_calls.h"
#include "heroes/pet_item2.h"
#include "pet_fixture.h"
#include "support/trigger_journal.h"

namespace {

// No maximum is set here, so the upper bound of 12 is what the master brings with it. The clamp is
// tried first without a combat pet, then with one, because SetHp has a second place to write once
// the pet is out.
TEST_F(PetTest, HealthIsClampedToItsRangeAndReachesTheCombatPet) {
  PetMaster* master = Master("Frog");
  struct Case {
    int asked, kept;
  } cases[] = {{15, 12}, {-3, 0}, {5, 5}, {12, 12}};
  // 15 is cut to 12 and -3 is raised to 0, while 5 and the bound 12 itself pass unchanged.
  for (const Case& c : cases) {
    master->SetHp(c.asked);
    EXPECT_EQ(master->health, c.kept) << c.asked;
  }
  master->CreateCombatPet(0);
  master->SetHp(7);
  ASSERT_TRUE(master->combatPetCom && master->combatPetCom->stats);
  EXPECT_EQ(master->combatPetCom->stats->health, 7);
  EXPECT_EQ(master->combatPetCom->stats->maxHealth, 12);
}

TEST_F(PetTest, TheCombatPetComesOutOnceWithTheMastersHealthAndGoesBack) {
  PetMaster* master = Master("Frog");
  // Written straight to the field, with no combat pet to pass it on to. The 9 seen on the display
  // later must therefore have been read from the master when the pet was created.
  master->health = 9;
  master->CreateCombatPet(0);
  ASSERT_TRUE(master->combatPetVisible);
  engine::GameObject* pet = master->combatPet.get();
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->transform().parent(), player->transform().parent()) << "the pet stands beside the hero";
  EXPECT_FLOAT_EQ(pet->transform().position().y, -3) << "at the template's own height";
  ASSERT_TRUE(master->combatPetCom->stats);
  EXPECT_EQ(master->combatPetCom->stats->parent.get(), pet);
  EXPECT_EQ(master->combatPetCom->stats->health, 9);

  master->CreateCombatPet(0);
  EXPECT_EQ(master->combatPet.get(), pet) << "a second call while the pet is out changes nothing";
  EXPECT_EQ(CombatPet::combatPets.size(), 1u);

  // The master's flag and component reference are cleared within the call, but the pet leaves the
  // `combatPets` list only once a frame has run. Code that counts the pets right after a removal
  // has to allow for that.
  master->RemoveCombatPet();
  EXPECT_FALSE(master->combatPetVisible);
  EXPECT_FALSE(master->combatPetCom);
  engine.RunFrames(1);
  EXPECT_TRUE(CombatPet::combatPets.empty());
}

TEST_F(PetTest, ThePetsItemsMeetTheBattleStartOnceAndEveryTurnStartThePetIsSummoned) {
  PetMaster* master = Master("Frog");
  flow->isCheckingEffects = true;  // hold the queue so that what is queued can be read
  master->CreateCombatPet(0);
  EXPECT_EQ(QueuedFor(master), (std::vector<Trigger>{Trigger::onCombatStart, Trigger::onTurnStart}));
  // The frame lets the first pet leave, and clearing the queue makes the next reading show just
  // what the second summon added. The queue is still held, so nothing else would empty it.
  master->RemoveCombatPet();
  engine.RunFrames(1);
  flow->queuedConsiderations.clear();

  master->CreateCombatPet(0);
  EXPECT_EQ(QueuedFor(master), (std::vector<Trigger>{Trigger::onTurnStart})) << "the battle start is met once a battle";
  master->RemoveCombatPet();
  engine.RunFrames(1);
  flow->queuedConsiderations.clear();

  // The memory of having met the battle start outlasts the combat pet, as the second summon
  // showed. This static call is what resets it, for a master that already exists.
  PetMaster::StartCombat();
  master->CreateCombatPet(0);
  EXPECT_EQ(QueuedFor(master), (std::vector<Trigger>{Trigger::onCombatStart, Trigger::onTurnStart}))
      << "a new battle lets the pet meet its start again";
}

TEST_F(PetTest, AtMostThreeCombatPetsAreOut) {
  // Each master is created and started before its pet is put out, so the three summons happen one
  // after another and fill the row to its limit.
  for (const char* name : {"Frog", "Newt", "Toad"}) Master(name)->CreateCombatPet(0);
  engine.RunFrames(1);
  ASSERT_EQ(CombatPet::combatPets.size(), 3u);

  // A fourth pet, summoned from its pet item, is refused.
  engine::GameObject* object = engine::GameObject::Create("Owl");
  // The Owl is placed in the grid, given health and tried in the player's turn. The text of the
  // pop-up is then checked too, since a bare false would not tell which condition turned the
  // summon down.
  auto* movement = object->AddComponent<ItemMovement>();
  movement->inGrid = true;
  auto* item = object->AddComponent<Item2>();
  item->itemMovement = movement;
  item->petItem = object->AddComponent<PetItem2>();
  item->petItem->health = 5;
  flow->battlePhase = Phase::playerTurn;
  EXPECT_FALSE(item->CanBeUsed(true, item->costs, true, nullptr, true));
  ASSERT_FALSE(director->popUps.empty());
  EXPECT_EQ(director->popUps.back(), combat::GetTextByKey("gm55"));
}

TEST_F(PetTest, EnemiesAttackTheRightMostLivingCombatant) {
  PetMaster* near = Master("Frog");
  PetMaster* far = Master("Newt");
  near->CreateCombatPet(0);
  far->CreateCombatPet(0);
  engine.RunFrames(1);
  Status* nearPet = near->combatPetCom->stats.get();
  Status* farPet = far->combatPetCom->stats.get();
  // The displays are moved directly, and no frame runs between here and the last check, so they
  // stay where they are put. From left to right stand the hero at 0, the near pet at 1 and the far
  // pet at 2.
  nearPet->transform().SetPosition({1, 0, 0});
  farPet->transform().SetPosition({2, 0, 0});
  hero->transform().SetPosition({0, 0, 0});
  EXPECT_EQ(PetMaster::GetRightMostCombatPetStats(), farPet);

  farPet->health = 0;
  EXPECT_EQ(PetMaster::GetRightMostCombatPetStats(), nearPet) << "a fallen pet is passed over";
  nearPet->health = 0;
  EXPECT_EQ(PetMaster::GetRightMostCombatPetStats(), hero) << "with no pet standing, the hero";

  nearPet->health = 3;
  // Pet and hero now both stand at x 0. The pet wins the tie, so the candidate order matters: a
  // later one must be strictly further right to replace an earlier one.
  nearPet->transform().SetPosition({0, 0, 0});
  EXPECT_EQ(PetMaster::GetRightMostCombatPetStats(), nearPet) << "a tie keeps the earlier candidate, the pet";
}

TEST_F(PetTest, AnEnemysAttackHitsThePetStandingRightOfTheHero) {
  PetMaster* master = Master("Frog");
  master->CreateCombatPet(0);
  engine.RunFrames(1);
  Status* pet = master->combatPetCom->stats.get();
  // Displays follow their combatants.
  player->transform().SetPosition({-2, 0, 0});
  // Here the combatants are moved instead of their displays, because frames run during the turn
  // and would carry the displays back to them. The hero at -2 is left of the pet at -1, which
  // makes the pet the one to be hit.
  master->combatPet->transform().SetPosition({-1, -3, 0});
  Enemy* enemy = Spawn("Rat", 3);
  auto attack = std::make_shared<Enemy::PossibleAttack>();
  auto step = std::make_shared<Enemy::Attack>();
  step->type = Step::attack;
  // Marks the power as already decided, so the attack goes out with the 4 written below.
  step->powerIsSet = true;
  step->currentPower = 4;
  step->target = Item2::Effect::Target::player;
  attack->attacks.push_back(step);
  // Assigned directly, which skips the enemy's own choice and makes the turn predictable. The
  // attack names the player as its target, yet the loss must land on the pet.
  enemy->myNextAttack = attack;
  const int heroBefore = hero->health, petBefore = pet->health;
  RunTurn(*enemy);
  EXPECT_LT(pet->health, petBefore);
  EXPECT_EQ(hero->health, heroBefore);
}

TEST_F(PetTest, ItemsInAPetsInventoryActForThePetOnlyWhileItIsOut) {
  PetMaster* master = Master("Frog");
  // The grid is the inventory's first child, and it is the grid, not the inventory, that the
  // look-ups take and return.
  engine::Transform* grid = master->petInventory->GetChild(0);
  EXPECT_EQ(PetMaster::GetPetMasterFromInventory(grid), master);
  EXPECT_EQ(PetMaster::GetStatusFromInventory(grid, player), nullptr) << "the pet is not out";
  // An item without a grid counts as the hero's, so null gives the hero's status, whereas the grid
  // of a pet that is not out gives null. Callers have to tell these two cases apart.
  EXPECT_EQ(PetMaster::GetStatusFromInventory(nullptr, player), hero);
  engine::Transform* mainGrid = Tagged("GridParent");
  engine::Transform* square = &engine::GameObject::Create("Square", mainGrid)->transform();
  EXPECT_EQ(PetMaster::GetStatusFromInventory(square->parent(), player), hero) << "the main grid is the hero's";

  master->CreateCombatPet(0);
  Status* pet = master->combatPetCom->stats.get();
  EXPECT_EQ(PetMaster::GetStatusFromInventory(grid, player), pet);
  EXPECT_EQ(PetMaster::GetInventoryFromStats(pet), grid);
  // The look-up from the hero's status back to a grid goes through this field, so it must be set
  // before the next line. The opposite direction worked above without it.
  director->mainGridParent = mainGrid;
  EXPECT_EQ(PetMaster::GetInventoryFromStats(hero), mainGrid);
}

TEST_F(PetTest, ItemsAddedToAPetsGridAreRecordedOnceAndLeaveWithTheirRemoval) {
  PetMaster* master = Master("Frog");
  engine::GameObject* object = engine::GameObject::Create("Fly");
  auto* item = object->AddComponent<Item2>();
  item->parentInventoryGrid = master->petInventory->GetChild(0);
  PetMaster::AddToPetInventory(*item);
  // The second call with the same item must leave the list at one entry, so that a single removal
  // is enough to empty it.
  PetMaster::AddToPetInventory(*item);
  ASSERT_EQ(master->itemsInside.size(), 1u);
  PetMaster::RemoveFromPetInventory(*item);
  EXPECT_TRUE(master->itemsInside.empty());
}

TEST_F(PetTest, APetMasterWhosePetItemIsDestroyedTakesItsInventoryAndItemsAlong) {
  PetMaster* master = Master("Frog");
  // These references turn false once their object is destroyed, which lets the test ask about
  // objects that are gone without touching them.
  engine::Ref<engine::GameObject> inventory = &master->petInventory->gameObject();
  engine::Ref<engine::GameObject> inside = engine::GameObject::Create("Fly");
  // The item is entered in the list without being made a child of the inventory. Its end must
  // therefore come from the master going through `itemsInside`, not from the inventory taking its
  // children along.
  master->itemsInside.emplace_back(inside.get());
  engine::Ref<PetMaster> alive = master;
  // Only the flag on the item is set, and the object itself is left standing. The master has to
  // notice the flag while frames run.
  master->petItem->GetComponent<Item2>()->destroyed = true;
  engine.RunFrames(2);
  EXPECT_FALSE(alive);
  EXPECT_FALSE(inventory);
  EXPECT_FALSE(inside);
  EXPECT_TRUE(PetMaster::petMasters.empty());
}

// ---- the inventories ----

TEST_F(PetTest, OpeningOnePetsInventoryHidesTheOtherAndShowsOnlyWhenItHasArrived) {
  PetMaster* a = Master("Frog");
  PetMaster* b = Master("Newt");
  a->OpenInventory();
  // A second covers 25 units at the inventories' speed. That is enough even from the second pet's
  // parking height of 24, which takes 0.96 seconds.
  engine.RunSeconds(1);
  ASSERT_TRUE(a->showingInventory);
  EXPECT_FLOAT_EQ(a->petInventory->localPosition().y, 0);
  EXPECT_EQ(a->petInventory->localScale(), engine::Vector3::one());

  b->OpenInventory();
  EXPECT_FALSE(a->showingInventory) << "hiding starts at once";
  EXPECT_FALSE(b->showingInventory) << "only when its movement has finished";
  engine.RunFrames(1);
  EXPECT_FALSE(b->showingInventory);
  engine.RunSeconds(1);
  EXPECT_TRUE(b->showingInventory);
  EXPECT_FALSE(a->showingInventory);
}

TEST_F(PetTest, InventoriesMoveTwentyFiveUnitsASecondAndParkOneSlotHigherPerPet) {
  PetMaster* a = Master("Frog");
  PetMaster* b = Master("Newt");
  a->petInventory->SetLocalPosition({4, 8, 0});
  a->OpenInventory();
  engine.RunFrames(5);  // a first step at once, then five frames: a tenth of a second
  // Six steps of a sixtieth of a second move it 2.5 units, from 8 to 5.5. The scale follows the
  // height that is left: 1 - 5.5 / 8 is 0.3125, reaching 1 at height 0.
  EXPECT_NEAR(a->petInventory->localPosition().y, 8 - 25 * 0.1f, 0.01f);
  EXPECT_NEAR(a->petInventory->localScale().x, 1 - 5.5f / 8, 0.01f) << "it grows in over its last 8 units";
  engine.RunSeconds(1);

  a->CloseInventory();
  engine.RunSeconds(1);
  EXPECT_FLOAT_EQ(a->petInventory->localPosition().y, 8 + 8 * 1) << "the first pet master parks one slot up";

  // An inventory standing out of view already is parked at once, in its own slot.
  b->petInventory->SetLocalPosition({4, 9, 0});
  b->CloseInventory();
  // Checked without running a frame, since an inventory above height 8 skips the movement. The
  // second master's slot is at 8 + 16 = 24, and the scale is back at full size although nothing is
  // in view.
  EXPECT_FLOAT_EQ(b->petInventory->localPosition().y, 8 + 8 * 2);
  EXPECT_EQ(b->petInventory->localScale(), engine::Vector3::one());
}

TEST_F(PetTest, ItemsRideAlongWithTheInventoryAndAreHandedBackToTheItemParent) {
  PetMaster* master = Master("Frog");
  engine::GameObject* fly = engine::GameObject::Create("Fly");
  master->itemsInside.emplace_back(fly);
  master->OpenInventory();
  // The items become children of the inventory as soon as the movement starts, which is what
  // carries them along. After arrival their parent is the common item parent again, so code must
  // not take the transform parent as proof of which inventory holds an item.
  EXPECT_EQ(fly->transform().parent(), master->petInventory.get());
  engine.RunSeconds(1);
  EXPECT_EQ(fly->transform().parent(), &engine::GameObject::FindWithTag("ItemParent")->transform());
}

TEST_F(PetTest, AnItemInThePetsInventoryMeetsTheBattleStartOnlyOnTheFirstSummon) {
  PetMaster* master = Master("Frog");
  std::vector<std::string> journal;
  engine::GameObject* object = engine::GameObject::Create("Fly");
  auto* movement = object->AddComponent<ItemMovement>();
  movement->inGrid = true;
  auto* item = object->AddComponent<Item2>();
  item->itemMovement = movement;
  // Item and movement refer to each other, and both links are set by hand because the object is
  // built without a template.
  movement->myItem = item;
  item->parentInventoryGrid = master->petInventory->GetChild(0);
  RecordTriggers(*object, journal, {Trigger::onCombatStart, Trigger::onTurnStart});
  PetMaster::AddToPetInventory(*item);
  engine.RunFrames(1);
  flow->battlePhase = Phase::playerTurn;
  // An enemy has to be present, or the battle would end for want of one while the queue is being
  // worked off.
  Spawn("Rat", 5);

  // The queue must run dry before the pet is taken back, because items in its inventory act for it
  // only while it is out. The five seconds are just an upper limit on the wait.
  auto summon = [&] {
    master->CreateCombatPet(0);
    engine.RunUntil([&] { return !flow->isCheckingEffects; }, 5);
    master->RemoveCombatPet();
    engine.RunFrames(1);
  };
  summon();
  summon();
  // Journal entries consist of the object's name, a colon and the trigger's number, so the
  // expected strings are put together in the same way.
  const std::string start = "Fly:" + std::to_string(static_cast<int>(Trigger::onCombatStart));
  const std::string turn = "Fly:" + std::to_string(static_cast<int>(Trigger::onTurnStart));
  // Two summons give one battle start and two turn starts, counted here from the triggers that
  // reached the item rather than from what was queued.
  EXPECT_EQ(std::ranges::count(journal, start), 1);
  EXPECT_EQ(std::ranges::count(journal, turn), 2);
}

}  // namespace
