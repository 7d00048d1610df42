// Reorganising the backpack: what the reorganise button costs, the finish control's refusals,
// texts and clearing, the hazards' damage and the skip, the reorganise item Dadod finds, the
// placement areas and the pet places. Without a language the texts read as their keys.
#include <gtest/gtest.h>

#include "combat/pet_placement_icon.h"
#include "frontend/tutorial_manager.h"
#include "heroes/energy_emitter.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"
#include "saves/save_manager.h"
#include "tests/combat/combat_fixture.h"

namespace {

using Phase = GameFlowManager::BattlePhase;
using InventoryPhase = GameManager::InventoryPhase;
using Type = Item2::ItemType;
using Hero = Character::CharacterName;

class Reorganization : public CombatTest {
 protected:
  Reorganization() {
    run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    heroStatus = Combatant(50, true);
    hero = heroStatus->parent->GetComponent<Player>();
    // A living target is part of the setup because the reorganise button refuses to work without
    // one.
    run->targetedEnemy = Combatant(100)->parent->GetComponent<Enemy>();
    run->finishReorganizingButton = engine::GameObject::Create("Finish");
    // The label is a child of the button object, so it is shown and hidden together with it.
    run->endReorganizeText = engine::GameObject::Create("FinishLabel", &run->finishReorganizingButton->transform())
                                 ->AddComponent<engine::TextLabel>();
    run->skipDamageText = engine::GameObject::Create("Warning")->AddComponent<engine::TextLabel>();
    engine.RunFrames(1);
  }

  static GameFlowManager& flow() { return *GameFlowManager::main; }

  /// A loose item (outside the grid unless `inGrid`) of the types.
  Item2* Loose(std::vector<Type> types, bool inGrid = false) {
    Item2* item = ItemWith(ItemStatus::conductive, inGrid);
    // ItemWith needs a status to build the item; it is removed again so that only the types and
    // the place in the grid matter.
    item->activeItemStatusEffects.clear();
    item->itemType = std::move(types);
    item->itemMovement->myItem = item;
    return item;
  }

  /// The items become the ones the special reorganisation must place.
  void ToPlace(std::initializer_list<Item2*> items) {
    // The special reorganisation takes game objects rather than items. The single area given is
    // cell (0, 0), which is enough for tests that place items by setting inGrid.
    std::vector<engine::GameObject*> objects;
    for (Item2* item : items) objects.push_back(&item->gameObject());
    run->EnterSpecialOrganization(objects, {{0, 0}}, true, nullptr);
  }

  int Damage() const {
    // The hazard calculation reports through three output parameters, of which this helper keeps
    // only the damage.
    int outside = 0, hazards = 0, damage = 0;
    run->GetDamageForHazards(outside, hazards, damage);
    return damage;
  }

