// Reorganising in battle, played through the mouse: Dadod buys a reorganisation with the battle
// button, carries an item out of the bag and finishes, which clears what lies outside (a loose
// curse goes back to the pool); a thrown curse and a hazard must be placed on the highlighted
// squares, the curse before the finish is accepted and the hazard left outside costs health;
// the chest lesson names the pad's turning buttons.
#include "battle_scene.h"
#include "combat/combat_calls.h"
#include "core/digital_cursor.h"
#include "core/singleton.h"
#include "backpack/grid_square.h"
#include "platform/core/templates.h"
#include "platform/text/text.h"
#include "platform/ui/text_label.h"
#include "presentation/tiler.h"
#include "run/curse_manager.h"
#include "run/item_spawner.h"

namespace scenario {
namespace {

using InventoryPhase = GameManager::InventoryPhase;

// Fixture for reorganising on top of BattleScene. The helpers read the loaded scene, so a test
// opens one first, either through OpenBattle or with its own Open call when no battle is needed.
class Reorganization : public BattleScene {
 protected:
  /// Dadod's battle with the rat and the pickpocket, in his first turn.
  void OpenBattle() {
    Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}});
    // Checked before the battle starts because the first test later compares a curse's parent with
    // this manager's transform.
    ASSERT_NE(CurseManager::Instance, nullptr) << "the scene keeps the pool the curses go back to";
    StartBattle();
    ASSERT_TRUE(RunUntilPlayerTurn(1));
  }

  /// A live copy of the catalogue item lying loose at `at`.
  static ItemMovement* LooseItem(const std::string& name, Vector2 at) {
    engine::GameObject* item = ItemSpawner::InstantiateItemFree(engine::Engine::current().templates().Find(name));
    if (!item) {
      // An ASSERT macro cannot be used in a function that returns a value, so the failure is
      // recorded here and null goes back for the caller's own ASSERT_TRUE to stop the test.
      ADD_FAILURE() << "no item " << name;
      return nullptr;
    }
    // Only x and y change; the depth the item was created with is kept.
    item->transform().SetPosition({at.x, at.y, item->transform().position().z});
    return item->GetComponent<ItemMovement>();
  }

  /// The local places of the bag's squares.
  std::vector<Vector2> BagSquares() const {
    // Local rather than world places, because they are handed to EnterSpecialOrganization together
    // with mainGridParent.
    std::vector<Vector2> squares;
    for (const GridSquare* square : run->mainGridParent->gameObject().GetComponentsInChildren<GridSquare>()) {
      squares.push_back({square->transform().localPosition().x, square->transform().localPosition().y});
    }
    return squares;
  }

  // Expectations go through the text keys, so rewording a message does not break them.
  static std::string Text(const std::string& key) { return combat::GetTextByKey(key); }
};

