// The run save across a restart of the game: one process plays the start of a floor with a hero
// (rearranges the bag, takes gold, damage and a status, its pets are hurt) and saves; a new
// process, whose scene built a floor and a bag of its own, continues the run and finds the saved
// items, their places, the pets' masters, the floor's rooms, the hero on the map, the statuses,
// the gold and the next draws.
// A game killed at random moments of its saves leaves the last whole save, which then loads, and
// no temporary file once the next start has swept: a few dozen kills in every test run, a
// thousand among the long runs (RunSaveKills, with the heroes' whole runs).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <tuple>

#include "another_process.h"
#include "battle_scene.h"
#include "combat/enemy.h"
#include "combat/pet_master.h"
#include "combat/pet_selection.h"
#include "heroes/pet_item.h"
#include "core/singleton.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "platform/core/application.h"
#include "platform/json/json.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "platform/util/random.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/save_incrementer.h"
#include "saves/save_manager.h"

namespace scenario {
namespace {

using engine::Json;
using Hero = Character::CharacterName;

/// What the player sees of a run, in a form both processes can write and compare.
struct RunView {
  std::vector<std::tuple<std::string, float, float, float>> items;  // name, x, y, turn
  std::vector<std::tuple<std::string, float, float>> rooms;
  std::vector<float> mapHero;  // x, y, and the room's x, y
  std::vector<std::tuple<std::string, int>> pets;  // the pet master's item, its health
  int gold = 0, health = 0, maxHealth = 0, poison = 0;
  std::vector<int> draws;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(RunView, items, rooms, mapHero, pets, gold, health, maxHealth, poison, draws)
};

class RunSaveRestart : public BattleScene {
 protected:
  RunSaveRestart() { SDKRuntimeData::id = "4471"; }
  ~RunSaveRestart() override { SDKRuntimeData::id.clear(); }

  /// The first life, in another process: plays and saves, and writes down what it saw.
  void PlayAndSaveInAnotherProcess(Hero chosen, int run) {
    InAnotherProcess([&] { PlayAndSave(chosen, run); });
  }

  void PlayAndSave(Hero chosen, int run) {
    Open({chosen, {"Rat"}});
    if (chosen == Hero::Zuvizuvu) TakeAPetOffer();
    RearrangeTheBag();
    this->run->goldAmount = 30 + run;
    hero->stats->maxHealth = 50 + run;
    hero->stats->health = 20 + run;
    hero->stats->AddStatusEffect(StatusEffect::Type::poison, float(2 + run), Status::MathematicalType::summative);
    for (PetMaster* master : PetMaster::petMasters) master->health = 3 + run;
    SaveManager* saves = SaveManager::main;
    ASSERT_NE(saves, nullptr);
    // A pick still open (the pet hero's starting pets) refuses the save; setting out for the next
    // room would close it, as it does here.
    if (this->run->limitedItemReorganize) this->run->FinishLimitedItemSelection();
    input.PressKey(engine::KeyCode::S);
    engine.RunFrames(1);
    input.ReleaseKey(engine::KeyCode::S);
    ASSERT_TRUE(engine.RunUntil([&] { return !saves->isPreparingSave && !saves->isSavingOrLoading; }, 5));
    RunView seen = See();
    engine::RandomGenerator next(1);
    next.SetState(engine::SaveStore::Load<engine::Random::State>("randomState", runFile));
    for (int i = 0; i < 5; ++i) seen.draws.push_back(next.Range(0, 1000000));
    ASSERT_TRUE(engine::File::WriteAllText(seenFile, Json(seen).dump()));
  }