  GameManager* run = nullptr;
  Status* heroStatus = nullptr;
  Player* hero = nullptr;
};

TEST_F(Reorganization, TheButtonCostsThreeActionPointsTwoForZuvizuvuChangedByTheBackpack) {
  struct Case {
    Hero who;
    int ap;
    bool costChange;
    bool starts;
  };
  // The base cost is 3, or 2 for Zuvizuvu, and the item in the backpack takes off 1. Dadod with 2
  // points is refused at 3 but can pay 3 - 1 = 2; Zuvizuvu can pay 2 - 1 = 1 but not with 0
  // points. In each row that starts, the points equal the cost, so 0 are left.
  for (const Case c : {Case{Hero::Zuvizuvu, 2, false, true}, Case{Hero::Dadod, 2, false, false},
                       Case{Hero::Dadod, 2, true, true}, Case{Hero::Zuvizuvu, 1, true, true},
                       Case{Hero::Zuvizuvu, 0, true, false}}) {
    // Popups pile up in the list, so a refusal from an earlier row would spoil the exact
    // comparison below.
    run->popUps.clear();
    run->inventoryPhase = InventoryPhase::locked;
    flow().battlePhase = Phase::playerTurn;
    hero->characterName = c.who;
    hero->AP = c.ap;
    Item2* lighter = nullptr;
    if (c.costChange) {
      // Placed inside the grid, since the change of cost is meant to come from the backpack.
      lighter = Loose({}, true);
      auto effect = std::make_shared<Item2::Effect>();
      effect->type = Item2::Effect::Type::ChangeCostOfReorganize;
      effect->value = -1;
      auto total = std::make_shared<Item2::EffectTotal>();
      total->effect = effect;
      lighter->effectTotals.push_back(total);
    }
    run->ReorganizeButton();
    engine.RunFrames(4);
    const auto what = ::testing::Message() << EnumNames<Hero>::names[static_cast<size_t>(c.who)] << " with " << c.ap;
    EXPECT_EQ(run->inventoryPhase == InventoryPhase::open, c.starts) << what;
    EXPECT_EQ(run->popUps, c.starts ? std::vector<std::string>{} : std::vector<std::string>{"gm15"}) << what;
    EXPECT_EQ(hero->AP, c.starts ? 0 : c.ap) << what;
    // A lighter left alive would go on lowering the cost in the following rows, and the last row,
    // with 0 points, must stay too poor.
    if (lighter) lighter->destroyed = true;
    // Both flags are reset so that the next row's press begins from a state in which nothing is
    // being reorganised.
    run->isReorganizing = run->inSpecialReorg = false;
  }
}

TEST_F(Reorganization, NoReorganisingOutsideThePlayersTurnOrWithoutALivingTarget) {
  run->inventoryPhase = InventoryPhase::locked;
  // Enough for the full cost, so a refusal cannot be blamed on missing points.
  hero->AP = 3;
  flow().battlePhase = Phase::enemyTurn;
  run->ReorganizeButton();
  flow().battlePhase = Phase::playerTurn;
  // The turn is right for this second press, which leaves the dead target as the only reason to
  // refuse.
  run->targetedEnemy->dead = true;
  run->ReorganizeButton();
  engine.RunFrames(4);
  // A refused press must not take the points, so they are checked along with the phase.
  EXPECT_EQ(hero->AP, 3);
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::locked);
}

TEST_F(Reorganization, FinishingInBattleDestroysLooseItemsAndLocksOutsideItLeavesThemAndOpens) {
  for (const bool inBattle : {true, false}) {
    flow().battlePhase = inBattle ? Phase::playerTurn : Phase::outOfBattle;
    Item2* loose = Loose({});
    Item2* kept = Loose({}, true);
    // Set by hand because a finish with no reorganisation under way stops before it destroys or
    // unlocks anything.
    run->inSpecialReorg = true;
    run->FinishReorganizeButton();
    engine.RunFrames(2);
    EXPECT_EQ(loose->destroyed, inBattle) << (inBattle ? "in battle" : "outside a battle");
    // The item in the grid survives in both rounds; only the loose one depends on whether there is
    // a battle.
    EXPECT_FALSE(kept->destroyed);
    EXPECT_EQ(run->inventoryPhase, inBattle ? InventoryPhase::locked : InventoryPhase::open);
    EXPECT_FALSE(run->inSpecialReorg);
  }
}

TEST_F(Reorganization, ARequiredCurseOrACreatorEmitterOutsideRefusesTheFinish) {
  flow().battlePhase = Phase::playerTurn;
  Item2* curse = Loose({Type::Curse});
  curse->displayName = "Rotten Luck";
  ToPlace({curse});
  run->FinishReorganizeButton();
  // Without a language the text is the key itself, followed by the name of the item that still has
  // to be placed.
  EXPECT_EQ(run->popUps.back(), "gm44 Rotten Luck");
  EXPECT_TRUE(run->inSpecialReorg);
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::specialReorganization);

  // Placing the curse removes the first reason to refuse, so the next press gets as far as the
  // emitter check.
  curse->itemMovement->inGrid = true;
  // This item was created after ToPlace and is not among the items to place. Its emitter blocks
  // the finish merely by being outside the grid.
  Item2* core = Loose({});
  core->gameObject().AddComponent<EnergyEmitter>()->myItem = core;
  run->FinishReorganizeButton();
  EXPECT_EQ(run->popUps.back(), "gmVE81");
  EXPECT_TRUE(run->inSpecialReorg);

  core->itemMovement->inGrid = true;
  run->FinishReorganizeButton();
  EXPECT_FALSE(run->inSpecialReorg);
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::locked);
}

