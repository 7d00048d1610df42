/*
 * Moves the player's options between storage, the global state and the managers that use them.
 * Loading takes the volumes from the player preferences and the rest key by key from the options
 * file, then applies the frame rate and the camera. Saving goes the other way: it collects the
 * current values in a memory copy and flushes that to disk. The key strings tie both directions
 * together, so a key renamed in one must be renamed in the other.
 */
#include "saves/options_save_manager.h"

#include <functional>

#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/options.h"
#include "platform/core/log.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/player_prefs.h"
#include "platform/system/display.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "saves/save_incrementer.h"
#include "saves/save_key_reader.h"

namespace SaveStore = engine::SaveStore;

namespace {

// Defaults of a first start, and of every key a file lacks.
constexpr float kDefaultVolume = 0.5f;
constexpr float kDefaultBrightness = 0.5f;
constexpr float kDefaultItemAnimationSpeed = 0.25f;
constexpr int kDefaultFps = 60;
constexpr int kDefaultQuality = 2;
constexpr int kDefaultResolutionX = 1280;
constexpr float kDefaultCursorSpeed = 0.5f;
constexpr int kAutomaticControllerIcons = -1;

void RefreshCursorIcons() {
  if (DigitalCursor::main) DigitalCursor::main->SetControlIcons();
}

}  // namespace

engine::SaveSettings OptionsSaveManager::Settings(engine::SaveLocation where) {
  return engine::SaveSettings(kFileName, where);
}

void OptionsSaveManager::Start() {
  gameManager = GameManager::main;
  DoLoad();
}

// The flag is set before the load, so a load that throws is not tried again on every frame.
void OptionsSaveManager::Update() {
  if (setup) return;
  setup = true;
  DoLoad();
}

// The order matters: ApplySettings uses the frame rate that LoadOptions has just put into the
// global state.
void OptionsSaveManager::DoLoad() {
  LoadOptions();
  ApplySettings();
}

void OptionsSaveManager::ApplyVolumes() {
  if (SoundManager* sound = SoundManager::main) sound->ChangeAllVolume();
}

// Each manager may be absent; its part is then skipped and the rest still loads.
void OptionsSaveManager::LoadOptions() {
  if (SoundManager* sound = SoundManager::main) {
    sound->sfxVolume = engine::PlayerPrefs::GetFloat(kSfxVolumeSetting, kDefaultVolume);
    sound->musicVolume = engine::PlayerPrefs::GetFloat(kMusicVolumeSetting, kDefaultVolume);
    ApplyVolumes();
  }
  Singleton* global = Singleton::Instance;
  const engine::SaveSettings file = Settings(engine::SaveLocation::File);
  // A file that does not read gives every default; it stays as it is for the player to keep.
  bool readable = true;
  // Which key is asked for does not matter and the answer is dropped. The call is made for the
  // SaveError it raises on an unreadable file, so one message is logged here and no key is read
  // afterwards.
  try {
    (void)SaveStore::KeyExists("brightness", file);
  } catch (const engine::SaveError& error) {
    engine::Debug::LogError(std::string("The options file does not read; the defaults are used: ") + error.what());
    readable = false;
  }
  // The type of the default becomes the type of the result, so a default must have the type of the
  // option: 0.5f for a float, true for a bool, 60 for an int.
  auto read = [&](const char* key, auto defaultValue) {
    return readable ? LoadOrDefault(key, defaultValue, file, "Options") : defaultValue;
  };
  if (global) {
    global->brightness = read("brightness", kDefaultBrightness);
    global->itemAnimationSpeed = read("itemAnimationSpeed", kDefaultItemAnimationSpeed);
    global->fps = read("fps", kDefaultFps);
  }
  // The quality level belongs to the engine, so it is set even when there is no global state.
  engine::QualitySettings::SetQualityLevel(read("quality", kDefaultQuality));
  if (global) {
    global->resolutionX = read("resolutionX", kDefaultResolutionX);
    global->showEmojis = read("emojis", true);
    global->playerAnimations = read("playerAnimations", true);
    // The key and the field have different names, but the value is passed on unchanged, and
    // SaveOptions writes it back under the same key. Inverting it on one side only would flip the
    // option at each start.
    global->autoCloseMap = read("autoShowMap", false);
    global->cursorSpeed = read("cursorSpeed", kDefaultCursorSpeed);
    global->showOutlineOnCarvings = read("showOutlineOnCarvings", true);
    global->chosenControllerIcons = read("controllerIcons", kAutomaticControllerIcons);
    global->allowHolidayEvents = read("allowHolidayEvents", false);
    global->mapjoystickButton = read("mapjoystickButton", true);
  }
  RefreshCursorIcons();
  ApplyVolumes();
  // The saved "language" is not consulted: every start is in the default language.
  if (LangaugeManager::main) LangaugeManager::main->SetLanguage(kLanguage);
  RefreshCursorIcons();
  // Set also when the file could not be read and the defaults were used; it says that the options
  // have values, not where they came from.
  IsLoaded = true;
}

