// Reordering the combat line by dragging the hero and the pets, and the cram button's price.
#include <algorithm>

#include "combat/combat_calls.h"
#include "combat/cram_button.h"
#include "pet_fixture.h"

namespace {

using Hero = Character::CharacterName;

/// The pet hero's turn with the hero and one pet in the line: the hero's spacer at x −4 first,
/// the pet's at −2 after it. Spacers stay where they are put (no row layout here), so the line's
/// order is read from the spacers' order alone.
class CombatLineTest : public PetTest {
 protected:
  // The hero's spacer is made before the pet is summoned, so it is the row's first child and the
  // pet's comes after it. The scene is run until everything has settled, and the last steps wipe
  // the sounds and effect totals this produced, so a test sees only what its own drag caused.
  CombatLineTest() {
    player->characterName = Hero::Zuvizuvu;
    player->transform().SetPosition({-4, -3, 0});
    // The pointer needs a collider on the hero to find its drag handle.
    player->gameObject().AddComponent<engine::BoxCollider2D>();
    player->draggableCombat = player->gameObject().AddComponent<DraggableCombat>();
    heroSpacer = &engine::GameObject::Create("Hero spacer", row)->transform();
    heroSpacer->SetPosition({-4, -3, 0});
    player->mySpacerLocation = heroSpacer;

    PetMaster* master = Master("Frog");
    master->CreateCombatPet(0);
    engine.RunFrames(1);
    pet = master->combatPetCom.get();
    pet->mySpacerLocation->SetPosition({-2, -3, 0});
    engine.RunSeconds(1);  // the pet walks to its spacer

    // An item whose effect totals show whether they were recomputed.
    auto* item = engine::GameObject::Create("Sword")->AddComponent<Item2>();
    auto effect = std::make_shared<Item2::CombattEffect>();
    effect->trigger = std::make_shared<Item2::Trigger>();
    effect->effect = std::make_shared<Item2::Effect>();
    item->combatEffects.push_back(effect);
    sword = item;
    engine.RunFrames(1);

    Spawn("Rat", 5);  // the battle lasts while an enemy stands
    flow->battlePhase = Phase::playerTurn;
    engine.RunFrames(1);
    sound->Clear();
    // Emptied last, after the final frame, so a filled list later means that a drop asked for a
    // recomputation.
    sword->effectTotals.clear();
  }

  // Presses at one world position and moves to another, leaving the button held. The frame between
  // them lets the press be taken at the starting point, before the cursor moves away.
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    input.PressPointer(Screen(from));
    engine.RunFrames(1);
    input.MovePointer(Screen(to));
    engine.RunFrames(3);
  }
  // Ends a drag begun with the pointer; the line is reordered, if at all, during this frame.
  void Drop() {
    input.ReleasePointer();
    engine.RunFrames(1);
  }

  // The order of the row's children is the order of the line; the spacers' positions have no say
  // in it.
  [[nodiscard]] std::vector<engine::Transform*> Line() const { return row->children(); }
  [[nodiscard]] int Played(const std::string& name) const {
    return sound->Effects(name);
  }

  engine::Transform* heroSpacer = nullptr;
  CombatPet* pet = nullptr;
  Item2* sword = nullptr;
};

TEST_F(CombatLineTest, DroppingTheHeroRightOfThePetPutsItsSpacerBehindAndRecomputesTheItems) {
  // The starting order is asserted first, since the swapped order at the end would prove nothing
  // without it.
  ASSERT_EQ(Line(), (std::vector{heroSpacer, pet->mySpacerLocation.get()}));
  // The pet stands at -2, so dropping the hero at -1 puts it on the pet's other side.
  Drag({-4, -3}, {-1, -3});
  ASSERT_TRUE(player->draggableCombat->isDragging);
  EXPECT_FLOAT_EQ(player->transform().position().x, -1) << "the hero follows the cursor";
  EXPECT_FLOAT_EQ(player->transform().localPosition().z, -1) << "in front of the others";
  Drop();
  EXPECT_FALSE(player->draggableCombat->isDragging);
  EXPECT_EQ(Line(), (std::vector{pet->mySpacerLocation.get(), heroSpacer}));
  EXPECT_EQ(Played("wheelSFX"), 1);
  // The sword has a single combat effect, hence one total once it has been recomputed.
  EXPECT_EQ(sword->effectTotals.size(), 1u) << "the effects that read the line are recomputed";
}

TEST_F(CombatLineTest, DroppingTheHeroBackWhereItStoodChangesNothingButTheSound) {
  // -3 is still left of the pet at -2, so the hero has moved but its place in the order is the
  // same.
  Drag({-4, -3}, {-3, -3});
  Drop();
  EXPECT_EQ(Line(), (std::vector{heroSpacer, pet->mySpacerLocation.get()}));
  EXPECT_EQ(Played("putdown"), 1);
  EXPECT_EQ(Played("wheelSFX"), 0);
  EXPECT_TRUE(sword->effectTotals.empty()) << "nothing is recomputed";
}

