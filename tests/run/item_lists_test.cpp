// The item lists by kind, the run's loot pool and the test of whether an item may be found now.
#include <memory>

#include "core/singleton.h"
#include "dungeon/dungeon_level.h"
#include "frontend/tutorial_manager.h"
#include "presentation/event_manager.h"
#include "tests/run/loot_fixture.h"

namespace {

using Availability = Item2::AvailabilityType;
using Condition = MetaProgressSaveManager::MetaProgressCondition;

// Fills a small catalogue with Template, lets the run director build its lists from it, and
// compares the results by name. Kind lists and pool reflect the catalogue at the moment they are
// built, so templates come first and later changes test what happens when the pool goes stale. The
// validity test is asked item by item through a table whose rows share one run state, which is put
// back after each row. The last test queries the spawner's catalogue filter directly, without
// building a pool.
class ItemListsTest : public LootTest {};

TEST_F(ItemListsTest, TheCatalogueIsSortedByKindWithCarvingsAndNonStandardItemsFirst) {
  // Carving wins over Curse: this item has both types, yet is expected among the default items and
  // not among the curses.
  Template({"CarvedHex", {Type::Carving, Type::Curse}});
  // Being non-standard outranks the kind, so this relic goes to nonStandardItems and is missing
  // from relics, where Crown stands alone.
  Template({"Idol", {Type::Relic}})->isStandard = false;
  Template({"Hex", {Type::Curse}});
  Template({"Boon", {Type::Blessing}});
  Template({"Crown", {Type::Relic}});
  Template({"Sword"});
  // Only the kind lists are built here, without SetupValidItems, so the sorting is checked apart
  // from the validity rules.
  gameManager->BuildItemLists();
  EXPECT_EQ(Names(gameManager->defaultItems), (std::vector<std::string>{"CarvedHex", "Sword"}));
  EXPECT_EQ(Names(gameManager->curses), std::vector<std::string>{"Hex"});
  EXPECT_EQ(Names(gameManager->blessings), std::vector<std::string>{"Boon"});
  EXPECT_EQ(Names(gameManager->relics), std::vector<std::string>{"Crown"});
  EXPECT_EQ(Names(gameManager->nonStandardItems), std::vector<std::string>{"Idol"});
}

TEST_F(ItemListsTest, ThePoolHoldsTheValidDefaultItemsByNameAndTheFavouredTypeTwiceSideBySide) {
  // Club, Bow and Axe are listed in reverse order of name, so the expected pool can only come out
  // right if it is sorted.
  Template({"Club", {Type::Weapon}, Rarity::Rare});
  Template({"Bow", {Type::Bow}});
  Template({"Axe", {Type::Weapon}});
  // The run is a quick game, so a refusal that concerns story mode leaves Ghost in the pool; the
  // next template is refused by the quick game setting.
  Template({"Ghost", {Type::Weapon}})->storyModeAvailabilityType = Availability::Never;
  Template({"Never", {Type::Weapon}})->quickGameAvailabilityType = Availability::Never;
  AddRunProperty(Property::Type::increaseChanceOfFindingItemType, 0, {Type::Weapon});
  BuildPool();
  // Three valid weapons counted twice plus one bow make seven entries, with each repeat next to
  // its twin.
  EXPECT_EQ(Names(gameManager->itemsToSpawn), (std::vector<std::string>{"Axe", "Axe", "Bow", "Club", "Club", "Ghost", "Ghost"}));
}

TEST_F(ItemListsTest, TestingPlayWithASingleTestItemMakesThatItemThePool) {
  Template({"Axe"});
  Item2* only = Template({"Test"});
  auto* script = run->AddComponent<TutorialManager>();
  // Both the testing play type and itemOnly are set before the pool is built. Axe is valid as
  // well, so its absence shows that the single item replaces the usual pool and is not just added
  // to it.
  script->playType = TutorialManager::PlayType::testing;
  script->itemOnly = &only->gameObject();
  gameManager->tutorialManager = script;
  BuildPool();
  EXPECT_EQ(Names(gameManager->itemsToSpawn), std::vector<std::string>{"Test"});
}

// The validity test, one rule a row: each row dresses a fresh template and the run, and tells
// whether the item may then be found.
TEST_F(ItemListsTest, EachRuleOfTheValidityTestRefusesWhatItShould) {
  // The story mode flag lives on this object. It is made once, before the table, because the rows
  // capture the pointer and switch the flag when they are run.
  auto* state = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  const auto holding = [] {
    Condition c;
    c.storyModeOnly = false;
    c.isTrue = false;  // the marker is absent: holds
    return std::make_shared<Condition>(c);
  };
  // A default condition fails in these rows; holding() differs from it just by clearing two flags.
  // Both builders return a new object per call, so rows never share a condition.
  const auto failing = [] { return std::make_shared<Condition>(); };  // story only, marker present
  // Makes a live item, as opposed to a template. Rows name it "Unlocked" or "Unlocked(Clone)", and
  // both must count as a copy of the template "Unlocked".
  const auto live = [this](const char* name) { MakeItem({name, {Type::Weapon}, {0, 0}, {1, 1}, false}); };
  // The event type is set before the frame runs, so the manager already has it when its first
  // frame comes.
  const auto holiday = [this](EventManager::EventType type) {
    engine::GameObject::Create("Holiday")->AddComponent<EventManager>()->eventType = type;
    engine.RunFrames(1);
  };

  // The two trailing flags go straight to ItemValidToSpawn. They default to false, so a row spells
  // them out just when it asks for a store or a box.
  struct Case {
    const char* name;
    std::function<void(Item2&)> dress;
    bool valid;
    bool store = false;
    bool isbox = false;
  };
  // The dress functions are only stored here and run one by one in the loop below. Before
  // dressing, the item is a common one-cell weapon, valid in a quick game, so a refusal comes from
  // what its row changes.
  const Case cases[] = {
      {"an ordinary item", [](Item2&) {}, true},
      {"a carving in a box", [](Item2& i) { i.itemType = {Type::Carving}; }, false, false, true},
      {"a carving elsewhere", [](Item2& i) { i.itemType = {Type::Carving}; }, true},
      {"quick play: never", [](Item2& i) { i.quickGameAvailabilityType = Availability::Never; }, false},
      {"quick play: unlocked, conditions failing",
       [&](Item2& i) {
         i.quickGameAvailabilityType = Availability::UnlockDependent;
         i.conditions = {failing()};
         // Unlocked names are kept in capitals: the template is "Unlocked", the entry "UNLOCKED".
         // In a quick game the unlock is enough, even though the condition fails.
         meta->itemsUnlocked = {"UNLOCKED"};
       },
       true},
      {"quick play: not unlocked", [](Item2& i) { i.quickGameAvailabilityType = Availability::UnlockDependent; }, false},
      {"quick play: marker conditions failing",
       [&](Item2& i) {
         // Here the conditions decide, unlike in the unlock-dependent row above, where the same
         // failing condition was ignored.
         i.quickGameAvailabilityType = Availability::MarkerDependent;
         i.conditions = {failing()};
       },
       false},
      {"story: unlock-dependent without conditions, progress disabled",
       [&](Item2& i) {
         state->storyMode = true;
         i.storyModeAvailabilityType = Availability::UnlockDependent;
         meta->itemsUnlocked = {"UNLOCKED"};
         // With story progress disabled, an unlocked item still passes as long as it has no
         // conditions.
         AddRunProperty(Property::Type::storyModeProgressDisabled);
       },
       true},
      {"story: unlock-dependent with a holding condition, progress disabled",
       [&](Item2& i) {
         state->storyMode = true;
         i.storyModeAvailabilityType = Availability::UnlockDependent;
         // The condition is the one difference from the row before. Although it holds, its mere
         // presence refuses the item while progress is disabled.
         i.conditions = {holding()};
         meta->itemsUnlocked = {"UNLOCKED"};
         AddRunProperty(Property::Type::storyModeProgressDisabled);
       },
       false},
      {"story: marker conditions holding, progress disabled",
       [&](Item2& i) {
         state->storyMode = true;
         i.storyModeAvailabilityType = Availability::MarkerDependent;
         i.conditions = {holding()};
         // This property alone turns the result: the next row has the same marker condition
         // without it and is valid.
         AddRunProperty(Property::Type::storyModeProgressDisabled);
       },
       false},
      {"story: marker conditions holding",
       [&](Item2& i) {
         state->storyMode = true;
         i.storyModeAvailabilityType = Availability::MarkerDependent;
         i.conditions = {holding()};
       },
       true},
      {"story: one in total, progress disabled",
       [&](Item2& i) {
         state->storyMode = true;
         // Nothing has been brought home in this row, so the refusal comes from the disabled
         // progress together with OneTotal.
         i.oneOfAKindType = Item2::OneOfAKindType::OneTotal;
         AddRunProperty(Property::Type::storyModeProgressDisabled);
       },
       false},
      {"one per run while a copy lies outside the bag",
       [&](Item2& i) {
         i.oneOfAKindType = Item2::OneOfAKindType::OnePerRun;
         // The copy is not in the bag, which shows that a copy lying loose is enough to block a
         // second one.
         live("Unlocked");
       },
       false},
      {"unique while a copy is live",
       [&](Item2& i) {
         auto unique = std::make_shared<Item2::ItemStatusEffect>();
         unique->type = Item2::ItemStatusEffect::Type::unique;
         // Uniqueness comes from an active status effect here, while oneOfAKindType keeps its
         // default.
         i.activeItemStatusEffects = {unique};
         live("Unlocked(Clone)");
       },
       false},
      {"a relic while a copy is live",
       [&](Item2& i) {
         // A relic needs neither a one-of-a-kind type nor a unique effect; its type is enough. The
         // following row repeats the live copy with a plain weapon, which stays valid.
         i.itemType = {Type::Relic};
         live("Unlocked");
       },
       false},
      {"an ordinary item while a copy is live", [&](Item2&) { live("Unlocked"); }, true},
      {"one in total, brought home before",
       [&](Item2& i) {
         i.oneOfAKindType = Item2::OneOfAKindType::OneTotal;
         // No live copy exists in this row. The refusal rests on the saved list, which like the
         // unlocked names is in capitals.
         meta->oneOfAKindItems = {"UNLOCKED"};
       },
       false},
      {"barred by cannotFind",
       [&](Item2& i) { AddRunProperty(Property::Type::cannotFind).assignedPrefabs = {&i.gameObject()}; }, false},
      {"a barred type", [&](Item2&) { AddRunProperty(Property::Type::cannotFindItemOfType, 0, {Type::Weapon}); }, false},
      {"a barred type that also has a type still found",
       [&](Item2& i) {
         i.itemType = {Type::Weapon, Type::Magic};
         AddRunProperty(Property::Type::cannotFindItemOfType, 0, {Type::Weapon});
         // The exception outweighs the bar: the item is refused as a Weapon but let back in
         // because it is also Magic.
         AddRunProperty(Property::Type::youCanStillFindItemsOfExludedTypeIfTheyAlsoHaveThisType, 0, {Type::Magic});
       },
       true},
      {"three cells, exactly two asked",
       [&](Item2& i) {
         // Resizing the collider to 3 by 1 gives three cells, and an exact size of 2 does not
         // accept them.
         i.gameObject().GetComponent<engine::BoxCollider2D>()->SetSize({3, 1});
         AddRunProperty(Property::Type::itemSizeExact, 2);
       },
       false},
      {"two cells, at least three asked",
       [&](Item2& i) {
         i.gameObject().GetComponent<engine::BoxCollider2D>()->SetSize({2, 1});
         AddRunProperty(Property::Type::itemSizeLarger, 3);
       },
       false},
      {"four cells, at least three asked",
       [&](Item2& i) {
         // 2 by 2 makes four cells, which meets the minimum of 3. The movement's own size is still
         // 1 by 1, so this row passes only if the cells are taken from the collider.
         i.gameObject().GetComponent<engine::BoxCollider2D>()->SetSize({2, 2});
         AddRunProperty(Property::Type::itemSizeLarger, 3);
       },
       true},
      {"a rare item, commons and uncommons only",
       [&](Item2& i) {
         i.rarity = Rarity::Rare;
         AddRunProperty(Property::Type::allItemsCommonOrUncommon);
       },
       false},
      {"a rare relic, commons and uncommons only",
       [&](Item2& i) {
         i.rarity = Rarity::Rare;
         // Relics are exempt from the rarity limit: the same rarity on a weapon is refused in the
         // row above.
         i.itemType = {Type::Relic};
         AddRunProperty(Property::Type::allItemsCommonOrUncommon);
       },
       true},
      {"kept out of stores, for a store",
       [](Item2& i) {
         auto barred = std::make_shared<Item2::ItemStatusEffect>();
         // The effect matters because this row passes true for the store flag.
         barred->type = Item2::ItemStatusEffect::Type::cannotBeFoundInStores;
         i.activeItemStatusEffects = {barred};
       },
       false, true},
      {"Halloween without a holiday manager",
       [](Item2& i) { i.eventTypeAvailabilityType = EventManager::EventType::Halloween; }, true},
      {"Halloween during Halloween",
       [&](Item2& i) {
         i.eventTypeAvailabilityType = EventManager::EventType::Halloween;
         holiday(EventManager::EventType::Halloween);
       },
       true},
      {"Halloween during winter",
       [&](Item2& i) {
         i.eventTypeAvailabilityType = EventManager::EventType::Halloween;
         holiday(EventManager::EventType::Winter);
       },
       false},
      {"Halloween out of season",
       [&](Item2& i) {
         i.eventTypeAvailabilityType = EventManager::EventType::Halloween;
         // A manager that reports no event refuses the item, whereas having no manager at all,
         // three rows up, lets it through.
         holiday(EventManager::EventType::None);
       },
       false},
      {"another hero's item", [](Item2& i) { i.validForCharacters = {Character::CharacterName::Zodo}; }, false},
      {"any hero's item", [](Item2& i) { i.validForCharacters = {Character::CharacterName::Any}; }, true},
      {"another zone's item",
       [&](Item2& i) {
         // The level made on the next line is not set to deepCave, so the item's only zone does
         // not match.
         i.validForZones = {DungeonLevel::Zone::deepCave};
         gameManager->dungeonLevel = std::make_shared<DungeonLevel>();
       },
       false},
  };
  // Set before the loop, so that the Zodo row meets a different hero and the Any row shows that
  // the wildcard accepts Dadod.
  player->characterName = Character::CharacterName::Dadod;
  for (const Case& c : cases) {
    // Earlier templates stay in the catalogue, which does no harm because each row asks about its
    // own item directly.
    Item2* item = Template({"Unlocked"});
    c.dress(*item);
    EXPECT_EQ(gameManager->ItemValidToSpawn(*item, c.store, c.isbox), c.valid) << c.name;
    // Back to an ordinary run for the next row.
    state->storyMode = false;
    // Properties, saved names and the level are shared by all rows; one left behind would decide
    // the result of a later row.
    runTypes->runProperties.clear();
    meta->itemsUnlocked.clear();
    meta->oneOfAKindItems.clear();
    gameManager->dungeonLevel = nullptr;
    for (EventManager* holidayManager : engine::FindObjectsOfType<EventManager>()) engine::Destroy(&holidayManager->gameObject());
    for (Item2* copy : Item2::GetAllItems()) engine::Destroy(&copy->gameObject());
    // Destroyed objects go away only when a frame runs. Without it, a live copy or a holiday
    // manager could still be found by the next row.
    engine.RunFrames(1);
  }
}

TEST_F(ItemListsTest, AListWithNothingValidGivesTheWholePoolInvalidItemsIncluded) {
  Item2* axe = Template({"Axe"});
  Template({"Bow", {Type::Bow}});
  BuildPool();
  axe->quickGameAvailabilityType = Availability::Never;  // changed after the pool was built
  Item2* never = Template({"Never"});
  never->quickGameAvailabilityType = Availability::Never;
  // Neither entry can be used, one being barred and the other null, so the filter has nothing to
  // return and falls back to the pool.
  const std::vector<Item2*> given{never, nullptr};
  EXPECT_EQ(Names(gameManager->ItemsValidToSpawn(given, false, false)), (std::vector<std::string>{"Axe", "Bow"}));
  EXPECT_EQ(given.size(), 2u) << "the given list is left alone";
  // The pool is sorted, so index 1 is Bow. One valid entry is enough to prevent the fallback, and
  // Axe is now dropped as invalid.
  const std::vector<Item2*> some{never, axe, gameManager->itemsToSpawn[1].get()};
  EXPECT_EQ(Names(gameManager->ItemsValidToSpawn(some, false, false)), std::vector<std::string>{"Bow"});
}

TEST_F(ItemListsTest, TheCatalogueFilterFallsBackFromIdealTypesAndGroupings) {
  Template({"Axe", {Type::Weapon}, Rarity::Rare});
  Template({"Bow", {Type::Bow}, Rarity::Common});
  Item2* relic = Template({"Idol", {Type::Relic}, Rarity::Rare});
  relic->spawnGroupings = {Item2::SpawnGrouping::relic2};
  // Secret stays out of the first four queries and appears only once its name is among the
  // discovered items.
  Template({"Secret", {Type::Weapon}, Rarity::Rare})->isStandardOnlyAfterUnlock = true;
  Template({"Odd", {Type::Weapon}, Rarity::Rare})->isStandard = false;
  // This item is missing from every result below, even from those that let non-standard items in.
  Template({"Never", {Type::Weapon}, Rarity::Rare})->canBeSpawnedStandardEver = false;
  const ItemSpawner::Rarities rare{Rarity::Rare};
  const Item2::ItemTypes any{Type::Any};

  // Bow is the ideal type, but the only bow is common. The ideal is then dropped while the rarity
  // is kept.
  EXPECT_EQ(Names(ItemSpawner::GetAllValidItems(rare, any, {Type::Bow}, {}, false, false, {})),
            (std::vector<std::string>{"Axe", "Idol"}))
      << "no rare bow: every valid rare item";
  EXPECT_EQ(Names(ItemSpawner::GetAllValidItems(rare, any, {}, {}, false, false, {Item2::SpawnGrouping::relic2})),
            std::vector<std::string>{"Idol"});
  // Excluding relics removes Idol, and the first true lets the non-standard Odd in beside Axe.
  EXPECT_EQ(Names(ItemSpawner::GetAllValidItems(rare, any, {}, {Type::Relic}, true, false, {})),
            (std::vector<std::string>{"Axe", "Odd"}));
  // With the second flag also true, only non-standard items remain, so Axe and Idol drop out.
  EXPECT_EQ(Names(ItemSpawner::GetAllValidItems(rare, any, {}, {}, true, true, {})), std::vector<std::string>{"Odd"});
  meta->itemsDiscovered = {"SECRET"};
  EXPECT_EQ(Names(ItemSpawner::GetAllValidItems(rare, {Type::Weapon}, {}, {}, false, false, {})),
            (std::vector<std::string>{"Axe", "Secret"}));
}

}  // namespace