TEST_F(Reorganization, DadodReorganisesInBattleAndWhatHeLeavesOutsideIsCleared) {
  OpenBattle();
  ItemMovement* whetstone = Item("Whetstone");
  ItemMovement* curse = LooseItem("Rotten Luck", {-5, 1});
  ASSERT_TRUE(whetstone && curse);
  // Finishing may destroy the item, so a Ref is taken now; the raw whetstone pointer is not used
  // after the finish.
  const engine::Ref<Item2> leftOut(whetstone->myItem);

  // One short of the price: the click only brings up a message and the phase stays locked. With
  // exactly 3 the same click goes through and leaves 0.
  hero->AP = 2;
  ClickButton(BattleButton("b5"));
  EXPECT_EQ(run->popUps.back(), Text("gm15")) << "Dadod's reorganisation costs 3";
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::locked);

  hero->AP = 3;
  ClickButton(BattleButton("b5"));
  engine.RunSeconds(0.5f);
  EXPECT_EQ(hero->AP, 0);
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::open);
  EXPECT_TRUE(run->isReorganizing);
  EXPECT_TRUE(run->finishReorganizingButton->activeInHierarchy());
  EXPECT_EQ(run->endReorganizeText->text(), Text("gm17"));
  EXPECT_EQ(run->promptText->text(), Text("gm16"));

  DragAndDrop(At(*whetstone), {-5, 3});
  EXPECT_FALSE(whetstone->inGrid) << "carried out of the bag";

  ClickButton(*run->finishReorganizingButton);
  engine.RunSeconds(0.5f);
  // Holds whether the object is already gone or only marked destroyed; the null test comes first
  // so that a dead reference is never followed.
  EXPECT_TRUE(!leftOut || leftOut->destroyed) << "an ordinary item left outside is lost";
  // Unlike the whetstone, the curse is switched off and moved under the manager instead of being
  // destroyed, so its pointer can still be read here.
  EXPECT_FALSE(curse->gameObject().activeSelf());
  EXPECT_EQ(curse->transform().parent(), &CurseManager::Instance->transform()) << "the curse is back in the pool";
  // Exactly one indicator is expected, so the lost whetstone must not count as a curse.
  EXPECT_EQ(CurseIndicators(), (std::vector<std::string>{"+1"})) << "the counter floats the returned curse";
  EXPECT_TRUE(run->curseText->gameObject().activeInHierarchy());
  EXPECT_EQ(run->curseText->text(), "1");
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::locked);
  EXPECT_FALSE(run->isReorganizing);
  EXPECT_FALSE(run->finishReorganizingButton->activeSelf());
  EXPECT_TRUE(run->endTurnButton->activeInHierarchy());
  EXPECT_TRUE(Item("Rusty Cleaver")->inGrid) << "the bag's own items stay";
}

TEST_F(Reorganization, AThrownCurseMustBePlacedAndAHazardLeftOutsideHurts) {
  OpenBattle();
  run->floor = 3;
  ItemMovement* curse = LooseItem("Rotten Luck", {-5, 1});
  ItemMovement* hazard = LooseItem("Caltrops", {-5, 3});
  ASSERT_TRUE(curse && hazard);
  // Caltrops are a curse too; this one is only a hazard, which may be left outside for a price.
  std::erase(hazard->myItem->itemType, Item2::ItemType::Curse);
  // Taken before the finish for the same reason as in the test above: the hazard may be gone by
  // the time it is checked.
  const engine::Ref<Item2> thrown(hazard->myItem);

  run->EnterSpecialOrganization({&curse->gameObject(), &hazard->gameObject()}, BagSquares(), true,
                                run->mainGridParent.get());
  engine.RunSeconds(0.5f);
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::specialReorganization);
  EXPECT_FALSE(run->skippableReorganization) << "a curse and a hazard: no skipping";
  const auto tiles = engine::FindObjectsOfType<Tiler>();
  // One highlighted tile is expected for each square passed in.
  EXPECT_EQ(std::ranges::count_if(tiles, [](const Tiler* tile) { return tile->type == Tiler::Type::SpecialReorganizationArea; }),
            static_cast<std::ptrdiff_t>(BagSquares().size()));
  EXPECT_TRUE(run->finishReorganizingButton->activeInHierarchy());
  // Joins two texts with a space, putting the number of items outside into the first and the
  // damage into the second. warning(2, 4) is both items outside at a cost of 4 health.
  const auto warning = [&](int outside, int damage) {
    return engine::Text::ReplaceAll(Text("gm20"), "/x", std::to_string(outside)) + " " +
           engine::Text::ReplaceAll(Text("gm20b"), "/x", std::to_string(damage));
  };
  EXPECT_TRUE(run->skipDamageText->gameObject().activeInHierarchy());
  EXPECT_EQ(run->skipDamageText->text(), warning(2, 1 + 3));

  ClickButton(*run->finishReorganizingButton);
  // The refusal names the curse, not the hazard, and the phase below stays as it was, so the
  // player can go on placing items.
  EXPECT_EQ(run->popUps.back(), Text("gm44") + " " + Text(curse->myItem->displayName)) << "the curse is still outside";
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::specialReorganization);

  // The bag came forward under the fade: the free square below the stone, under the buckler's column.
  DragAndDrop(At(*curse), At(*Item("Oak Buckler")) - Vector2{0, 2});
  EXPECT_TRUE(curse->inGrid) << "placed on a free highlighted square";
  // Placing the curse lowers the count from 2 to 1 but leaves the damage at 4: the whole price
  // comes from the hazard.
  EXPECT_EQ(run->skipDamageText->text(), warning(1, 4));

  // Read just before the accepted finish, so the drop of 4 can come only from what follows.
  const int health = hero->stats->health;
  ClickButton(*run->finishReorganizingButton);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(hero->stats->health, health - 4);
  // The hazard left outside is counted here even though its Curse type was removed.
  EXPECT_EQ(run->cursesSkipped, 1);
  EXPECT_EQ(run->inventoryPhase, InventoryPhase::locked);
  EXPECT_FALSE(run->inSpecialReorg);
  EXPECT_TRUE(!thrown || thrown->destroyed) << "the hazard left outside is cleared away";
  EXPECT_TRUE(curse->inGrid);
}