TEST_F(CombatLineTest, ADragStopsAtTheEndsOfTheLine) {
  struct Case {
    // The x the cursor goes to, and the x where the hero should stop. The limits are -9.5 and 0: a
    // cursor at 3 leaves the hero at 0, one at -9.7 leaves it at -9.5.
    float to, stops;
  } cases[] = {{-6, -6}, {3, 0}, {-9.7f, -9.5f}, {-6, -6}};
  for (const Case& c : cases) {
    // Each drag begins where the last one left the hero, so the cases depend on their order. The
    // final one shows that the hero can be pulled away from the limit again.
    Drag({player->transform().position().x, -3}, {c.to, -3});
    EXPECT_FLOAT_EQ(player->transform().position().x, c.stops) << c.to;
    EXPECT_FLOAT_EQ(player->transform().position().y, -3) << "only sideways";
    Drop();
  }
}

TEST_F(CombatLineTest, ThePadPicksAPetUpWithConfirmCarriesItWithTheCursorAndDropsItWithCancel) {
  input.ConnectPad();
  cursor->controlStyle = DigitalCursor::ControlStyle::controller;
  engine.RunSeconds(0.3f);
  auto* handle = pet->GetComponent<DraggableCombat>();
  handle->OnPressStart("confirm", false);  // what the dispatch sends the handle under the cursor
  ASSERT_TRUE(handle->isDragging);
  // Without a target transform the cursor heads for the plain position set next.
  cursor->gameWorldDestinationTransform = {};
  // Left of the hero at -4, so the drop has to change the order.
  cursor->gameWorldDestinationPosition = {-5, -3, 0};
  engine.RunSeconds(1);
  EXPECT_TRUE(handle->isDragging) << "no button is held with the pad";
  EXPECT_FLOAT_EQ(pet->transform().position().x, -5);
  // East is the pad's cancel button; with the pad it is this press, not a release, that ends the
  // drag.
  input.PressPadButton(engine::GamepadButton::East);
  engine.RunFrames(2);
  input.ReleasePadButton(engine::GamepadButton::East);
  engine.RunFrames(1);
  EXPECT_FALSE(handle->isDragging);
  EXPECT_EQ(Line(), (std::vector{pet->mySpacerLocation.get(), heroSpacer})) << "the pet now stands left of the hero";
  EXPECT_EQ(Played("wheelSFX"), 1);
}

TEST_F(CombatLineTest, OnlyThePetHerosOwnTurnAndALivingPetCanBeDragged) {
  auto* handle = pet->GetComponent<DraggableCombat>();
  struct Case {
    Hero hero;
    Phase phase;
    int health;
    bool drags;
  } cases[] = {
      {Hero::Zuvizuvu, Phase::playerTurn, 5, true},  {Hero::Zuvizuvu, Phase::enemyTurn, 5, false},
      {Hero::Zuvizuvu, Phase::playerAction, 5, false}, {Hero::Dadod, Phase::playerTurn, 5, false},
      {Hero::Zuvizuvu, Phase::playerTurn, 0, false},
  };
  for (const Case& c : cases) {
    player->characterName = c.hero;
    flow->battlePhase = c.phase;
    pet->stats->health = c.health;
    // Called directly, without a press, so that the method's own conditions are tested even where
    // the handle would take no press.
    handle->StartDrag();
    EXPECT_EQ(handle->isDragging, c.drags) << static_cast<int>(c.hero) << " " << static_cast<int>(c.phase) << " " << c.health;
    // A drag that did start must not carry over into the next case.
    handle->isDragging = false;
    engine.RunFrames(1);
    // Health plays no part here: in the last case the fallen pet's handle still takes presses, and
    // it is the start of the drag that refuses.
    EXPECT_EQ(handle->enabledInterface, c.hero == Hero::Zuvizuvu && c.phase == Phase::playerTurn)
        << "the handle takes presses exactly in the pet hero's turn";
  }
}

