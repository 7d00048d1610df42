// Combat pets and the pet items that summon them: the line, defeat, action points and health.
#include <algorithm>

#include "backpack/item_pouch.h"
#include "heroes/pet_effect.h"
#include "heroes/pet_item2.h"
#include "heroes/special_item_zuvizuvu.h"
#include "platform/animation/animator.h"
#include "pet_fixture.h"

namespace {

// The tests build pet items or bare pets, let frames run so that their start code takes effect,
// and then read three places: the pet's status, the order of spacers in the row, and the flow's
// queue of triggers. The pet item lasts and holds health, action points and effects, while the
// combat pet is what it puts on the line for a battle. Several calls are static and act on every
// pet item or pet in the scene, so a test should make only those it means to count.
class CombatPetTest : public PetTest {
 protected:
  CombatPetTest() {
    // Made before any pet is summoned, so that pets are placed relative to a hero who already has
    // a spacer in the row.
    heroSpacer = &engine::GameObject::Create("Hero spacer", row)->transform();
    player->mySpacerLocation = heroSpacer;
    Spawn("Rat", 5);  // the battle lasts while an enemy stands
  }

  /// A pet item whose pet has a figure at height −3, a spacer and a health display.
  PetItem2* PetItem(const std::string& name, int health = 30) {
    PetMaster* templates = MasterTemplate(name);  // borrows its figure and display
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* item = object->AddComponent<Item2>();
    auto* pet = object->AddComponent<PetItem2>();
    item->petItem = pet;
    pet->combatPetPrefab = templates->combatPetPrefab;
    pet->statusPrefab = templates->statusPrefab;
    pet->health = health;
    engine.RunFrames(1);
    return pet;
  }

  /// Pets at these x and healths (a health of 0 is a fallen pet).
  std::vector<CombatPet*> PetsAt(std::initializer_list<std::pair<float, int>> places) {
    std::vector<CombatPet*> pets;
    for (const auto& [x, health] : places) {
      engine::GameObject* object = engine::GameObject::Create("Pet");
      auto* pet = object->AddComponent<CombatPet>();
      pet->stats = engine::GameObject::Create("Status")->AddComponent<Status>();
      pet->stats->health = health;
      object->transform().SetPosition({x, -3, 0});
      pets.push_back(pet);
    }
    return pets;
  }

  // Counts only what is still waiting. A running queue would remove entries, so the tests hold it
  // by setting isCheckingEffects before they count.
  [[nodiscard]] int Queued(Trigger trigger) const {
    return static_cast<int>(std::ranges::count_if(flow->queuedConsiderations, [trigger](const auto& q) { return q.trigger == trigger; }));
  }

  /// A treat in the scene, started, so that its modifiers carry its name and are its own ("self").
  Item2* Treat(const std::string& name, std::vector<std::shared_ptr<Item2::Modifier>> modifiers = {}) {
    auto* treat = engine::GameObject::Create(name)->AddComponent<Item2>();
    treat->itemType = {Item2::ItemType::Treat};
    // Assigned before the frame runs, because it is the treat's start that marks them with its
    // name and origin.
    treat->modifiers = std::move(modifiers);
    engine.RunFrames(1);
    return treat;
  }

  // Every call builds new objects, so two treats never share a modifier and a changed value can be
  // traced to one owner.
  static std::shared_ptr<Item2::Modifier> DamageModifier(float value) {
    auto modifier = std::make_shared<Item2::Modifier>();
    modifier->trigger = std::make_shared<Item2::Trigger>();
    modifier->trigger->trigger = Trigger::constant;
    auto effect = std::make_shared<Item2::Effect>();
    effect->type = Item2::Effect::Type::Damage;
    effect->value = value;
    modifier->effects.push_back(effect);
    return modifier;
  }

  // The order of the list is the order inside the pouch. The pouch must also be set on the pet
  // item, which is where the pet's code looks for its treats.
  static ItemPouch& PouchOf(PetItem2& pet, const std::vector<Item2*>& treats) {
    auto* pouch = pet.gameObject().AddComponent<ItemPouch>();
    for (Item2* treat : treats) pouch->itemsInside.emplace_back(&treat->gameObject());
    pet.itemPouch = pouch;
    return *pouch;
  }

