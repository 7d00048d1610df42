// What the catalogue's less common effects do in a battle, one case per item played through the
// mouse: a baton that sets the weapons beside it striking, an oil can and a funnel that give the
// items beside them their uses back, a censer that doubles the enemy's ailments, tonics that
// make the hero a zombie or spend tomorrow's energy, a dagger that strikes for a curse, mana
// stones that fill and grow, a whistle that calls the pet above it, a hammer that rests after its
// blow until a brush wakes it, a locket found once a run, a trapdoor that tosses an item out, a
// blade that doubles its bonuses, a lantern whose sunshine opens a sprout, carvings that leave the
// board as they land and an apron that makes clearing it free, a flask and a mold that make items,
// a valve that cools the components beside it as the charge runs through, a jar that catches the
// charge and pours it into one passing by, bellows that heat the components beside them, and a
// purse whose spilled gold grows as each run of actions ends; and out of battle, a coin that makes
// a merchant lower his prices.
#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backpack/grid_square.h"
#include "battle_scene.h"
#include "combat/status_effect.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/store.h"
#include "heroes/combat_pet.h"
#include "heroes/energy_ball.h"
#include "heroes/energy_emitter.h"
#include "heroes/mana_stone.h"
#include "heroes/pet_item2.h"
#include "heroes/select_item_dialogue.h"
#include "heroes/stackable_item.h"
#include "heroes/ve8_manager.h"
#include "platform/core/templates.h"
#include "heroes/zodo.h"
#include "run/run_type_manager.h"

namespace scenario {
namespace {

using Hero = Character::CharacterName;
using StatusKind = StatusEffect::Type;
using ItemStatus = Item2::ItemStatusEffect::Type;
class CatalogueEffectTypes;

struct EffectCase {
  const char* item;
  Hero hero;
  std::vector<std::string> enemies;
  /// Packed into the bag in this order, so the first two lie side by side in its top row.
  std::vector<std::string> items;
  /// Lays the bag out further before the battle, when the case needs it.
  std::function<void(CatalogueEffectTypes&)> layOut;
  /// Played from the player's first turn.
  std::function<void(CatalogueEffectTypes&)> play;
};

class CatalogueEffectTypes : public BattleScene, public ::testing::WithParamInterface<EffectCase> {
 public:
  // The cases play through the fixture's hand and read what it sees.
  using BattleScene::EndTurnUntilTurn;
  using BattleScene::EnemyHealth;
  using BattleScene::engine;
  using BattleScene::hero;
  using BattleScene::At;
  using BattleScene::ClickButton;
  using BattleScene::DragAndDrop;
  using BattleScene::BattleButton;
  using BattleScene::Use;
  using BattleScene::run;

  /// The item of that name in the bag once the battle has set it anew.
  Item2& Live(const std::string& name) {
    ItemMovement* item = Item(name);
    EXPECT_NE(item, nullptr) << name;
    return *item->myItem;
  }
  ItemMovement& Moving(const std::string& name) { return *Item(name); }
  Status& HeroStats() const { return *hero->stats; }
  Status& Target() const { return *run->targetedEnemy->stats; }

  /// Lays `lower` on a square of the bag with a free square right above it, and `upper` there.
  void PutAbove(const std::string& upper, const std::string& lower) {
    // Both out of the bag first, leaving their squares free.
    DragAndDrop(At(Moving(upper)), {-8, 3});
    DragAndDrop(At(Moving(lower)), {-8, 1});
    const auto freeAt = [](Vector2 at) {
      return std::ranges::any_of(GridSquare::allGrids, [&](const GridSquare* square) {
        return !square->containsItem && (Vector2(square->transform().position()) - at).magnitude() < 0.1f;
      });
    };
    std::optional<Vector2> below;
    for (const GridSquare* square : GridSquare::allGrids) {
      const Vector2 at = square->transform().position();
      if (freeAt(at) && freeAt(at + Vector2{0, 1})) below = at;
    }
    ASSERT_TRUE(below) << "two free squares, one above the other";
    DragAndDrop(At(Moving(lower)), *below);
    DragAndDrop(At(Moving(upper)), *below + Vector2{0, 1});
    ASSERT_TRUE(Moving(lower).inGrid && Moving(upper).inGrid) << upper << " lies above " << lower;
    ASSERT_EQ(At(Moving(upper)), (At(Moving(lower)) + Vector2{0, 1}));
  }