TEST_F(Reorganization, AFinishWithNothingToFinishStopsAfterItsChecks) {
  run->inventoryPhase = InventoryPhase::locked;
  // Only this flag is set; the phase is locked and no special reorganisation runs. The flag
  // staying true shows that the method returned before its clean-up.
  run->isReorganizing = true;
  run->FinishReorganizeButton();
  EXPECT_TRUE(run->isReorganizing) << "stopped at the guard";
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::locked);
}

TEST_F(Reorganization, EachHazardLeftOutsideCostsOneMoreThanTheOneBefore) {
  struct Case {
    int floor;
    int cursesSkipped;
    std::vector<std::vector<Type>> outside;
    int damage;
  };
  // The n-th hazard outside costs n plus the floor, and earlier skips come on top. Two on floor 3
  // make 4 + 5 = 9; one on floor 3 after two skips makes 1 + 3 + 2 = 6; three on floor 2 make 1 +
  // 2 + 3 + 3 * 2 = 12. A weapon outside costs nothing and does not move a hazard's place in the
  // count.
  const std::vector<Case> cases{
      {3, 0, {{Type::Hazard}, {Type::Hazard}}, (1 + 3) + (2 + 3)},
      {3, 2, {{Type::Hazard}}, 1 + 3 + 2},
      {0, 0, {{Type::Weapon}, {Type::Hazard}}, 1},
      {5, 1, {{Type::Weapon}}, 0},
      {2, 0, {{Type::Hazard}, {Type::Hazard}, {Type::Hazard}}, 6 + 3 * 2},
  };
  for (const Case& c : cases) {
    run->floor = c.floor;
    run->cursesSkipped = c.cursesSkipped;
    // Emptied for each row, or the hazards of the earlier rows would be charged again.
    run->itemsForSpecialReorganization.clear();
    for (const auto& types : c.outside) run->itemsForSpecialReorganization.emplace_back(&Loose(types)->gameObject());
    run->itemsForSpecialReorganization.emplace_back(&Loose({Type::Hazard}, true)->gameObject());  // placed: free
    int outside = 0, hazards = 0, damage = 0;
    run->GetDamageForHazards(outside, hazards, damage);
    EXPECT_EQ(damage, c.damage) << "floor " << c.floor << ", skipped " << c.cursesSkipped;
    // Counts the weapons outside too, unlike the damage: the third row has two items outside but
    // pays for one hazard. The placed hazard is in neither number.
    EXPECT_EQ(outside, static_cast<int>(c.outside.size()));
  }
}

TEST_F(Reorganization, HazardsLeftOutsideHurtAndRaiseTheSkippedCount) {
  flow().battlePhase = Phase::playerTurn;
  run->floor = 3;
  heroStatus->health = 40;
  ToPlace({Loose({Type::Hazard}), Loose({Type::Hazard})});
  EXPECT_FALSE(run->skippableReorganization) << "hazards must be dealt with";
  run->FinishReorganizeButton();
  // On floor 3 with no skips yet, the two hazards cost (1 + 3) + (2 + 3) = 9.
  EXPECT_EQ(heroStatus->health, 40 - 9);
  // Each of the two hazards raises the count by one, which makes the next hazard dearer: 1 + 3 + 2
  // = 6.
  EXPECT_EQ(run->cursesSkipped, 2);

  ToPlace({Loose({Type::Hazard})});
  EXPECT_EQ(Damage(), 6);
}

