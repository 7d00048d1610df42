// A whole headless battle: a backpack of 40, 80 or 160 items (8 wide, every item answering a turn
// trigger), three enemies, ten player turns ended by the player, then the enemies fall and the
// combat ends. Game time runs on the engine's virtual clock, so the figure is the CPU the battle
// costs; the larger bags show how it grows as the bag doubles.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "backpack/item_movement.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

using namespace engine;
using Trigger = Item2::Trigger::ActionTrigger;
using Phase = GameFlowManager::BattlePhase;

namespace {

// Items are laid in whole rows of eight, so 40, 80 and 160 give 5, 10 and 20 rows; a count that is
// not a multiple of eight would lose its remainder.
constexpr int kColumns = 8, kEnemies = 3, kTurns = 10;

// One battle from set-up to end. The engine is the first member, so it outlives the plain pointers
// below it, which own nothing.
struct Battle {
  std::unique_ptr<HeadlessEngine> engine = std::make_unique<HeadlessEngine>();
  GameFlowManager* flow = nullptr;
  std::vector<Enemy*> enemies;

  explicit Battle(int items) {
    auto* run = GameObject::Create("Run");
    run->AddComponent<GameManager>();
    flow = run->AddComponent<GameFlowManager>();
    // Made before the first Combatant call, because each Status is handed this template as its
    // statusEffectPrefab.
    effectTemplate_ = Templates::Create("StatusEffect");
    effectTemplate_->AddComponent<StatusEffect>();
    Combatant(true);
    // Combatant returns the Status, which sits on a separate display object, so the Enemy is
    // reached through the status's parent.
    for (int i = 0; i < kEnemies; ++i) enemies.push_back(Combatant(false)->parent->GetComponent<Enemy>());
    static constexpr Trigger kAnswers[] = {Trigger::onTurnStart, Trigger::onTurnEnd, Trigger::onCombatStart,
                                           Trigger::constant};
    for (int y = 0; y < items / kColumns; ++y) {
      // The diagonal pattern gives each row every trigger twice and shifts it by one from row to
      // row, so 40 items hold ten of each.
      for (int x = 0; x < kColumns; ++x) Item(x, y, kAnswers[(x + y) % 4]);
    }
    // One frame passes with the whole scene in place before Play starts the combat.
    engine->RunFrames(1);
  }

  // Builds a fighter as two objects, the parent with its Player or Enemy and a display with its
  // Status, and links them both ways: the status points to the parent, and the player or enemy to
  // its stats.
  Status* Combatant(bool hero) {
    GameObject* parent = GameObject::Create(hero ? "Hero" : "Enemy");
    GameObject* display = GameObject::Create("StatusDisplay");
    auto* status = display->AddComponent<Status>();
    status->parent = parent;
    status->statusEffects = &GameObject::Create("StatusEffects", &display->transform())->transform();
    status->statusEffectPrefab = effectTemplate_;
    status->healthText = GameObject::Create("Health", &display->transform())->AddComponent<TextLabel>();
    status->maxHealth = status->health = 50;
    if (hero) {
      auto* player = parent->AddComponent<Player>();
      player->stats = status;
      player->experienceText = GameObject::Create("Experience", &parent->transform())->AddComponent<TextLabel>();
    } else {
      auto* enemy = parent->AddComponent<Enemy>();
      enemy->stats = status;
      // A single attack left at its default values, so the enemy's list of attacks is not empty.
      enemy->possibleAttacks.push_back(std::make_shared<Enemy::PossibleAttack>());
      // The new enemy joins the list only after this call returns, so the size is still its own
      // index: the three stand at x = 0, 1 and 2.
      parent->transform().SetPosition({float(enemies.size()), 0, 0});
    }
    return status;
  }

  // Adds a one-cell item whose single combat effect answers the given trigger. Item and movement
  // hold pointers to each other, so both links are set; the effect itself keeps its default
  // values.
  void Item(int x, int y, Trigger answers) {
    auto* go = GameObject::Create("item");
    go->transform().SetPosition({x + 0.5f, y + 0.5f, 0});
    auto* movement = go->AddComponent<ItemMovement>();
    movement->size = {1, 1};
    movement->inGrid = true;
    auto* item = go->AddComponent<Item2>();
    item->itemMovement = movement;
    movement->myItem = item;
    auto combat = std::make_shared<Item2::CombattEffect>();
    combat->trigger = std::make_shared<Item2::Trigger>();
    combat->trigger->trigger = answers;
    combat->effect = std::make_shared<Item2::Effect>();
    item->combatEffects.push_back(combat);
  }

  // Drives the flow from outside: it waits for each player turn, ends it, and lets the engine's
  // frames carry the battle on to the next.
  void Play() {
    flow->StartCombat();
    for (int turn = 1; turn <= kTurns; ++turn) {
      // The turn number is tested along with the phase, so the player phase of turn 1 cannot pass
      // for that of turn 2.
      engine->RunUntil([&] { return flow->battlePhase == Phase::playerTurn && flow->turnNumber == turn; });
      flow->EndTurn();
    }
    // Waiting for turn 11 brings everything that follows the tenth EndTurn into the measured time.
    engine->RunUntil([&] { return flow->battlePhase == Phase::playerTurn && flow->turnNumber == kTurns + 1; });
    // The enemies are marked dead directly, without damage, and the flow is left to notice it and
    // end the combat.
    for (Enemy* enemy : enemies) enemy->dead = true;
    // Both conditions are needed: the battle counts as over only when the phase has changed and
    // the ending is no longer running.
    engine->RunUntil([&] { return flow->battlePhase == Phase::outOfBattle && !flow->endingCombat; });
    // A battle that stopped short would look like a fast one, so any other final state aborts with
    // the turn and phase it reached.
    if (flow->turnNumber != kTurns + 1 || flow->battlePhase != Phase::outOfBattle) {
      std::fprintf(stderr, "battle stopped at turn %d, phase %d\n", flow->turnNumber, int(flow->battlePhase));
      std::abort();
    }
  }

 private:
  GameObject* effectTemplate_ = nullptr;
};

// Play uses a battle up, so each iteration builds a new one with the clock paused. The reset is
// also untimed, and comes before the next battle is built, so two engines never exist at once.
void BM_WholeBattle(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto battle = std::make_unique<Battle>(int(state.range(0)));
    state.ResumeTiming();
    battle->Play();
    state.PauseTiming();
    battle.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WholeBattle)->ArgName("items")->Arg(40)->Arg(80)->Arg(160)->Unit(benchmark::kMillisecond);

}  // namespace