  /// A level-up's pet reward: the first pet offered is dropped into the bag.
  void TakeAPetOffer() {
    bool offered = false;
    PetManager::main->StartCoroutine([](bool& done) -> engine::Coroutine {
      co_await PetManager::main->StartSelection();
      done = true;
    }(offered));
    ASSERT_TRUE(engine.RunUntil([&] { return offered; }, 5));
    ASSERT_FALSE(PetMaster::petMasters.empty());
    auto* pet = PetMaster::petMasters.front()->petItem->GetComponent<ItemMovement>();
    for (GridSquare* square : std::vector(GridSquare::allGrids)) {
      if (square->containsItem || square->transform().parent() != GridSquare::allGrids.front()->transform().parent()) continue;
      DragAndDrop(At(*pet), square->transform().position());
      if (pet->inGrid) return;
    }
    ADD_FAILURE() << "the pet found no place in the bag";
  }

  /// Moves an item of the bag onto a free square, as the player would.
  void RearrangeTheBag() {
    for (ItemMovement* item : std::vector(ItemMovement::allItems)) {
      if (!item->inGrid) continue;
      const Vector2 from = At(*item);
      for (GridSquare* square : std::vector(GridSquare::allGrids)) {
        if (square->containsItem) continue;
        DragAndDrop(from, square->transform().position());
        if (At(*item) != from && item->inGrid) return;
      }
    }
    ADD_FAILURE() << "no item of the bag could move";
  }

  /// The second life: this process has not played; its scene builds a run of its own first.
  RunView ContinueHere(Hero chosen) {
    Open({chosen, {"Rat"}});
    SaveManager* saves = SaveManager::main;
    const auto seen = engine::File::ReadAllText(seenFile);
    EXPECT_TRUE(seen);
    const RunView saved = Json::parse(seen.value_or("{}")).get<RunView>();
    engine::RandomGenerator savedState(1);
    savedState.SetState(engine::SaveStore::Load<engine::Random::State>("randomState", runFile));
    saves->StartCoroutine(saves->Load(0));
    EXPECT_TRUE(engine.RunUntil([&] { return engine::Random::state() == savedState.state(); }, 5));
    RunView continued;
    for (int i = 0; i < 5; ++i) continued.draws.push_back(engine::Random::Range(0, 1000000));
    EXPECT_TRUE(engine.RunUntil([&] { return !saves->isSavingOrLoading; }, 5));
    engine.RunSeconds(1.5f);
    const RunView now = See();
    continued.items = now.items;
    continued.rooms = now.rooms;
    continued.mapHero = now.mapHero;
    continued.pets = now.pets;
    continued.gold = now.gold;
    continued.health = now.health;
    continued.maxHealth = now.maxHealth;
    continued.poison = now.poison;
    EXPECT_EQ(continued.items, saved.items);
    EXPECT_EQ(continued.rooms, saved.rooms);
    EXPECT_EQ(continued.mapHero, saved.mapHero);
    EXPECT_EQ(continued.pets, saved.pets);
    EXPECT_EQ(continued.gold, saved.gold);
    EXPECT_EQ(continued.health, saved.health);
    EXPECT_EQ(continued.maxHealth, saved.maxHealth);
    EXPECT_EQ(continued.poison, saved.poison);
    EXPECT_EQ(continued.draws, saved.draws);
    return continued;
  }

