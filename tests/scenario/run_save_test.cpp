// The run save played through the scene: key S saves the run into the quick-run file with its
// keys in table order and a screenshot beside it; a load brings back gold, health, statuses,
// the items' places and the next random draws; a second save within three seconds is refused;
// a save that does not reach the disk keeps the previous run; a damaged file loads nothing.
#include "battle_scene.h"
#include "core/singleton.h"
#include "frontend/player_stat_tracking.h"
#include "platform/core/application.h"
#include "platform/render/texture.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "platform/util/random.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/save_manager.h"
#include "tests/saves/faulty_disk.h"

namespace scenario {
namespace {

using engine::KeyCode;
namespace SaveStore = engine::SaveStore;

class RunSaveScene : public BattleScene {
 protected:
  RunSaveScene() { SDKRuntimeData::id = "4471"; }
  ~RunSaveScene() override { SDKRuntimeData::id.clear(); }

  void Open() {
    BattleScene::Open({Character::CharacterName::Dadod, {"Rat"}});
    saves = SaveManager::main;
    ASSERT_NE(saves, nullptr);
  }
  /// Presses S and waits until the save sequence has ended.
  void PressSave() {
    input.PressKey(KeyCode::S);
    engine.RunFrames(1);
    input.ReleaseKey(KeyCode::S);
    ASSERT_TRUE(engine.RunUntil([&] { return !saves->isPreparingSave && !saves->isSavingOrLoading; }, 5));
  }
  void LoadRun() {
    saves->StartCoroutine(saves->Load(Singleton::Instance->saveNumber));
    engine.RunFrames(1);
    ASSERT_TRUE(engine.RunUntil([&] { return !saves->isSavingOrLoading; }, 5));
  }
  [[nodiscard]] std::vector<std::string> Lines() const {
    return engine::FindObjectOfType<PlayerStatTracking>()->gamesSavedandLoaded;
  }
  [[nodiscard]] int Status(StatusEffect::Type type) const { return hero->stats->GetStatusEffectValue(type); }

  SaveManager* saves = nullptr;
  const std::filesystem::path data = engine::Application::persistentDataPath();
  const engine::SaveSettings runFile{"knwRun4471_0.sav"};
};

TEST_F(RunSaveScene, ASavedRunComesBackWithItsGoldHealthStatusesItemsAndNextDraws) {
  Open();
  run->goldAmount = 37;
  hero->stats->maxHealth = 44;
  hero->stats->health = 23;
  hero->experience = 5;
  hero->rareLuck = 0.25f;
  hero->stats->AddStatusEffect(StatusEffect::Type::poison, 3, Status::MathematicalType::summative);
  ItemMovement* buckler = Item("Oak Buckler");
  const Vector2 bucklerAt = At(*buckler);
  PressSave();

  ASSERT_TRUE(SaveStore::FileExists(runFile));
  const std::string text = SaveStore::LoadRawString(runFile);
  size_t last = 0;
  for (const char* key : {"dungeon", "dungeonPlayer", "backpack", "curseManager", "playerStatTracker", "debugMode",
                          "saveCharName", "floor", "zoneNumber", "zone", "dungeonLevelFloor", "spaces0",
                          "levelUpSpacesSaved", "cursesSkipped", "gold", "maxHealth", "health", "experience", "level",
                          "uncommonLuck", "rareLuck", "legendaryLuck", "uncommonLuckFromItems", "rareLuckFromItems",
                          "legendaryLuckFromItems", "gameInProgress", "statusEffect_poison", "analyticsSent",
                          "analyticsData", "ironMan", "characterNumber", "costumeNumber", "randomState",
                          "lastSaveDate"}) {
    const size_t at = text.find("\"" + std::string(key) + "\":{\"type\"");
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key << " follows the key before it";
    last = at;
  }
  EXPECT_EQ(SaveStore::Load<std::string>("saveCharName", runFile), "Dadod");
  EXPECT_FALSE(SaveStore::KeyExists("statusEffect_regen", runFile)) << "an absent status writes no key";
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_TRUE(Lines()[0].starts_with("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD ")) << Lines()[0];
  EXPECT_GT(saves->saveTimer, 0);

  // The screenshot: 1280 by 720, 24-bit colour.
  const auto png = engine::File::ReadAllBytes(data / "runScreenshot4471_0.png");
  ASSERT_TRUE(png);
  ASSERT_GT(png->size(), 26u);
  EXPECT_EQ((*png)[25], 2) << "PNG colour type RGB";
  const auto picture = engine::Texture2D::Decode(*png);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 1280);
  EXPECT_EQ(picture->height(), 720);