  engine::Transform* heroSpacer = nullptr;
};

TEST_F(CombatPetTest, ASummonedPetStandsRightAfterTheHeroWithTheItemsHealth) {
  PetItem2* item = PetItem("Frog", 30);
  item->SummonPet();
  engine.RunFrames(1);
  CombatPet* pet = item->combatPet.get();
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->petItem2.get(), item);
  EXPECT_FLOAT_EQ(pet->transform().position().y, -3);
  ASSERT_TRUE(pet->stats);
  EXPECT_EQ(pet->stats->health, 30);
  // The item's 30 is the current health only; the maximum is 100 whatever the pet is summoned
  // with.
  EXPECT_EQ(pet->stats->maxHealth, 100);
  // The pet's spacer follows the hero's, which is the order when no item asks for another.
  EXPECT_EQ(row->children(), (std::vector{heroSpacer, pet->mySpacerLocation.get()}));

  item->SummonPet();
  EXPECT_EQ(item->combatPet.get(), pet) << "a pet on the line is not summoned again";
}

TEST_F(CombatPetTest, SummoningRefreshesTheConstantsThenAnnouncesAnyPetAndThisPet) {
  PetItem2* item = PetItem("Frog");
  flow->isCheckingEffects = true;  // hold the queue so that what is queued can be read
  item->SummonPet();
  std::vector<Trigger> queued;
  for (const auto& consideration : flow->queuedConsiderations) queued.push_back(consideration.trigger);
  // The constants come first, so that the items answering the two summon triggers already work
  // with values that include the new pet.
  EXPECT_EQ(queued, (std::vector{Trigger::constantClearWhile, Trigger::constantExtraEarly, Trigger::constantEarly,
                                 Trigger::constant, Trigger::onSummonAnyPet, Trigger::onSummonPet,
                                 Trigger::endOfActions}))
      << "the queue closes the actions itself";
  // Stops the test here if the queue is short, since entries 4 and 5 are read by index below.
  ASSERT_GE(queued.size(), 6u);
  EXPECT_TRUE(flow->queuedConsiderations[4].stats.empty());
  // The general trigger names no one, while the one for this pet carries its status, so an
  // answering effect can tell which pet arrived.
  ASSERT_EQ(flow->queuedConsiderations[5].stats.size(), 1u);
  EXPECT_EQ(flow->queuedConsiderations[5].stats.front().get(), item->combatPet->stats.get());
}

TEST_F(CombatPetTest, AnItemAskingForItPutsThePetBeforeTheHero) {
  Item2* whistle = ItemWith(ItemStatus::petsAreSummonedBehindZuvizuvu);
  // Made permanent so that the request is still in force when the pet is summoned.
  whistle->activeItemStatusEffects.front()->length = Item2::ItemStatusEffect::Length::permanent;
  auto cost = std::make_shared<Item2::Cost>();
  cost->type = Item2::Cost::Type::canBeUsedIndirectly;
  whistle->costs.push_back(cost);
  engine.RunFrames(1);
  PetItem2* item = PetItem("Frog");
  item->SummonPet();
  engine.RunFrames(1);
  // The reverse of the usual order: the pet's spacer now comes before the hero's.
  EXPECT_EQ(row->children(), (std::vector{item->combatPet->mySpacerLocation.get(), heroSpacer}));
}

TEST_F(CombatPetTest, AFallenPetIsAnnouncedOnceUntilItStandsAgain) {
  PetItem2* item = PetItem("Frog", 5);
  item->SummonPet();
  engine.RunFrames(1);
  CombatPet* pet = item->combatPet.get();
  // Summoning queued triggers of its own; they are let through before the queue is held and
  // emptied, so the count starts from nothing.
  engine.RunUntil([&] { return !flow->isCheckingEffects; });
  flow->isCheckingEffects = true;  // hold the queue so that what is queued can be read
  flow->queuedConsiderations.clear();
  pet->stats->health = 0;
  // Five frames at zero health still give one entry, because the dead flag is set with the first
  // and blocks the others.
  engine.RunFrames(5);
  EXPECT_EQ(Queued(Trigger::onPetDies), 1);
  EXPECT_TRUE(pet->dead);
  pet->stats->health = 2;
  engine.RunFrames(1);
  // Any health above zero clears the flag, and that is what allows the next fall to be announced.
  EXPECT_FALSE(pet->dead);
  pet->stats->health = 0;
  engine.RunFrames(3);
  EXPECT_EQ(Queued(Trigger::onPetDies), 2);
}