  RunView See() const {
    RunView view;
    for (ItemMovement* item : ItemMovement::allItems) {
      // Outside the bag an item may bob or glide (a pet offered, one in a pet's pouch): only
      // that it is there counts.
      const Vector2 at = item->inGrid ? At(*item) : Vector2{};
      view.items.emplace_back(Item2::GetDisplayName(item->gameObject().name), at.x, at.y,
                              std::round(item->transform().eulerAngles().z));
    }
    std::sort(view.items.begin(), view.items.end());
    for (DungeonRoom* room : engine::FindObjectsOfType<DungeonRoom>()) {
      view.rooms.emplace_back(room->gameObject().name, room->position().x, room->position().y);
    }
    std::sort(view.rooms.begin(), view.rooms.end());
    if (DungeonPlayer* figure = DungeonPlayer::main) {
      const engine::Vector3 at = figure->transform().position();
      view.mapHero = {at.x, at.y};
      if (figure->room) view.mapHero.insert(view.mapHero.end(), {figure->room->position().x, figure->room->position().y});
    }
    // The pets the hero has: those in the bag (offers not taken are not kept).
    for (const PetMaster* master : PetMaster::petMasters) {
      const auto* pet = master->petItem ? master->petItem->GetComponent<ItemMovement>() : nullptr;
      if (pet && pet->inGrid) view.pets.emplace_back(Item2::GetDisplayName(pet->gameObject().name), master->health);
    }
    std::sort(view.pets.begin(), view.pets.end());
    view.gold = run->goldAmount;
    view.health = hero->stats->health;
    view.maxHealth = hero->stats->maxHealth;
    view.poison = hero->stats->GetStatusEffectValue(StatusEffect::Type::poison);
    return view;
  }

