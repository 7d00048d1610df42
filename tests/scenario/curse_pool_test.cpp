// The curse pool of the scene "Game": curses kept as the pool's inactive children, the counter on
// the top bar with its floating "+n" / "-n", the cleansing of every curse, and the replacement of
// offered items by pooled curses, one every 0.45 s.
#include "battle_scene.h"
#include "heroes/debug_item_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "run/curse_manager.h"
#include "run/item_spawner.h"

namespace scenario {
namespace {

using engine::Vector3;

// Fixture for a run against one rat. The pool is taken from CurseManager::Instance only after
// Open, because the scene supplies it.
class CursePool : public BattleScene {
 protected:
  void SetUp() override {
    Open({Character::CharacterName::Dadod, {"Rat"}});
    pool = CurseManager::Instance;
    ASSERT_NE(pool, nullptr) << "the scene keeps a curse pool";
  }

  /// A live copy of the catalogue item, where its template stands.
  static engine::GameObject* Make(const std::string& name) {
    // An unknown name records a test failure and yields null. Pool dereferences the result at
    // once, so the names it uses must exist in the catalogue.
    Item2* item = DebugItemManager::main->GetItem2ByName(name);
    EXPECT_NE(item, nullptr) << name;
    return item ? ItemSpawner::InstantiateItemFree(&item->gameObject()) : nullptr;
  }

  /// `count` curses put in the pool, the counter shown as the callers do.
  std::vector<engine::GameObject*> Pool(int count) {
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < count; ++i) {
      // Even indices give "Leaden Hex" and odd ones "Rotten Luck", so a count of 3 makes Hex,
      // Luck, Hex. Neighbours differ in kind, and the returned vector keeps the order of adding.
      made.push_back(Make(i % 2 ? "Rotten Luck" : "Leaden Hex"));
      pool->AddCurse(*made.back());
    }
    // One call with the whole count floats a single "+3" instead of three separate "+1".
    run->ChangeCurse(count);
    return made;
  }

  bool CounterShown() const { return run->curseText->gameObject().activeInHierarchy(); }

