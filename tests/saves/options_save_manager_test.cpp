// The options file: a first start's defaults, the keys in table order, the volumes from the
// stored settings, the language that is always the default, a key of another kind, and a save
// that fails on the way and keeps the previous file.
#include "platform/render/camera.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/player_prefs.h"
#include "platform/system/display.h"
#include "presentation/sound_manager.h"
#include "saves/options_save_manager.h"
#include "tests/saves/faulty_disk.h"
#include "tests/saves/saves_fixture.h"

namespace saves_test {
namespace {

namespace SaveStore = engine::SaveStore;
const engine::SaveSettings kFile(OptionsSaveManager::kFileName);

// Sets up the three objects the options act on: the sound manager, the options manager and the
// pixel camera. The camera is needed because applying a resolution changes its reference size and
// pixels per unit.
class OptionsFileTest : public SavesTest {
 protected:
  OptionsFileTest() {
    engine::GameObject* managers = engine::GameObject::Create("Options");
    sound = managers->AddComponent<SoundManager>();
    options = managers->AddComponent<OptionsSaveManager>();
    camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::PixelPerfectCamera>();
  }
  SoundManager* sound;
  OptionsSaveManager* options;
  engine::PixelPerfectCamera* camera;
};

TEST_F(OptionsFileTest, AFirstStartWithoutTheFileTakesEveryDefault) {
  // Quality and resolution start away from their defaults, so the checks below pass only if the
  // load really sets them.
  engine::QualitySettings::SetQualityLevel(0);
  global->resolutionX = 640;
  options->DoLoad();
  EXPECT_FLOAT_EQ(global->brightness, 0.5f);
  EXPECT_FLOAT_EQ(global->itemAnimationSpeed, 0.25f);
  EXPECT_EQ(global->fps, 60);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(global->resolutionX, 1280);
  // The camera follows from the width: 1280 gives a height of 720, which is 16:9, and 64 pixels
  // per unit, a twentieth of the width.
  EXPECT_EQ(camera->refResolutionX, 1280);
  EXPECT_EQ(camera->refResolutionY, 720);
  EXPECT_EQ(camera->assetsPPU, 64);
  EXPECT_TRUE(global->showEmojis);
  EXPECT_TRUE(global->playerAnimations);
  EXPECT_FALSE(global->autoCloseMap);
  EXPECT_FLOAT_EQ(global->cursorSpeed, 0.5f);
  EXPECT_TRUE(global->showOutlineOnCarvings);
  EXPECT_EQ(global->chosenControllerIcons, -1);
  EXPECT_FALSE(global->allowHolidayEvents);
  EXPECT_TRUE(global->mapjoystickButton);
  EXPECT_FLOAT_EQ(sound->sfxVolume, 0.5f);
  EXPECT_FLOAT_EQ(sound->musicVolume, 0.5f);
  EXPECT_EQ(language->GetLanguageName(), "Chinese (Simplified)");
  EXPECT_TRUE(OptionsSaveManager::IsLoaded);
  EXPECT_FALSE(engine::File::Exists(data / OptionsSaveManager::kFileName)) << "a load writes nothing";
}

TEST_F(OptionsFileTest, TheOptionsComeBackInTableOrderAndTheVolumesFromTheStoredSettings) {
  // The values set here all differ from the defaults of a first start, so an option that fell back
  // to its default would show after the load.
  global->brightness = 0.8f;
  global->itemAnimationSpeed = 0.6f;
  global->fps = 30;
  global->resolutionX = 1920;
  global->showEmojis = false;
  global->autoCloseMap = true;
  global->cursorSpeed = 0.9f;
  global->chosenControllerIcons = 2;
  global->allowHolidayEvents = true;
  global->mapjoystickButton = false;
  sound->sfxVolume = 0.9f;
  options->SaveOptions();

  const std::string text = SaveStore::LoadRawString(kFile);
  size_t last = 0;
  for (const char* key : {"sfxVolume", "musicVolume", "brightness", "itemAnimationSpeed", "fps", "resolutionX", "emojis",
                          "playerAnimations", "autoShowMap", "language", "cursorSpeed", "showOutlineOnCarvings",
                          "controllerIcons", "allowHolidayEvents", "mapjoystickButton"}) {
    // Searching with the quotes finds the whole key and not a longer one that contains it. Each
    // position must lie beyond the last, which checks the order as well as the presence.
    const size_t at = text.find('"' + std::string(key) + '"');
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key << " follows the key before it";
    last = at;
  }
  // The quality level is not among the saved options.
  EXPECT_FALSE(SaveStore::KeyExists("quality", kFile));

  // Overwrites the live values, so that the checks after the load cannot pass on what was left in
  // memory.
  global->brightness = global->itemAnimationSpeed = global->cursorSpeed = 0;
  global->fps = global->resolutionX = global->chosenControllerIcons = 0;
  global->showEmojis = global->mapjoystickButton = true;
  global->autoCloseMap = global->allowHolidayEvents = false;
  // The file still holds 0.9 for this volume; the stored setting differs so that the test can tell
  // which of the two is used.
  engine::PlayerPrefs::SetFloat(OptionsSaveManager::kSfxVolumeSetting, 0.3f);
  options->DoLoad();
  EXPECT_FLOAT_EQ(global->brightness, 0.8f);
  EXPECT_FLOAT_EQ(global->itemAnimationSpeed, 0.6f);
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  // The same rule as for the default size: 1920 / 16 * 9 = 1080, and 1920 / 20 = 96.
  EXPECT_EQ(camera->refResolutionX, 1920);
  EXPECT_EQ(camera->refResolutionY, 1080);
  EXPECT_EQ(camera->assetsPPU, 96);
  EXPECT_FALSE(global->showEmojis);
  EXPECT_TRUE(global->autoCloseMap);
  EXPECT_FLOAT_EQ(global->cursorSpeed, 0.9f);
  EXPECT_EQ(global->chosenControllerIcons, 2);
  EXPECT_TRUE(global->allowHolidayEvents);
  EXPECT_FALSE(global->mapjoystickButton);
  EXPECT_FLOAT_EQ(sound->sfxVolume, 0.3f) << "not the file's 0.9";
  EXPECT_FLOAT_EQ(sound->musicVolume, 0.5f);
}

TEST_F(OptionsFileTest, AFileInEnglishStillStartsInTheDefaultLanguage) {
  SaveStore::Save("language", "english", kFile);
  SaveStore::Save("fps", 144, kFile);
  language->ChooseLanague(0);
  options->DoLoad();
  // The language in the file is not applied, while fps from the same file is, so the file was
  // read.
  EXPECT_EQ(language->GetLanguageName(), "Chinese (Simplified)");
  EXPECT_EQ(global->fps, 144);
}

TEST_F(OptionsFileTest, AKeyOfAnotherKindTakesItsDefaultAndTheRestIsRead) {
  // Text where a number is expected. Only this key falls back, to 60; brightness from the same
  // file keeps its 0.7.
  SaveStore::Save("fps", "fast", kFile);
  SaveStore::Save("brightness", 0.7f, kFile);
  options->DoLoad();
  EXPECT_EQ(global->fps, 60);
  EXPECT_FLOAT_EQ(global->brightness, 0.7f);
}

TEST_F(OptionsFileTest, AResolutionBelowTheSmallestGivesTheSmallest) {
  global->resolutionX = 100;
  // Applies the current global values directly, without loading. The width of 100 is raised to 640
  // before the camera's other values are worked out, giving 360 and 32.
  OptionsSaveManager::ApplySettings();
  EXPECT_EQ(camera->refResolutionX, 640);
  EXPECT_EQ(camera->refResolutionY, 360);
  EXPECT_EQ(camera->assetsPPU, 32);
}

TEST_F(OptionsFileTest, ASaveThatFailsOnTheWayKeepsThePreviousFile) {
  global->fps = 30;
  options->SaveOptions();
  // Comparing raw bytes catches any change to the file, even one that would still load.
  const std::vector<std::uint8_t> before = engine::File::ReadAllBytes(data / OptionsSaveManager::kFileName).value();

  // Every step of the flush fails in turn; the file on disk stays the one saved before.
  for (int step = 0; step < 6; ++step) {
    FaultyDisk disk = FaultyDisk::FailingAt(step, true);
    // Declared after the disk, so it is destroyed first and never outlives the disk it refers to.
    UsingDisk using_(disk);
    // Differs from the saved 30, so a save that got through would change the bytes.
    global->fps = 144;
    options->SaveOptions();
    EXPECT_EQ(engine::File::ReadAllBytes(data / OptionsSaveManager::kFileName).value(), before) << "step " << step;
  }
  EXPECT_GE(SaveFailedPopUps(), 1);
  // The live value is 144 after the loop, so reading 30 shows that the earlier file is not only
  // unchanged but still loads.
  options->DoLoad();
  EXPECT_EQ(global->fps, 30);
}

}  // namespace
}  // namespace saves_test