  // The run goes on and changes; the load brings back what was saved.
  run->goldAmount = 5;
  hero->stats->health = 2;
  hero->stats->AddStatusEffect(StatusEffect::Type::poison, -999, Status::MathematicalType::summative);
  hero->stats->AddStatusEffect(StatusEffect::Type::regen, 2, Status::MathematicalType::summative);
  DragAndDrop(bucklerAt, {bucklerAt.x, bucklerAt.y - 1});
  ASSERT_NE(At(*buckler), bucklerAt);
  LoadRun();
  EXPECT_EQ(run->goldAmount, 37);
  EXPECT_EQ(hero->stats->health, 23);
  EXPECT_EQ(hero->stats->maxHealth, 44);
  EXPECT_EQ(hero->experience, 5);
  EXPECT_FLOAT_EQ(hero->rareLuck, 0.25f);
  EXPECT_EQ(Status(StatusEffect::Type::poison), 3);
  engine.RunSeconds(1);
  EXPECT_EQ(At(*buckler), bucklerAt);
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_TRUE(Lines()[1].starts_with("\xEF\xBF\xBD\xEF\xBF\xBD\xC8\xA1 ")) << Lines()[1];
}

TEST_F(RunSaveScene, TheLoadRestoresTheNextRandomDraws) {
  Open();
  PressSave();
  engine::RandomGenerator saved(0);
  saved.SetState(SaveStore::Load<engine::RandomGenerator::State>("randomState", runFile));
  for (int i = 0; i < 50; ++i) (void)engine::Random::Range(0, 1000);
  saves->StartCoroutine(saves->Load(0));
  ASSERT_TRUE(engine.RunUntil([&] { return engine::Random::state() == saved.state(); }, 5))
      << "the generator takes the saved state";
}

TEST_F(RunSaveScene, ASecondSaveWithinThreeSecondsIsRefused) {
  Open();
  PressSave();
  const auto first = SaveStore::GetTimestamp(runFile);
  run->goldAmount = 99;
  PressSave();
  EXPECT_EQ(SaveStore::GetTimestamp(runFile), first);
  EXPECT_EQ(SaveStore::Load("gold", -1, runFile), 0);
  engine.RunSeconds(3.1f);
  PressSave();
  EXPECT_EQ(SaveStore::Load("gold", -1, runFile), 99);
}

TEST_F(RunSaveScene, ASaveThatDoesNotReachTheDiskKeepsThePreviousRun) {
  Open();
  run->goldAmount = 12;
  PressSave();
  const auto before = engine::File::ReadAllBytes(data / "knwRun4471_0.sav");
  ASSERT_TRUE(before);
  engine.RunSeconds(3.1f);
  run->goldAmount = 80;
  saves_test::FaultyDisk disk = saves_test::FaultyDisk::FailingAt(0, true);
  {
    saves_test::UsingDisk failing(disk);
    PressSave();
  }
  EXPECT_EQ(engine::File::ReadAllBytes(data / "knwRun4471_0.sav"), before);
  EXPECT_FALSE(saves->isSavingOrLoading);
  EXPECT_EQ(SaveStore::Load("gold", -1, runFile), 12);
}

TEST_F(RunSaveScene, ADamagedRunFileLoadsNothingAndLeavesTheRun) {
  Open();
  ASSERT_TRUE(engine::File::WriteAllText(data / "knwRun4471_0.sav", "not a save"));
  run->goldAmount = 21;
  const Vector2 bucklerAt = At(*Item("Oak Buckler"));
  LoadRun();
  EXPECT_EQ(run->goldAmount, 21);
  EXPECT_EQ(At(*Item("Oak Buckler")), bucklerAt);
  EXPECT_FALSE(saves->isSavingOrLoading);
}

}  // namespace
}  // namespace scenario
