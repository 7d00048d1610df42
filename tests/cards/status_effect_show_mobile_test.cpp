// The status panel of a combatant: where a press opens it, what it opens, and that one panel
// closes when another opens.
#include "backpack/item_pouch.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "run/item_pouch_master.h"
#include "touch_panel_fixture.h"

namespace {

using engine::Vector2;

// The first two cases are opposite corners, giving an area from -90 to 190 across and from -370 to
// 170 up, edges included. Each of the last four steps one unit over a single side with the other
// coordinate at 0, so a failure names the side that is wrong.
TEST_F(TouchPanelTest, APressOpensThePanelOnlyInsideItsArea) {
  struct Case {
    Vector2 local;
    bool opens;
  };
  // The edges belong to the area.
  for (const Case& press : {Case{{190, 170}, true}, Case{{-90, -370}, true}, Case{{0, 0}, true},
                            Case{{191, 0}, false}, Case{{0, 171}, false}, Case{{-91, 0}, false},
                            Case{{0, -371}, false}}) {
    // Each round gets a fresh combatant, as a panel opened by an earlier press would still be
    // selected.
    const Combatant hero = Make(true, -4);
    PressAt(hero, press.local);
    EXPECT_EQ(hero.panel->isSelect, press.opens) << press.local.x << ", " << press.local.y;
    // Destroying the status display takes the panel and its press area with it, both being its
    // children; the next round's area stands in the same place.
    engine::DestroyImmediate(&hero.status->gameObject());
  }
}

TEST_F(TouchPanelTest, TheStatusRecordsItsPanelAndThePanelShowsTheCardsOfEveryEffect) {
  const Combatant hero = Make(true, -4);
  EXPECT_EQ(hero.status->statusEffectShowMobile.get(), hero.panel);
  hero.status->AddStatusEffect(Kind::poison, 2, Math::summative);
  hero.status->AddStatusEffect(Kind::regen, 1, Math::summative);
  // The effects get a frame before they are listed and the panel is opened.
  engine.RunFrames(1);
  const std::vector<StatusEffect*> effects = hero.status->GetStatusEffects();
  ASSERT_EQ(effects.size(), 2u);

  PressAt(hero, {0, 0});
  EXPECT_TRUE(hero.panel->isShow);
  EXPECT_EQ(hero.panel->statusEffects.size(), 2u);
  // The cards belong to the effects, not to the panel, so each effect is asked for its own.
  for (const StatusEffect* effect : effects) EXPECT_TRUE(effect->previewCard) << static_cast<int>(effect->type);

  hero.panel->DelectStatus();
  engine.RunFrames(1);
  EXPECT_FALSE(hero.panel->isSelect);
  EXPECT_FALSE(hero.panel->isShow);
  for (const StatusEffect* effect : effects) EXPECT_FALSE(effect->previewCard);
}

TEST_F(TouchPanelTest, OpeningAnEnemysPanelClosesTheHerosAndTargetsTheEnemyWithItsIntentionCards) {
  const Combatant hero = Make(true, -4);
  const Combatant first = Make(false, 2);
  const Combatant second = Make(false, 6);
  hero.status->AddStatusEffect(Kind::poison, 2, Math::summative);
  EnemyActionPreview* firstIntention = Intention(first);
  EnemyActionPreview* secondIntention = Intention(second);
  // The first enemy starts as the target, so the later check on the second one proves a change.
  run->SelectEnemy(first.figure->GetComponent<Enemy>());
  engine.RunFrames(1);
  StatusEffect* poison = hero.status->GetStatusEffectOfType(Kind::poison);

  PressAt(hero, {0, 0});
  ASSERT_TRUE(hero.panel->isSelect);
  ASSERT_TRUE(poison->previewCard);

  PressAt(second, {0, 0});
  EXPECT_FALSE(hero.panel->isSelect);
  EXPECT_FALSE(poison->previewCard) << "the hero's cards close with its panel";
  EXPECT_TRUE(second.panel->isSelect);
  // The last opened panel is kept in a static member shared by all panels, which is how opening
  // one can find the other and close it.
  EXPECT_EQ(StatusEffectShowMobile::effectShowLast.get(), second.panel);
  EXPECT_EQ(run->targetedEnemy.get(), second.figure->GetComponent<Enemy>());
  ASSERT_TRUE(secondIntention->previewCard);
  EXPECT_EQ(secondIntention->previewCard->transform().parent(), second.panel->m_cardTransform.get())
      << "the intention card is laid out with the panel's cards";
  // Only the pressed enemy's intention opens, though both enemies have one.
  EXPECT_FALSE(firstIntention->previewCard);

  // Pressed again, the panel closes and opens anew; it closes for good when destroyed.
  PressAt(second, {0, 0});
  EXPECT_TRUE(second.panel->isSelect);
  EXPECT_TRUE(secondIntention->previewCard);
  engine::Destroy(&second.panel->gameObject());
  // Destroy takes effect at the end of the frame, so the card can only be checked after one has
  // run.
  engine.RunFrames(1);
  EXPECT_FALSE(secondIntention->previewCard);
}

TEST_F(TouchPanelTest, AnEnemysPanelTargetsNothingOutsideThePlayersTurn) {
  const Combatant first = Make(false, 2);
  const Combatant second = Make(false, 6);
  run->SelectEnemy(first.figure->GetComponent<Enemy>());
  // Same set-up as a press in the player's turn, with only the phase changed: the panel opens, but
  // the target stays on the first enemy.
  flow->battlePhase = GameFlowManager::BattlePhase::enemyTurn;
  PressAt(second, {0, 0});
  EXPECT_TRUE(second.panel->isSelect);
  EXPECT_EQ(run->targetedEnemy.get(), first.figure->GetComponent<Enemy>());
}

}  // namespace

namespace {

TEST_F(TouchPanelTest, AnOpenPouchWindowInFrontOfThePanelKeepsItShut) {
  const Combatant hero = Make(true, -4);
  auto* pouch = engine::GameObject::Create("Pouch")->AddComponent<ItemPouch>();
  engine::GameObject* window = engine::GameObject::Create("Pouch window");
  window->AddComponent<engine::SpriteRenderer>()->sprite =
      engine::Sprite::Create(std::make_shared<engine::Texture2D>(64, 64));  // one unit square
  window->AddComponent<ItemPouchMaster>()->itemPouch = pouch;
  // The camera looks from z -10 and the panel lies at z 0, so -1 puts the window in front. It
  // stands at x 4 while the press falls at x -4: the window need not cover the pressed point to
  // keep the panel shut.
  window->transform().SetPosition({4, 0, -1});
  engine.RunFrames(1);  // a pouch starts closed
  pouch->open = true;

  PressAt(hero, {0, 0});
  EXPECT_FALSE(hero.panel->isSelect);
  // Only the depth changes, the pouch staying open, so the second press shows that depth made the
  // difference.
  window->transform().SetPosition({4, 0, 1});  // behind the panel
  PressAt(hero, {0, 0});
  EXPECT_TRUE(hero.panel->isSelect);
}

}  // namespace