  /// Lifts the items out of the bag, then drops each on its square.
  void PlaceOn(const std::vector<std::pair<std::string, Vector2>>& squares) {
    for (size_t i = 0; i < squares.size(); ++i) DragAndDrop(At(Moving(squares[i].first)), {-8, 3 - 2.0f * float(i)});
    for (const auto& [name, square] : squares) {
      DragAndDrop(At(Moving(name)), square);
      ASSERT_EQ(At(Moving(name)), square) << name;
    }
  }

  /// A tap opens the item's menu, whose use button uses it.
  void UseFromItsMenu(const std::string& name) {
    Tap(At(Moving(name)));
    engine::GameObject* use = MenuButton(ContextMenuButton::Type::useItem);
    ASSERT_NE(use, nullptr) << name << " offers its use";
    ClickButton(*use);
  }

  /// The hero's deck holds only these carvings, as though they were all he had found: each is
  /// carried out of the bag into the draw pile.
  void DeckOfOnly(const std::vector<std::string>& carvings) {
    Zodo::main->undrawnCarvings.clear();
    for (const std::string& name : carvings) {
      DragAndDrop(At(Moving(name)), {-8, 3});
      Zodo::main->AddNewCarvingToUndrawn(Moving(name).gameObject());
    }
  }

  /// Drags the carving of that name from the hand onto the first free square of the bag.
  void PlayCarving(const std::string& name) {
    std::vector<engine::GameObject*> hand = Zodo::main->GetCarvingsInHandNotPlayed();
    const auto card = std::ranges::find_if(hand, [&](const engine::GameObject* carving) {
      return Item2::GetDisplayName(carving->name) == Item2::GetDisplayName(name);
    });
    ASSERT_NE(card, hand.end()) << name << " is in the hand";
    for (const GridSquare* square : GridSquare::allGrids) {
      if (square->containsItem) continue;
      DragAndDrop(At(*(*card)->GetComponent<ItemMovement>()), square->transform().position());
      engine.RunSeconds(1);
      return;
    }
    ADD_FAILURE() << "no free square for " << name;
  }

  /// The energy circuit's firing and what it set off have finished.
  bool SettleCircuit() {
    engine.RunFrames(3);
    return engine.RunUntil(
        [&] { return !VE8Manager::instance->isRunning && flow->IsComplete() && EnergyBall::energyBalls.empty(); }, 60);
  }

  /// Uses the item; what the use makes the player places on free squares of the bag.
  void UseAndPlace(const std::string& name) {
    UseFromItsMenu(name);
    engine.RunSeconds(1);
    if (run->inventoryPhase == GameManager::InventoryPhase::specialReorganization) PlaceThrownItems();
  }

  [[nodiscard]] static int Count(const std::string& name) {
    return int(std::ranges::count_if(ItemMovement::allItems, [&](const ItemMovement* item) {
      return Item2::GetDisplayName(item->gameObject().name) == Item2::GetDisplayName(name);
    }));
  }

  /// Wins through the battle's end: the after-battle button is pressed until `done` holds.
  bool PressOnAfterTheBattleUntil(const std::function<bool()>& done) {
    if (!engine.RunUntil([&] { return Won() && run->afterBattleButton->activeInHierarchy(); }, 20)) return false;
    for (int press = 0; press < 3 && !done(); ++press) ClickButton(*run->afterBattleButton);
    return done();
  }