  /// The player saves once, then a child process saves again and again and is killed at a
  /// random moment, `kills` times over.
  void KillDuringSaves(int kills) {
    Open({Hero::Dadod, {"Rat"}});
    SaveManager* saves = SaveManager::main;
    // The player's own save first: it ties the bag, the floor map and the statistics to the file,
    // so that every save below writes a whole run.
    input.PressKey(engine::KeyCode::S);
    engine.RunFrames(1);
    input.ReleaseKey(engine::KeyCode::S);
    ASSERT_TRUE(engine.RunUntil([&] { return !saves->isPreparingSave && !saves->isSavingOrLoading; }, 5));
    for (const char* tree : {"backpack", "dungeon", "playerStatTracker"}) {
      ASSERT_TRUE(engine::SaveStore::KeyExists(tree, runFile) && !engine::SaveStore::KeyIsNull(tree, runFile))
          << "the saved run has its " << tree;
    }
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(saves->WriteRunFile());
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
    const std::filesystem::path data = engine::Application::persistentDataPath();
    const std::filesystem::path path = data / runFile.path;
    const size_t items = ItemMovement::allItems.size();

    std::mt19937 random(20261228);
    int savesCutShort = 0;
    for (int round = 0; round < kills; ++round) {
      int saved[2];
      ASSERT_EQ(pipe(saved), 0);
      int lastWhole = engine::SaveStore::Load("gold", 0, runFile);
      const pid_t game = fork();
      ASSERT_GE(game, 0);
      if (game == 0) {
        // Save after save, each with more gold, telling the gold of each whole save.
        close(saved[0]);
        for (int gold = lastWhole + 1;; ++gold) {
          run->goldAmount = gold;
          if (!saves->WriteRunFile()) _exit(1);
          if (write(saved[1], &gold, sizeof gold) != sizeof gold) _exit(1);
        }
      }
      close(saved[1]);
      usleep(useconds_t(std::uniform_int_distribution<std::int64_t>(0, 3 * saveTime.count())(random)));
      kill(game, SIGKILL);
      int status = 0;
      waitpid(game, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself in round " << round << " with status " << status;
      for (int gold = 0; read(saved[0], &gold, sizeof gold) == ssize_t(sizeof gold);) lastWhole = gold;
      close(saved[0]);

      ASSERT_TRUE(SaveIncrementer::IsValidSave(path)) << "round " << round;
      const int gold = engine::SaveStore::Load("gold", -1, runFile);
      ASSERT_TRUE(gold == lastWhole || gold == lastWhole + 1) << "round " << round << ": " << gold << " after " << lastWhole;
      savesCutShort += gold == lastWhole;
      // What the next start sweeps before it reads anything.
      SaveIncrementer::CleanupOrphanedFiles();
      for (const std::filesystem::path& file : engine::Directory::GetFiles(data)) {
        ASSERT_FALSE(file.filename().string().ends_with(".tmp")) << "round " << round << " left " << file;
      }
    }
    RecordProperty("savesCutShort", savesCutShort);

    const int gold = engine::SaveStore::Load("gold", -1, runFile);
    run->goldAmount = 0;
    saves->StartCoroutine(saves->Load(0));
    engine.RunFrames(1);
    ASSERT_TRUE(engine.RunUntil([&] { return !saves->isSavingOrLoading; }, 5));
    engine.RunSeconds(1);
    EXPECT_EQ(run->goldAmount, gold);
    EXPECT_EQ(ItemMovement::allItems.size(), items);
  }

  const engine::SaveSettings runFile{"knwRun4471_0.sav"};
  const std::filesystem::path seenFile = engine::Application::persistentDataPath() / "seen.json";
};

TEST_F(RunSaveRestart, AGameKilledDuringItsSavesLoadsTheLastWholeSaveAndLeavesNoTemporaryFile) { KillDuringSaves(25); }

/// The thousand kills, among the long runs.
class RunSaveKills : public RunSaveRestart {};

TEST_F(RunSaveKills, AGameKilledAThousandTimesDuringItsSavesLoadsTheLastWholeSaveAndLeavesNoTemporaryFile) {
  KillDuringSaves(1000);
}

TEST_F(RunSaveRestart, AFightNotYetPlayedInTheHerosRoomStartsAfterTheRestart) {
  InAnotherProcess([&] {
    Open({Hero::Dadod, {"Rat"}});
    // The run was written with the hero standing in the fight's room before its fight began.
    const engine::Vector2 room = fightRoom()->position();
    DungeonPlayer::main->transform().SetPosition({room.x, room.y, DungeonPlayer::main->transform().position().z});
    SaveManager* saves = SaveManager::main;
    input.PressKey(engine::KeyCode::S);
    engine.RunFrames(1);
    input.ReleaseKey(engine::KeyCode::S);
    ASSERT_TRUE(engine.RunUntil([&] { return saves->isSavingOrLoading; }, 5)) << "the save started";
    ASSERT_TRUE(engine.RunUntil([&] { return !saves->isPreparingSave && !saves->isSavingOrLoading; }, 5));
    ASSERT_EQ(flow->battlePhase, Phase::outOfBattle);
  });
  ASSERT_FALSE(HasFatalFailure());

  Open({Hero::Dadod, {}});
  SaveManager* saves = SaveManager::main;
  saves->StartCoroutine(saves->Load(0));
  ASSERT_TRUE(engine.RunUntil([&] { return flow->battlePhase != Phase::outOfBattle; }, 15))
      << "the fight of the hero's room starts once the run is loaded";
  engine.RunSeconds(1.5f);
  const auto rats = std::ranges::count_if(engine::FindObjectsOfType<Enemy>(), [](const Enemy* enemy) {
    return enemy->gameObject().name.starts_with("Rat");
  });
  EXPECT_EQ(rats, 1);
}

class EachHero : public RunSaveRestart, public ::testing::WithParamInterface<Hero> {};

TEST_P(EachHero, ARunSavedBeforeARestartContinuesAsItWasLeft) {
  const Hero chosen = GetParam();
  PlayAndSaveInAnotherProcess(chosen, int(chosen));
  ASSERT_FALSE(HasFatalFailure());
  const RunView continued = ContinueHere(chosen);
  EXPECT_FALSE(continued.items.empty());
  EXPECT_FALSE(continued.rooms.empty());
  EXPECT_EQ(continued.pets.empty(), chosen != Hero::Zuvizuvu) << "only the pet hero sets out with pets";
}

INSTANTIATE_TEST_SUITE_P(RunSaveRestart, EachHero,
                         ::testing::Values(Hero::Dadod, Hero::Zodo, Hero::VE8, Hero::Vaduzur, Hero::Zuvizuvu),
                         [](const auto& info) { return std::string(EnumNames<Hero>::names[size_t(info.param)]); });

}  // namespace
}  // namespace scenario