  CurseManager* pool = nullptr;
};

TEST_F(CursePool, CursesWaitInactiveInOrderAndComeBackIntoPlayFirstInFirstOut) {
  EXPECT_FALSE(CounterShown()) << "an empty pool hides the counter";
  const auto curses = Pool(3);
  // The Ref turns false once its object is destroyed, so the end of the first curse can be checked
  // without touching the raw pointer in curses[0].
  const engine::Ref<engine::GameObject> first(curses[0]);
  EXPECT_EQ(pool->CursesStored(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(&pool->transform().GetChild(i)->gameObject(), curses[size_t(i)]);
    EXPECT_FALSE(curses[size_t(i)]->activeSelf());
  }
  EXPECT_TRUE(CounterShown());
  EXPECT_EQ(run->curseText->text(), "3");
  EXPECT_EQ(CurseIndicators(), (std::vector<std::string>{"+3"}));

  pool->RemoveACurse();
  EXPECT_EQ(pool->CursesStored(), 2);
  // The count has already dropped to 2 before this frame runs; the object itself is only checked
  // after it, since destruction is deferred.
  engine.RunFrames(1);
  EXPECT_FALSE(first) << "the first pooled curse is destroyed";

  engine::GameObject* back = pool->GetCurse();
  // With curses[0] gone, the head of the queue is curses[1]. It leaves the pool active, under the
  // items' parent and parked at (-99, -99).
  ASSERT_EQ(back, curses[1]);
  EXPECT_TRUE(back->activeSelf());
  EXPECT_EQ(back->transform().parent(), run->itemsParent.get());
  EXPECT_EQ(back->transform().position(), (Vector3{-99, -99, 0}));
  EXPECT_EQ(back->GetComponent<engine::SpriteRenderer>()->color, engine::Color::white());
  EXPECT_EQ(pool->CursesStored(), 1);

  // This takes out whatever is left, here only curses[2], so the GetCurse that follows finds
  // nothing and returns null.
  const auto rest = pool->GetAllCurses();
  EXPECT_EQ(rest, (std::vector<engine::GameObject*>{curses[2]}));
  EXPECT_EQ(pool->GetCurse(), nullptr);
  pool->RemoveACurse();  // nothing to remove
  // Three curses have left the pool by three routes, yet the list holds a single "-1": handing
  // curses back through GetCurse or GetAllCurses adds no indicator, and neither does removing from
  // an empty pool.
  EXPECT_EQ(CurseIndicators(), (std::vector<std::string>{"+3", "-1"}));
  EXPECT_FALSE(CounterShown());
}

TEST_F(CursePool, ASecondPoolRemovesItselfAndTheFirstStaysTheInstance) {
  const engine::Ref<engine::GameObject> second(engine::GameObject::Create("SecondPool"));
  second->AddComponent<CurseManager>();
  // The newcomer gets one frame to notice the existing instance and be destroyed.
  engine.RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(CurseManager::Instance, pool);
}

TEST_F(CursePool, ChangingByNothingFloatsNoIndicator) {
  run->ChangeCurse(0);
  EXPECT_TRUE(CurseIndicators().empty());
  EXPECT_FALSE(CounterShown());
}

TEST_F(CursePool, RemovingAllCursesCleansesThoseInPlayAndEmptiesThePool) {
  // This curse is never added to the pool, so it stands for one already in play. It is marked
  // Cleansed below but does not count towards the "-3", which covers the pooled three alone.
  engine::GameObject* inBag = Make("Leaden Hex");
  Pool(3);
  pool->RemoveAllCurses();
  EXPECT_EQ(pool->CursesStored(), 0);
  EXPECT_EQ(CurseIndicators(), (std::vector<std::string>{"+3", "-3"}));
  EXPECT_FALSE(CounterShown());
  EXPECT_TRUE(inBag->GetComponent<Item2>()->CheckForStatusEffect(Item2::ItemStatusEffect::Type::Cleansed));
}

TEST_F(CursePool, FivePooledCursesTakeTheLastFourOfSevenOffersAndTheFifthIsLaidOut) {
  // Refs are needed because a replaced offer may be destroyed while the test still looks at it.
  std::vector<engine::Ref<engine::GameObject>> offers;
  // An offer counts as replaced when its object is gone or its item is flagged destroyed. The Ref
  // is tested first so that a dead object is never dereferenced.
  const auto replaced = [&](size_t k) { return !offers[k] || offers[k]->GetComponent<Item2>()->destroyed; };
  for (int k = 0; k < 7; ++k) {
    engine::GameObject* offer = Make("Bone Dagger");
    // Offers stand one unit apart from x = -3 (k = 0) to x = 3 (k = 6), so a position identifies
    // its offer.
    const Vector3 at{float(k) - 3, -1.4f, 0};
    offer->transform().SetPosition(at);
    auto* movement = offer->GetComponent<ItemMovement>();
    // The return position is recorded on each offer because the curse that replaces it must take
    // it over, as checked at the end.
    movement->returnsToOutOfInventoryPosition = true;
    movement->outOfInventoryPosition = at;
    offers.emplace_back(offer);
  }
  const auto curses = Pool(5);
  run->ConsiderCurseReplacement(offers);
  EXPECT_TRUE(run->IsConsideringCurseReplacement());
  engine.RunSeconds(0.45f);
  EXPECT_EQ(pool->CursesStored(), 5) << "the pool waits half a second";

  // At 0.55 s in all the half-second wait is over, and the pool empties before any offer has been
  // checked as replaced.
  engine.RunSeconds(0.1f);
  EXPECT_EQ(pool->CursesStored(), 0) << "the whole pool comes out at once";
  EXPECT_EQ(CurseIndicators(), (std::vector<std::string>{"+5", "-5"}));
  EXPECT_FALSE(CounterShown());
  engine.RunSeconds(0.1f);
  EXPECT_TRUE(replaced(6)) << "the last offer is replaced first";
  EXPECT_FALSE(replaced(5));
  // About 1.1 s in all: one more interval of 0.45 s has passed, enough for the second replacement.
  engine.RunSeconds(0.45f);
  EXPECT_TRUE(replaced(5));
  engine.RunSeconds(1.5f);
  for (size_t k = 0; k < 7; ++k) EXPECT_EQ(replaced(k), k >= 3) << "offer " << k;
  for (int i = 0; i < 4; ++i) {
    auto* movement = curses[size_t(i)]->GetComponent<ItemMovement>();
    EXPECT_TRUE(movement->returnsToOutOfInventoryPosition);
    // Curses go in pool order while offers go from the back: curse 0 takes offer 6 at x = 3, and
    // curse 3 takes offer 3 at x = 0.
    EXPECT_EQ(movement->outOfInventoryPosition, (Vector3{float(6 - i) - 3, -1.4f, 0})) << "curse " << i;
  }
  // The fifth curse replaced no offer, so it has no position to return to.
  EXPECT_FALSE(curses[4]->GetComponent<ItemMovement>()->returnsToOutOfInventoryPosition);
  EXPECT_FALSE(run->IsConsideringCurseReplacement());
}

TEST_F(CursePool, AnEmptyPoolReplacesNothing) {
  engine::GameObject* offer = Make("Bone Dagger");
  run->ConsiderCurseReplacement(std::vector<Item2*>{offer->GetComponent<Item2>()});
  // One second outlasts the half-second wait, so a replacement would have begun by now if there
  // were one to make.
  engine.RunSeconds(1);
  EXPECT_FALSE(offer->GetComponent<Item2>()->destroyed);
  EXPECT_FALSE(run->IsConsideringCurseReplacement());
  EXPECT_TRUE(CurseIndicators().empty());
}

}  // namespace
}  // namespace scenario