  void Play() {
    const EffectCase& test = GetParam();
    Open({test.hero, test.enemies}, test.items);
    for (const std::string& name : test.items) ASSERT_TRUE(Item(name) && Item(name)->inGrid) << name;
    if (test.layOut) test.layOut(*this);
    if (HasFatalFailure()) return;
    StartBattle();
    ASSERT_TRUE(RunUntilPlayerTurn(1));
    test.play(*this);
  }
};

TEST_P(CatalogueEffectTypes, TheItemDoesWhatItsCardSays) { Play(); }

const EffectCase kCases[] = {
    {"Marching Baton", Hero::Dadod, {"Ooze"}, {"Marching Baton", "Bone Dagger"}, {},
     [](CatalogueEffectTypes& t) {
       const int health = t.EnemyHealth();
       t.Use(t.Moving("Marching Baton"));
       EXPECT_EQ(t.EnemyHealth(), health - 3) << "the dagger beside it struck";
       EXPECT_EQ(t.hero->AP, t.hero->APperTurn - 1) << "a weapon set striking costs no energy of its own";
     }},
    {"Oil Can", Hero::Dadod, {"Ooze"}, {"Oil Can", "Flint and Steel"}, {},
     [](CatalogueEffectTypes& t) {
       Item2& flint = t.Live("Flint and Steel");
       t.Use(t.Moving("Flint and Steel"));
       t.Use(t.Moving("Flint and Steel"));
       ASSERT_TRUE(t.EndTurnUntilTurn(2));
       ASSERT_FALSE(flint.CanBeUsed(false, flint.costs, true, nullptr, false)) << "twice a battle";
       t.Use(t.Moving("Oil Can"));
       EXPECT_TRUE(flint.CanBeUsed(false, flint.costs, true, nullptr, false));
       const int burn = t.Target().GetStatusEffectValue(StatusKind::fire);
       t.Use(t.Moving("Flint and Steel"));
       EXPECT_EQ(t.Target().GetStatusEffectValue(StatusKind::fire), burn + 3);
     }},
    {"Refill Funnel", Hero::Dadod, {"Ooze"}, {"Refill Funnel", "Charm Perfume"}, {},
     [](CatalogueEffectTypes& t) {
       Item2& perfume = t.Live("Charm Perfume");
       t.Use(t.Moving("Charm Perfume"));
       ASSERT_FALSE(perfume.CanBeUsed(false, perfume.costs, true, nullptr, false)) << "a single use";
       t.Use(t.Moving("Refill Funnel"));
       EXPECT_TRUE(perfume.CanBeUsed(false, perfume.costs, true, nullptr, false));
     }},
    {"Fever Censer", Hero::Dadod, {"Ooze"}, {"Fever Censer", "Flint and Steel"}, {},
     [](CatalogueEffectTypes& t) {
       t.Use(t.Moving("Flint and Steel"));
       ASSERT_EQ(t.Target().GetStatusEffectValue(StatusKind::fire), 3);
       t.Use(t.Moving("Fever Censer"));
       EXPECT_EQ(t.Target().GetStatusEffectValue(StatusKind::fire), 6);
     }},
    {"Grave Tonic", Hero::Dadod, {"Ooze"}, {"Grave Tonic"}, {},
     [](CatalogueEffectTypes& t) {
       t.HeroStats().SetHealth(20);
       t.Use(t.Moving("Grave Tonic"));
       EXPECT_EQ(t.HeroStats().GetStatusEffectValue(StatusKind::zombie), 2);
       EXPECT_EQ(t.HeroStats().GetStatusEffectValue(StatusKind::poison), 4);
       t.HeroStats().ChangeHealth(5, nullptr, false);
       EXPECT_EQ(t.HeroStats().health, 15) << "healing hurts a zombie";
     }},
    {"Overdrive Tonic", Hero::Dadod, {"Ooze"}, {"Overdrive Tonic"}, {},
     [](CatalogueEffectTypes& t) {
       const int perTurn = t.hero->APperTurn;
       t.Use(t.Moving("Overdrive Tonic"));
       EXPECT_EQ(t.hero->AP, perTurn + 3);
       EXPECT_EQ(t.HeroStats().GetStatusEffectValue(StatusKind::exhaust), 1);
       ASSERT_TRUE(t.EndTurnUntilTurn(2));
       EXPECT_EQ(t.hero->AP, perTurn - 1) << "tomorrow's energy was spent";
     }},
    {"Pact Dagger", Hero::Dadod, {"Rat"}, {"Pact Dagger"}, {},
     [](CatalogueEffectTypes& t) {
       t.Use(t.Moving("Pact Dagger"));
       EXPECT_EQ(t.HeroStats().GetStatusEffectValue(StatusKind::curse), 1);
       EXPECT_TRUE(t.PressOnAfterTheBattleUntil([] { return !engine::FindObjectsOfType<SelectItemDialogue>().empty(); }))
           << "the felled rat's battle ends in a curse to choose";
     }},
    {"Deepwell Geode", Hero::Dadod, {"Rat"}, {"Deepwell Geode", "Pact Dagger"}, {},
     [](CatalogueEffectTypes& t) {
       ManaStone& stone = *t.Live("Deepwell Geode").GetComponent<ManaStone>();
       ASSERT_EQ(stone.maxPower, 2);
       stone.currentPower = 0;
       ASSERT_TRUE(t.EndTurnUntilTurn(2));
       EXPECT_EQ(stone.currentPower, 1) << "it seeps back at the turn's start";
       t.Use(t.Moving("Pact Dagger"));
       ASSERT_TRUE(t.engine.RunUntil([&] { return stone.maxPower == 3; }, 20)) << "the won battle deepens it";
     }},
    {"Wellspring Ladle", Hero::Dadod, {"Ooze"}, {"Wellspring Ladle", "Mana Shard"}, {},
     [](CatalogueEffectTypes& t) {
       ManaStone& stone = *t.Live("Mana Shard").GetComponent<ManaStone>();
       stone.currentPower = 0;
       t.Use(t.Moving("Wellspring Ladle"));
       EXPECT_EQ(stone.currentPower, 2);
     }},
    {"Dog Whistle", Hero::Zuvizuvu, {"Ooze"}, {"Dog Whistle", "Barn Owl", "Hedge Sparrow"},
     [](CatalogueEffectTypes& t) { t.PutAbove("Barn Owl", "Dog Whistle"); },
     [](CatalogueEffectTypes& t) {
       const auto summoned = [&](const char* pet) {
         return t.Moving(pet).GetComponent<PetItem2>()->combatPet.get() != nullptr;
       };
       EXPECT_TRUE(summoned("Barn Owl")) << "the pet above the whistle came as the battle began";
       EXPECT_FALSE(summoned("Hedge Sparrow")) << "a pet elsewhere waits to be summoned";
     }},
    {"Siege Hammer", Hero::Dadod, {"Ooze", "Ooze"}, {"Siege Hammer", "Bristle Brush"}, {},
     [](CatalogueEffectTypes& t) {
       Item2& hammer = t.Live("Siege Hammer");
       const int health = t.EnemyHealth();
       t.Use(t.Moving("Siege Hammer"));
       EXPECT_EQ(t.EnemyHealth(), health - 12);
       EXPECT_TRUE(hammer.CheckForStatusEffect(ItemStatus::disabled)) << "it rests after its blow";
       t.Use(t.Moving("Bristle Brush"));
       EXPECT_FALSE(hammer.CheckForStatusEffect(ItemStatus::disabled)) << "the brush beside it woke it";
     }},
    {"Heirloom Locket", Hero::Dadod, {"Ooze"}, {"Heirloom Locket"}, {},
     [](CatalogueEffectTypes& t) {
       EXPECT_EQ(t.HeroStats().armor, 6);
       EXPECT_EQ(t.HeroStats().GetStatusEffectValue(StatusKind::regen), 2);
       const RunType::RunProperty* barred = RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::cannotFind);
       ASSERT_NE(barred, nullptr);
       EXPECT_TRUE(std::ranges::any_of(barred->assignedPrefabs, [](const auto& prefab) {
         return prefab && prefab->name == "Heirloom Locket";
       })) << "no other locket turns up this run";
     }},
    {"Spring Trapdoor", Hero::Dadod, {"Ooze"}, {"Spring Trapdoor", "Bone Dagger"},
     [](CatalogueEffectTypes& t) { t.PutAbove("Bone Dagger", "Spring Trapdoor"); },
     [](CatalogueEffectTypes& t) {
       t.UseFromItsMenu("Spring Trapdoor");
       EXPECT_FALSE(t.Moving("Bone Dagger").inGrid) << "tossed out of the bag";
     }},
    {"Resonant Blade", Hero::Dadod, {"Ooze"}, {"Resonant Blade", "Whetstone"}, {},
     [](CatalogueEffectTypes& t) {
       const int health = t.EnemyHealth();
       t.Use(t.Moving("Resonant Blade"));
       EXPECT_EQ(t.EnemyHealth(), health - (3 + 2 * 2)) << "the whetstone's 2 rings through it twice";
     }},
    {"Sunstone Lantern", Hero::Dadod, {"Ooze"}, {"Sunstone Lantern", "Sunpetal Sprout"}, {},
     [](CatalogueEffectTypes& t) {
       t.Use(t.Moving("Sunpetal Sprout"));
       EXPECT_EQ(t.HeroStats().armor, 3 + 3) << "the lantern's sunshine opens the sprout";
     }},
    {"Whittler's Apron", Hero::Zodo, {"Moss Golem"},
     {"Whittler's Apron", "Acorn Carving", "Driftwood Carving", "Cinderfall Carving"},
     [](CatalogueEffectTypes& t) { t.DeckOfOnly({"Acorn Carving", "Driftwood Carving", "Cinderfall Carving"}); },
     [](CatalogueEffectTypes& t) {
       Zodo& deck = *Zodo::main;
       t.engine.RunSeconds(1);  // the draw's flights land
       const auto in = [](const Zodo::Pile& pile, const std::string& name) {
         return std::ranges::any_of(pile, [&](const auto& card) {
           return card && Item2::GetDisplayName(card->name) == Item2::GetDisplayName(name);
         });
       };
       t.PlayCarving("Driftwood Carving");
       EXPECT_EQ(t.HeroStats().armor, 3);
       EXPECT_TRUE(in(deck.discardedCarvings, "Driftwood Carving")) << "it drifts straight back out";
       const int health = t.EnemyHealth();
       t.PlayCarving("Cinderfall Carving");
       EXPECT_EQ(t.EnemyHealth(), health - 9);
       EXPECT_TRUE(in(deck.banishedCarvings, "Cinderfall Carving")) << "gone for the battle";
       t.PlayCarving("Acorn Carving");
       ASSERT_TRUE(deck.ThereIsAPlayedCarving());
       const int points = t.hero->AP;
       t.ClickButton(t.BattleButton("b16"));
       t.engine.RunSeconds(2);
       EXPECT_FALSE(deck.ThereIsAPlayedCarving());
       EXPECT_EQ(t.hero->AP, points) << "the apron makes the clearing free, with no energy left";
     }},
    {"Mirror Flask", Hero::Dadod, {"Ooze"}, {"Mirror Flask", "Charm Perfume"}, {},
     [](CatalogueEffectTypes& t) {
       t.UseAndPlace("Mirror Flask");
       EXPECT_EQ(t.Count("Charm Perfume"), 2);
     }},
    {"Kindred Mold", Hero::Dadod, {"Ooze"}, {"Kindred Mold", "Bone Dagger"},
     [](CatalogueEffectTypes& t) { t.PutAbove("Bone Dagger", "Kindred Mold"); },
     [](CatalogueEffectTypes& t) {
       std::vector<ItemMovement*> before(ItemMovement::allItems.begin(), ItemMovement::allItems.end());
       t.UseAndPlace("Kindred Mold");
       std::vector<Item2*> cast;
       for (ItemMovement* item : ItemMovement::allItems) {
         if (std::ranges::find(before, item) == before.end() && item->myItem) cast.push_back(item->myItem.get());
       }
       ASSERT_EQ(cast.size(), 1u);
       EXPECT_EQ(cast.front()->rarity, Item2::Rarity::Common);
       EXPECT_TRUE(Item2::ShareItemTypes(cast.front()->itemType, {Item2::ItemType::Weapon, Item2::ItemType::Melee}))
           << cast.front()->gameObject().name;
     }},
    {"Coolant Valve", Hero::VE8, {"Moss Golem"}, {"Ember Core", "Coolant Valve", "Heat Siphon"},
     [](CatalogueEffectTypes& t) {
       // The core fires right along the top row, through the valve; the siphon stands below the
       // valve, off the charge's way.
       ASSERT_EQ(t.At(t.Moving("Ember Core")), (Vector2{-2, 3}));
       t.DragAndDrop(t.At(t.Moving("Heat Siphon")), {-8, 3});
       if (t.At(t.Moving("Coolant Valve")) != Vector2{-1, 3}) t.DragAndDrop(t.At(t.Moving("Coolant Valve")), {-1, 3});
       t.DragAndDrop(t.At(t.Moving("Heat Siphon")), {-1, 2});
       ASSERT_EQ(t.At(t.Moving("Coolant Valve")), (Vector2{-1, 3}));
       ASSERT_EQ(t.At(t.Moving("Heat Siphon")), (Vector2{-1, 2}));
     },
     [](CatalogueEffectTypes& t) {
       t.engine.RunSeconds(1);  // the battle buttons slide in
       t.ClickButton(t.BattleButton("b11"));
       ASSERT_TRUE(t.SettleCircuit());
       EXPECT_EQ(t.HeroStats().armor, 3 * 2)
           << "the siphon's heat resets as the firing starts and ends, and as the charge runs through the valve";
     }},
    {"Surge Jar", Hero::VE8, {"Moss Golem"}, {"Ember Core", "Surge Jar", "Capacitor Coil"},
     [](CatalogueEffectTypes& t) {
       // The core fires right along the top row, into the jar; the coil lies past it.
       ASSERT_EQ(t.At(t.Moving("Ember Core")), (Vector2{-2, 3}));
       t.PlaceOn({{"Surge Jar", {-1, 3}}, {"Capacitor Coil", {0, 3}}});
     },
     [](CatalogueEffectTypes& t) {
       t.engine.RunSeconds(1);  // the battle buttons slide in
       t.ClickButton(t.BattleButton("b11"));
       ASSERT_TRUE(t.SettleCircuit());
       EXPECT_EQ(t.Live("Surge Jar").currentCharges, 3) << "the core's 3 action points, caught";
       EXPECT_EQ(t.HeroStats().armor, 0) << "the charge ended in the jar, short of the coil";
     }},
    {"Surge Jar pours", Hero::VE8, {"Moss Golem"}, {"Ember Core", "Storage Cell", "Surge Jar"},
     [](CatalogueEffectTypes& t) {
       // The charge runs along the top row over the square above the jar, then into the cell.
       ASSERT_EQ(t.At(t.Moving("Ember Core")), (Vector2{-2, 3}));
       t.PlaceOn({{"Surge Jar", {-1, 2}}, {"Storage Cell", {0, 3}}});
     },
     [](CatalogueEffectTypes& t) {
       t.engine.RunSeconds(1);
       Item2& jar = t.Live("Surge Jar");
       jar.currentCharges = 2;  // caught in an earlier turn
       t.ClickButton(t.BattleButton("b11"));
       ASSERT_TRUE(t.SettleCircuit());
       EXPECT_EQ(t.Moving("Storage Cell").GetComponent<EnergyEmitter>()->heldCharge, 3 + 2);
       EXPECT_EQ(jar.currentCharges, 0) << "all of it poured out";
     }},
    {"Stoker Bellows", Hero::VE8, {"Moss Golem"}, {"Ember Core", "Stoker Bellows", "Cooling Fin"},
     [](CatalogueEffectTypes& t) {
       ASSERT_EQ(t.At(t.Moving("Ember Core")), (Vector2{-2, 3}));
       t.PlaceOn({{"Stoker Bellows", {-1, 3}}, {"Cooling Fin", {0, 3}}});
     },
     [](CatalogueEffectTypes& t) {
       t.engine.RunSeconds(1);
       t.HeroStats().SetHealth(20);
       t.ClickButton(t.BattleButton("b11"));
       ASSERT_TRUE(t.SettleCircuit());
       EXPECT_EQ(t.HeroStats().armor, 2) << "the fin guards as the charge runs through";
       EXPECT_EQ(t.HeroStats().health, 20 + 3) << "heated by 2 beforehand, the charge's pass takes the fin to its most";
     }},
    {"Counting Purse", Hero::Dadod, {"Rat"}, {"Counting Purse", "Pact Dagger"}, {},
     [](CatalogueEffectTypes& t) {
       const int gold = t.run->goldAmount;
       t.Use(t.Moving("Pact Dagger"));
       // The won battle spills a pile beside the bag; it grows as the run of actions that spilled
       // it ends, and turns into gold a second after it spilled.
       engine::Ref<Item2> spilled;
       bool seen = false;
       int largest = 0;
       ASSERT_TRUE(t.engine.RunUntil([&] {
         for (StackableItem* pile : engine::FindObjectsOfType<StackableItem>()) {
           Item2* item = pile->GetComponent<Item2>();
           if (item && Item2::GetDisplayName(item->gameObject().name) == Item2::GetDisplayName("Gold Pile")) {
             spilled = item;
             seen = true;
           }
         }
         if (spilled && !spilled->destroyed) largest = std::max(largest, spilled->GetComponent<StackableItem>()->amount);
         return seen && (!spilled || spilled->destroyed);
       }, 20)) << "a pile spilled and was counted";
       EXPECT_EQ(largest, 5 + 1) << "it grew once";
       EXPECT_EQ(t.run->goldAmount, gold + 5 + 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueEffectTypes, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EffectCase>& info) {
                           std::string name = info.param.item;
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

// Out of battle: a coin sold to a merchant makes him lower every price and buy again.
class CatalogueDiscount : public BattleScene {};

TEST_F(CatalogueDiscount, AHagglersCoinSoldLowersTheMerchantsPrices) {
  Open({Character::CharacterName::Dadod, {}}, {"Haggler's Coin", "Bone Dagger"});
  constexpr Vector2 kMerchantAt{6, -2};
  engine::GameObject* room = engine::GameObject::Create("MerchantRoom");
  auto* event = room->AddComponent<DungeonEvent>();
  engine::GameObject* made =
      engine::Instantiate(std::string("Merchant"), {kMerchantAt.x, kMerchantAt.y, -2.5f}, 0, &room->transform());
  Store& merchant = *made->GetComponent<Store>();
  merchant.dungeonEvent = event;
  engine.RunFrames(2);
  ItemMovement* coin = Item("Haggler's Coin");
  ItemMovement* dagger = Item("Bone Dagger");
  ASSERT_TRUE(coin && coin->inGrid && dagger && dagger->inGrid);
  const auto sales = [&] { return event->GetEventPropertyValue(DungeonEvent::EventProperty::Type::boughtItems); };
  DragAndDrop(At(*dagger), kMerchantAt);
  engine.RunSeconds(0.5f);
  ASSERT_EQ(sales(), 1);
  ASSERT_FALSE(merchant.discountAll);
  DragAndDrop(At(*coin), kMerchantAt);
  engine.RunSeconds(0.5f);
  EXPECT_TRUE(merchant.discountAll) << "every price is lowered";
  EXPECT_EQ(sales(), 1) << "the dagger's sale is forgotten: only the coin's counts against what he buys";
}

}  // namespace
}  // namespace scenario