TEST_F(CombatPetTest, ThePicturesIdleAndFallRunOnInsteadOfStartingOverEachFrame) {
  CombatPet* pet = PetsAt({{0, 4}}).front();
  pet->stats->parent = &pet->gameObject();  // a record without its combatant goes
  auto* picture = engine::GameObject::Create("Sprite", &pet->transform())->AddComponent<engine::Animator>();
  picture->SetController(engine::AnimationLibrary::current().Controller("PetFigure"));
  pet->spriteAnimator = picture;
  // Gives the progress within the named state, or -1 when another state is playing, so one
  // comparison checks both the state and its progress.
  const auto played = [picture](const char* state) {
    const engine::AnimatorStateInfo info = picture->GetCurrentAnimatorStateInfo(0);
    return info.IsName(state) ? info.normalizedTime : -1.0f;
  };
  engine.RunSeconds(0.3f);
  // An animation started again in each frame would stay close to 0 and never pass this bound.
  EXPECT_GT(played("idle"), 0.1f);
  pet->stats->health = 0;
  engine.RunSeconds(0.2f);
  EXPECT_GT(played("die"), 0.25f) << "the fall goes on";
}

TEST_F(CombatPetTest, LivePetsAreListedLeftToRightAndFallenOnesCounted) {
  // Made out of order and with the fallen one in the middle, so neither the order of creation nor
  // a list that keeps the fallen would pass. By x they stand at -1, 0.5 and 2.
  const std::vector<CombatPet*> pets = PetsAt({{2, 4}, {-1, 4}, {0.5f, 0}});
  EXPECT_EQ(CombatPet::GetLivePets(), (std::vector{pets[1], pets[0]}));
  EXPECT_EQ(CombatPet::GetPets(), (std::vector{pets[1], pets[2], pets[0]}));
  EXPECT_EQ(CombatPet::GetDeadPets(), 1);
}

TEST_F(CombatPetTest, APetWithoutAPetItemPerformsNoEffect) {
  CombatPet* pet = PetsAt({{0, 5}}).front();
  Status* target = Combatant(10);
  auto effect = std::make_shared<Item2::CombattEffect>();
  effect->effect = std::make_shared<Item2::Effect>();
  effect->effect->type = Item2::Effect::Type::Damage;
  effect->effect->value = 3;
  effect->effect->target = Item2::Effect::Target::allEnemies;
  bool done = false;
  // The lambda captures nothing and takes everything as parameters: those are kept in the
  // coroutine's frame, while captures would be lost with the temporary lambda at its first wait.
  // The flag is a reference to the test's local variable, which outlives the run.
  pet->StartCoroutine([](CombatPet& p, std::shared_ptr<Item2::CombattEffect> e, bool& flag) -> engine::Coroutine {
    co_await p.ApplyEffect(e);
    flag = true;
  }(*pet, effect, done));
  // The limit of 2 keeps the test from waiting forever if the effect never finishes.
  engine.RunUntil([&] { return done; }, 2);
  // The effect would deal 3 damage to all enemies, so an untouched 10 shows that it was not
  // performed.
  EXPECT_EQ(target->health, 10);
}

TEST_F(CombatPetTest, ADraggedPetStopsGlidingToItsSpacerAndGlidesBackWhenDropped) {
  PetItem2* item = PetItem("Frog");
  item->SummonPet();
  engine.RunFrames(1);
  CombatPet* pet = item->combatPet.get();
  // Spacer and cursor are set 5 units apart, so a pet that was drawn to both would come to rest
  // somewhere between them.
  pet->mySpacerLocation->SetPosition({-6, -3, 0});
  auto* handle = pet->GetComponent<DraggableCombat>();
  input.ConnectPad();
  cursor->controlStyle = DigitalCursor::ControlStyle::controller;  // the drag lasts until "cancel"
  cursor->gameWorldDestinationTransform = {};
  cursor->gameWorldDestinationPosition = {-1, -3, 0};
  // Set directly to skip picking the pet up; the test is about the two movements, not about how a
  // drag starts.
  handle->isDragging = true;
  engine.RunSeconds(1);
  EXPECT_NEAR(pet->transform().position().x, -1, 0.01f) << "it follows the cursor alone";
  handle->isDragging = false;
  engine.RunSeconds(2);
  EXPECT_NEAR(pet->transform().position().x, -6, 0.05f);
}

TEST_F(CombatPetTest, ActionPointsStayWithinTheirRangeAndEveryTurnRefillsThem) {
  PetItem2* item = PetItem("Frog");
  struct Case {
    // The result is held between 0 and 9999: 3 - 5 would be -2 and becomes 0, and 3 + 20000
    // becomes 9999.
    int start, change, after;
  } cases[] = {{3, -5, 0}, {3, 20000, 9999}, {3, 2, 5}};
  for (const Case& c : cases) {
    item->currentAP = c.start;
    item->ChangeAP(c.change);
    EXPECT_EQ(item->currentAP, c.after) << c.start << " + " << c.change;
  }
  item->APperTurn = 2;
  PetItem2::SetAllPetAP();
  // The refill sets the points instead of adding to them: the item had 5 left from the last case
  // and now has 2, not 7.
  EXPECT_EQ(item->currentAP, 2);
}