void OptionsSaveManager::ApplySettings() {
  if (Singleton::Instance) engine::Application::SetTargetFrameRate(Singleton::Instance->fps);
  // Runs even without a global state, unlike the frame rate.
  Options::SetPixelPerfect();
}

// Without a global state there is nothing to write, so the file on disk is left alone.
void OptionsSaveManager::SaveOptions() {
  if (!Singleton::Instance) {
    engine::Debug::LogError("Error saving options: no global state");
    return;
  }
  const Singleton& global = *Singleton::Instance;
  const engine::SaveSettings memory = Settings(engine::SaveLocation::Cache);
  try {
    // Starts from an empty copy, so keys left from an earlier attempt cannot get into the new
    // file.
    SaveStore::DeleteFile(memory);
    const SoundManager* sound = SoundManager::main;
    // Without a sound manager the default volume is written, so the key is still present.
    SaveStore::Save("sfxVolume", sound ? sound->sfxVolume : kDefaultVolume, memory);
    SaveStore::Save("musicVolume", sound ? sound->musicVolume : kDefaultVolume, memory);
    SaveStore::Save("brightness", global.brightness, memory);
    SaveStore::Save("itemAnimationSpeed", global.itemAnimationSpeed, memory);
    SaveStore::Save("fps", global.fps, memory);
    SaveStore::Save("resolutionX", global.resolutionX, memory);
    SaveStore::Save("emojis", global.showEmojis, memory);
    SaveStore::Save("playerAnimations", global.playerAnimations, memory);
    SaveStore::Save("autoShowMap", global.autoCloseMap, memory);
    SaveStore::Save("language", LangaugeManager::main ? LangaugeManager::main->GetLanguageName() : std::string(kLanguage),
                    memory);
    SaveStore::Save("cursorSpeed", global.cursorSpeed, memory);
    SaveStore::Save("showOutlineOnCarvings", global.showOutlineOnCarvings, memory);
    SaveStore::Save("controllerIcons", global.chosenControllerIcons, memory);
    SaveStore::Save("allowHolidayEvents", global.allowHolidayEvents, memory);
    SaveStore::Save("mapjoystickButton", global.mapjoystickButton, memory);
  } catch (const engine::SaveError& error) {
    engine::Debug::LogError(std::string("Error saving options: ") + error.what());
    // The copy may hold only some of the keys. It is dropped, and the return skips the flush, so a
    // partial set never replaces the file.
    SaveStore::DeleteFile(memory);
    SaveIncrementer::ShowSaveFailed();
    return;
  }
  // The flush keeps the previous file on any failure, and says so itself.
  (void)SaveIncrementer::FlushToDisk(memory, true);
  // The memory copy is dropped whether or not the flush succeeded; the next save builds its own.
  SaveStore::DeleteFile(memory);
}