TEST_F(Reorganization, SkippingCostsTheFloorThePastSkipsAndOne) {
  flow().battlePhase = Phase::playerTurn;
  run->floor = 4;
  run->cursesSkipped = 2;
  heroStatus->health = 40;
  // Pressed before any special reorganisation has begun, so neither the health nor the count of
  // skips may change.
  run->SkipReorganizeButton();
  EXPECT_EQ(heroStatus->health, 40) << "no special reorganisation, no skip";

  Item2* created = Loose({Type::Weapon});
  ToPlace({created});
  EXPECT_TRUE(run->skippableReorganization);
  run->SkipReorganizeButton();
  // Floor 4, two past skips and one more make 4 + 2 + 1 = 7. The count is raised to 3 only after
  // the price was worked out, otherwise this skip would cost 8.
  EXPECT_EQ(heroStatus->health, 40 - 7);
  EXPECT_EQ(run->cursesSkipped, 3);
  // Skipping gives up the item that was to be placed, so it is destroyed and not left lying loose.
  EXPECT_TRUE(created->destroyed);
  EXPECT_FALSE(run->inSpecialReorg);
}

TEST_F(Reorganization, TheFinishControlWarnsOfItemsOutsideAndWhatTheyCost) {
  run->floor = 1;
  run->finishReorganizingButton->SetActive(true);
  Item2* hazard = Loose({Type::Hazard});
  Item2* weapon = Loose({Type::Weapon});
  ToPlace({hazard, weapon});
  EXPECT_EQ(run->endReorganizeText->text(), "gm17");
  EXPECT_TRUE(run->skipDamageText->gameObject().activeSelf());
  // The warning joins two keys, one text for the items outside and one for the damage. No number
  // appears, because a bare key has no placeholder to fill.
  EXPECT_EQ(run->skipDamageText->text(), "gm20 gm20b") << "the keys carry no /x here";

  hazard->itemMovement->inGrid = weapon->itemMovement->inGrid = true;
  // Setting inGrid directly does not refresh the control, so the update is called by hand. With
  // nothing left outside, the warning disappears while the finish label keeps its text.
  run->UpdateFinishButton();
  EXPECT_FALSE(run->skipDamageText->gameObject().activeSelf());
  EXPECT_EQ(run->endReorganizeText->text(), "gm17");
}

TEST_F(Reorganization, ACurseOrHazardIsNeverSkippable) {
  // Contrast with the weapon in the skipping test, which may be skipped: these two kinds have to
  // be dealt with through the finish control.
  for (const Type kind : {Type::Curse, Type::Hazard}) {
    ToPlace({Loose({kind})});
    EXPECT_FALSE(run->skippableReorganization);
    EXPECT_EQ(run->inventoryPhase, InventoryPhase::specialReorganization);
  }
}

TEST_F(Reorganization, AreasBelongToTheirGrid) {
  engine::GameObject* bag = engine::GameObject::Create("GridParent");
  engine::GameObject* pets = engine::GameObject::Create("PetGridParent");
  // An area is identified by its cell and its grid together. The same cell under the pet grid is
  // no match, and neither is (2, 1), where the coordinates are swapped.
  run->CreateAreasForSpecialReorganization({{1, 2}}, &bag->transform());
  EXPECT_TRUE(run->AreasForSpecialReorganizationIncludes({1, 2}, &bag->transform()));
  EXPECT_FALSE(run->AreasForSpecialReorganizationIncludes({1, 2}, &pets->transform()));
  EXPECT_FALSE(run->AreasForSpecialReorganizationIncludes({2, 1}, &bag->transform()));
  run->ClearAreasForSpecialReorganization();
  EXPECT_FALSE(run->AreasForSpecialReorganizationIncludes({1, 2}, &bag->transform()));
}