TEST_F(CombatPetTest, AFallenPetReturnsWithOneHealthAndAWoundedOneKeepsItsHealthUntilHealed) {
  PetItem2* fallen = PetItem("Frog", 0);
  PetItem2* wounded = PetItem("Newt", 30);
  // Works on the items themselves, as no pet is summoned here. Only health of 0 is raised, and
  // only to 1, so the wounded pet's 30 is left alone.
  PetItem2::ReviveAllDefeatedPets();
  EXPECT_EQ(fallen->health, 1);
  EXPECT_EQ(wounded->health, 30);
  PetItem2::HealAllPets();
  // Healing goes to the full 100.
  EXPECT_EQ(wounded->health, 100);
}

TEST_F(CombatPetTest, DismissingEveryPetClearsTheLine) {
  PetItem2* a = PetItem("Frog");
  PetItem2* b = PetItem("Newt");
  a->SummonPet();
  b->SummonPet();
  engine.RunFrames(1);
  // The hero's spacer and one for each pet, so the single spacer left at the end means that two
  // were removed.
  ASSERT_EQ(row->childCount(), 3);
  PetItem2::RemoveAllPets();
  // Destroyed objects leave the scene as frames run, so the links, the list and the row are read
  // only afterwards.
  engine.RunFrames(2);
  EXPECT_FALSE(a->combatPet);
  EXPECT_FALSE(b->combatPet);
  EXPECT_TRUE(CombatPet::combatPets.empty());
  EXPECT_EQ(row->children(), (std::vector{heroSpacer})) << "the pets' spacers go with them";
}

TEST_F(CombatPetTest, TheTreatsInThePouchGiveThePetItemTheirEffectsAndMergeLikeModifiers) {
  PetItem2* pet = PetItem("Frog");
  auto bite = std::make_shared<Item2::CombattEffect>();
  bite->trigger = std::make_shared<Item2::Trigger>();
  bite->effect = std::make_shared<Item2::Effect>();
  // The item's own effects are kept apart as defaults, because each rebuild writes the combat
  // effects anew from these and the treats.
  pet->defaultCombatEffects = {bite};
  pet->myItem->modifiers = {DamageModifier(7)};
  pet->myItem->modifiers.front()->origin = "self";  // the last rebuild's

  // Both treats have the same name and the same kind of modifier, which is the condition for
  // merging them: 3 + 2 = 5.
  Item2* first = Treat("Crunchy Bone", {DamageModifier(3)});
  Item2* second = Treat("Crunchy Bone", {DamageModifier(2)});
  auto chewed = std::make_shared<Item2::CombattEffect>();
  chewed->effect = std::make_shared<Item2::Effect>();
  first->combatEffects = {chewed};
  auto kept = std::make_shared<Item2::ItemStatusEffect>();
  kept->length = Item2::ItemStatusEffect::Length::permanent;
  auto hazard = std::make_shared<Item2::ItemStatusEffect>();
  // This length depends on where the treat itself lies, so the status must not pass to the pet
  // item.
  hazard->length = Item2::ItemStatusEffect::Length::whileCoveredByHazards;
  first->activeItemStatusEffects = {kept, hazard};
  PouchOf(*pet, {first, second});

  pet->SetupPetEffects();
  pet->SetupPetEffects();  // the rebuild runs before every recomputation: nothing piles up
  Item2& item = *pet->myItem;
  // The pointers are compared: effects are shared with the treat and not copied. A second rebuild
  // that added to the first would list them twice.
  EXPECT_EQ(item.combatEffects, (std::vector{bite, chewed})) << "the defaults, then the treat's own records";
  // The effect takes the treat's name in capitals, the form in which modifiers are matched by
  // name.
  EXPECT_EQ(chewed->effect->originName, "CRUNCHY BONE");
  ASSERT_EQ(item.modifiers.size(), 1u) << "the two treats' modifiers merged; the last rebuild's are gone";
  // Exactly 5 after two rebuilds: neither the old 7 nor the first rebuild's sum has been added in.
  EXPECT_FLOAT_EQ(item.modifiers.front()->effects.front()->value, 5);
  // Unlike the effects, modifiers are copied before merging; adding the 2 to a shared one would
  // have changed the treat as well.
  EXPECT_FLOAT_EQ(first->modifiers.front()->effects.front()->value, 3) << "the treat keeps its own";
  EXPECT_EQ(std::ranges::count(item.activeItemStatusEffects, kept), 1);
  EXPECT_EQ(std::ranges::count(item.activeItemStatusEffects, hazard), 0) << "hazard-long statuses stay with the treat";
}