TEST_F(CombatLineTest, TheHerosFigureWalksToItsSpacerAndSettlesBackOntoTheHeroWithoutOne) {
  engine::GameObject* figure = engine::GameObject::Create("Figure", &player->transform());
  player->playerSpritePositionTransform = &figure->transform();
  heroSpacer->SetPosition({-7, -3, 0});
  // Six frames are 0.1 s, which at this speed is 1 unit: from -4 to -5.
  engine.RunFrames(6);  // 10 units a second
  EXPECT_NEAR(figure->transform().position().x, -4 - 1, 0.01f);
  engine.RunSeconds(1);
  // After a further second it has stopped exactly on the spacer, without running past it.
  EXPECT_FLOAT_EQ(figure->transform().position().x, -7);

  player->mySpacerLocation = nullptr;
  engine.RunFrames(6);  // 5 units a second, back onto the hero
  // The figure was at -7 and the hero is at -4, so it starts 3 units to the left; 0.1 s at 5 units
  // a second brings it back by 0.5.
  EXPECT_NEAR(figure->transform().localPosition().x, -3 + 0.5f, 0.01f);
}

// ---- the cram button ----

class CramButtonTest : public PetTest {
 protected:
  CramButtonTest() {
    player->characterName = Hero::Vaduzur;
    engine::GameObject* object = engine::GameObject::Create("Cram button");
    button = object->AddComponent<CramButton>();
    engine::GameObject* price = engine::GameObject::Create("Energy", &object->transform());
    // Given a turn on purpose, so the first test can see that the button straightens it.
    price->transform().SetLocalEulerAngles({0, 0, 30});
    button->energyTransform = &price->transform();
    engine::GameObject::Create("Number", &price->transform())->AddComponent<engine::TextLabel>();
    Spawn("Rat", 5);  // the battle lasts while an enemy stands
    flow->battlePhase = Phase::playerTurn;
  }

  // Reads the price object's own active flag, which is what the button switches.
  [[nodiscard]] bool PriceShown() const { return button->energyTransform->gameObject().activeSelf(); }

  CramButton* button = nullptr;
};

TEST_F(CramButtonTest, StartsWithItsPriceHiddenAndUnturned) {
  EXPECT_EQ(button->energyTransform->localEulerAngles(), engine::Vector3::zero());
  ASSERT_TRUE(button->energyNumberText) << "the first text under the price";
  button->UpdateCost();
  // A press that costs 0 shows no price, even after a redraw.
  EXPECT_FALSE(PriceShown());
}

TEST_F(CramButtonTest, PressesInATurnCostZeroOneTwoAndAnUnpaidOneShowsThePopUp) {
  player->AP = 5;
  // The price goes up by one with each paid press, so three presses cost 0 + 1 + 2 = 3 of the 5
  // points and leave 2.
  for (int expectedPrice : {0, 1, 2}) {
    EXPECT_EQ(button->currentEnergyCost, expectedPrice);
    button->Press();
  }
  EXPECT_EQ(player->AP, 2);
  EXPECT_EQ(button->currentEnergyCost, 3);
  EXPECT_TRUE(PriceShown());
  EXPECT_EQ(button->energyNumberText->text(), "3");

  button->Press();
  EXPECT_EQ(player->AP, 2) << "a price of 3 cannot be paid";
  // A refused press takes no points and does not raise the price either.
  EXPECT_EQ(button->currentEnergyCost, 3);
  ASSERT_FALSE(director->popUps.empty());
  EXPECT_EQ(director->popUps.back(), combat::GetTextByKey("gm15"));
}

TEST_F(CramButtonTest, OutsideTheHerosTurnAPressOnlyRedrawsOrDoesNothing) {
  player->AP = 5;
  struct Case {
    Phase phase;
    bool redraws;
  } cases[] = {{Phase::outOfBattle, true}, {Phase::petTurn, true}, {Phase::playerAction, false}, {Phase::enemyTurn, false}};
  for (const Case& c : cases) {
    button->currentEnergyCost = 2;
    // Hidden by hand while the cost is 2: a redraw would show it again, so its visibility tells a
    // redraw from a press that does nothing.
    button->energyTransform->gameObject().SetActive(false);
    flow->battlePhase = c.phase;
    button->Press();
    EXPECT_EQ(player->AP, 5);
    EXPECT_EQ(button->currentEnergyCost, 2);
    EXPECT_EQ(PriceShown(), c.redraws) << static_cast<int>(c.phase);
  }
  flow->battlePhase = Phase::playerTurn;
  // The phase is the hero's turn again, so the control style is the only thing left that can stop
  // the press.
  cursor->controlStyle = DigitalCursor::ControlStyle::controller;
  button->Press();
  EXPECT_EQ(player->AP, 5) << "the pad style does not press it";
}

TEST_F(CramButtonTest, TheEndOfABattleResetsEveryPrice) {
  player->AP = 5;
  button->Press();
  button->Press();
  // A static call with no button passed in: it has to find the buttons in the scene, set their
  // cost to 0 and hide the price.
  CramButton::ResetAllCramButtonCosts();
  EXPECT_EQ(button->currentEnergyCost, 0);
  EXPECT_FALSE(PriceShown());
}

}  // namespace