TEST_F(Reorganization, DadodFindsTheReorganiseItemAtMostThreeTimesABattle) {
  auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  tutorial->playType = TutorialManager::PlayType::testing;
  // Makes the find certain, so the test does not depend on a random draw.
  tutorial->alwaysGenerateReorganizeItem = true;
  engine::GameObject* offered = engine::Templates::Create("Offered");
  offered->AddComponent<engine::BoxCollider2D>()->SetSize({1, 2});
  tutorial->reorganizeItem = offered;
  run->tutorialManager = tutorial;
  run->reorganizePrompt = engine::GameObject::Create("Prompt");
  run->reorganizePrompt->transform().SetPosition({3, 1, 0});
  run->reorganizePrompt->SetActive(false);

  hero->characterName = Hero::Vaduzur;
  run->ConsiderReorganizeItem();
  EXPECT_EQ(run->battleSpawnItems, 0) << "only Dadod";
  hero->characterName = Hero::Dadod;
  // Five tries with only three successes show that the limit comes from the count for the battle
  // and not from the number of calls.
  for (int turn = 0; turn < 5; ++turn) run->ConsiderReorganizeItem();
  EXPECT_EQ(run->battleSpawnItems, 3);
  ASSERT_TRUE(run->reorgnizeItem);
  EXPECT_TRUE(run->reorganizePrompt->activeSelf());
  // The item starts far to the left at x -999, not at the prompt's x of 3, while its height is
  // worked out from the prompt's y of 1 and comes to -0.5.
  EXPECT_EQ(run->reorgnizeItem->transform().position(), (engine::Vector3{-999, 1 - 1 - 0.5f, 0}));
}

TEST_F(Reorganization, TwoObjectsInTheRowGetThreePetPlacesAndTheLastIsPlaceTwo) {
  engine::GameObject* row = engine::GameObject::Create("Row");
  row->tag = "PlayerSpacerParent";
  engine::GameObject::Create("Hero", &row->transform());
  engine::GameObject::Create("Pet", &row->transform());
  run->petPlacementIcon = engine::Templates::Create("PetPlace");
  run->petPlacementIcon->AddComponent<PetPlacementIcon>();
  run->enemySpacer = engine::Templates::Create("Spacer");

  run->StartPetPlacement();
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::placePet);
  // Two objects plus three places make five children: place, Hero, place, Pet, place. The places
  // therefore have the even indices 0, 2 and 4.
  ASSERT_EQ(row->transform().childCount(), 5);
  EXPECT_EQ(engine::FindObjectsOfType<PetPlacementIcon>().size(), 3u);
  for (int index : {0, 2, 4}) EXPECT_TRUE(row->transform().GetChild(index)->gameObject().name.starts_with("Spacer"));

  // Takes the index within the row, not the number of the place: index 4 is the third place,
  // stored as 2 when counted from 0.
  run->SetPetPlacement(4);
  engine.RunFrames(1);
  EXPECT_EQ(run->petPlacementNumber, 2);
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::locked);
  // Checked after a frame has passed; by then the three places are gone and only the Hero and the
  // Pet remain.
  EXPECT_EQ(row->transform().childCount(), 2);

  run->StartPetPlacement();
  run->CancelPetPlacement();
  // Cancelling stores -999, so the 2 chosen earlier cannot be mistaken for a new choice.
  EXPECT_EQ(run->petPlacementNumber, -999);
}

TEST_F(Reorganization, ASaveStillWritingAfterFourSecondsIsReportedAndKeepsItsFlag) {
  auto* saves = engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
  run->saveManager = saves;
  saves->isSavingOrLoading = true;
  run->StartCoroutine(run->SaveCheck());
  // Stops just short of the four seconds; the next 0.2 carries the wait to 4.1 and past the limit.
  engine.RunSeconds(3.9f);
  EXPECT_TRUE(run->popUps.empty());
  engine.RunSeconds(0.2f);
  EXPECT_EQ(run->popUps, (std::vector<std::string>{"gm18"}));
  EXPECT_TRUE(saves->isSavingOrLoading) << "the write goes on: a second save must still wait";

  saves->isSavingOrLoading = false;
  run->StartCoroutine(run->SaveCheck());
  engine.RunSeconds(4.1f);
  // The list still holds the message from the first check, so a size of one means the second check
  // added none.
  EXPECT_EQ(run->popUps.size(), 1u) << "a save that ended in time is not reported";
}

}  // namespace