TEST_F(CombatPetTest, ModifiersOfAnotherNameOrKindAreAddedApart) {
  PetItem2* pet = PetItem("Frog");
  auto modifier = DamageModifier(1);
  modifier->name = "BONE";
  pet->myItem->modifiers.clear();
  pet->AddModifier(*modifier);
  // The same object is renamed and passed again, which works only because the pet item stored a
  // copy of it.
  modifier->name = "FISH";
  pet->AddModifier(*modifier);
  modifier->effects.front()->type = Item2::Effect::Type::Block;
  // Back to the first name but now with another kind of effect. Name and kind must both match for
  // a merge, so this gives a third entry.
  modifier->name = "BONE";
  pet->AddModifier(*modifier);
  ASSERT_EQ(pet->myItem->modifiers.size(), 3u);
  EXPECT_NE(pet->myItem->modifiers.front(), modifier) << "a copy is added";
}

TEST_F(CombatPetTest, ZuvizuvusEffectIsPerformedByEachLivingPetWithItsOwnModifiers) {
  PetItem2* frog = PetItem("Frog");
  PetItem2* newt = PetItem("Newt");
  PetItem2* toad = PetItem("Toad");
  for (PetItem2* pet : {frog, newt, toad}) pet->SummonPet();
  engine.RunFrames(2);
  // The last pet summoned is the fallen one, so the wait that ends the routine must follow the
  // second pet.
  toad->combatPet->stats->health = 0;  // fallen: it does not act
  auto sharper = DamageModifier(1);
  // The same kind as the charm's effect, so that it applies: the newt's block becomes 2 + 1 = 3,
  // while the frog's stays at 2.
  sharper->effects.front()->type = Item2::Effect::Type::Block;
  sharper->length = Item2::Modifier::Length::untilUse;
  newt->myItem->appliedModifiers.push_back(sharper);
  // The summoning triggers are let through first, so that they do not mix with the armor and the
  // waiting flag read below.
  engine.RunUntil([&] { return !flow->isCheckingEffects; });

  auto* script = engine::GameObject::Create("Zuvizuvu's Charm")->AddComponent<specialItemZuvizuvu>();
  script->effect = std::make_shared<Item2::Effect>();
  script->effect->type = Item2::Effect::Type::Block;
  script->effect->value = 2;
  script->effect->target = Item2::Effect::Target::player;  // the pet itself
  std::vector<Enemy*> hit;
  // Set by hand in place of the queue, which waits on this flag while an item's routine runs; the
  // routine clears it when done.
  flow->isWaitingForItemRoutine = true;
  script->StartCoroutine(script->ApplySpecialEffect(hit));

  // A started coroutine runs at once up to its first wait, so the first pet has acted before any
  // frame passes.
  EXPECT_EQ(frog->combatPet->stats->armor, 2) << "the first pet acts at once";
  EXPECT_EQ(newt->combatPet->stats->armor, 0);
  engine.RunSeconds(0.3f);
  // The routine started 0.3 s ago, so the first wait of 0.25 s is over but the second, which ends
  // at 0.5 s, is not.
  EXPECT_EQ(newt->combatPet->stats->armor, 3) << "0.25 s later, the next, with its own modifier";
  EXPECT_TRUE(newt->myItem->appliedModifiers.empty()) << "a use-long modifier ends with the use";
  EXPECT_TRUE(flow->isWaitingForItemRoutine) << "the queue waits for the last pet's rest";
  // Now 0.6 s in all, past both waits.
  engine.RunSeconds(0.3f);
  EXPECT_FALSE(flow->isWaitingForItemRoutine);
  EXPECT_EQ(toad->combatPet->stats->armor, 0);
  EXPECT_EQ(frog->combatPet->stats->armor, 2) << "each pet acts once";
}

TEST_F(CombatPetTest, TheAttacksOfTheTreatsInThePouchAreListedInPouchOrder) {
  PetItem2* pet = PetItem("Frog");
  Item2* plain = Treat("Crunchy Bone");
  Item2* spicy = Treat("Chili");
  auto* attack = spicy->gameObject().AddComponent<PetEffect>();
  attack->possibleAttack = std::make_shared<Enemy::PossibleAttack>();
  PouchOf(*pet, {plain, spicy});
  // The plain treat has no attack component and is passed over, leaving no empty entry in the
  // list.
  EXPECT_EQ(pet->GetPetAttacks(), (std::vector{attack->possibleAttack}));
}

}  // namespace