TEST_F(Reorganization, TheChestLessonNamesThePadsTurningButtonsOnlyWithThePad) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  DigitalCursor* cursor = DigitalCursor::main;
  ASSERT_TRUE(cursor && run->tutorialText);
  const auto* label = run->tutorialText->gameObject().GetComponentInChildren<engine::TextLabel>(true);
  // The order matters: the pad comes last, so the label still holds the pad's text for the check
  // after the loop.
  for (const auto style : {DigitalCursor::ControlStyle::cursor, DigitalCursor::ControlStyle::controller}) {
    cursor->controlStyle = style;
    // The lesson's text is built again for each style, and a few frames let the coroutine write
    // it.
    run->StartCoroutine(run->StartTutorialInit());
    engine.RunFrames(3);
    // Stays empty for the cursor style, so the placeholder simply vanishes. For the pad, each icon
    // brings its own leading space.
    std::string icons;
    if (style == DigitalCursor::ControlStyle::controller) {
      for (const char* button : {"rotateLeft", "rotateRight"}) {
        icons += " <sprite name=\"" + cursor->GetCurrentImageNameForButtonName(button) + "\">";
      }
    }
    EXPECT_EQ(label->text(), engine::Text::ReplaceAll(Text("tut2"), "/x", icons));
  }
  // Without this, a lesson text that had lost its placeholder would pass both comparisons while
  // showing no icons.
  EXPECT_NE(label->text().find("<sprite name="), std::string::npos);
}

// Relies on the two enemies of OpenBattle: one shift key moves the target to the other enemy and
// the other shift key brings it back.
TEST_F(Reorganization, TheKeysTurnAndRetargetAndAHeldControlSilencesThemWhileModsAreDebugged) {
  OpenBattle();
  Enemy* first = run->targetedEnemy.get();
  ASSERT_TRUE(first);
  TapKey(engine::KeyCode::E);
  EXPECT_EQ(run->targetedEnemy.get(), first) << "turning keys never move the target";
  TapKey(engine::KeyCode::RightShift);
  EXPECT_NE(run->targetedEnemy.get(), first);
  TapKey(engine::KeyCode::LeftShift);
  EXPECT_EQ(run->targetedEnemy.get(), first);

  Singleton::Instance->modDebugging = true;
  // Held down across both taps, unlike TapKey. With modDebugging on, neither the retargeting key
  // nor space may act.
  input.PressKey(engine::KeyCode::LeftControl);
  TapKey(engine::KeyCode::RightShift);
  TapKey(engine::KeyCode::Space);
  EXPECT_EQ(run->targetedEnemy.get(), first);
  EXPECT_EQ(flow->battlePhase, Phase::playerTurn) << "the turn goes on";
  input.ReleaseKey(engine::KeyCode::LeftControl);
  Singleton::Instance->modDebugging = false;
  // The same key that did nothing a moment ago now ends the turn, which shows that the held
  // control, and not a dead key, had silenced it.
  TapKey(engine::KeyCode::Space);
  EXPECT_TRUE(engine.RunUntil([&] { return flow->battlePhase != Phase::playerTurn; }, 5)) << "space ends the turn";
}

}  // namespace
}  // namespace scenario
