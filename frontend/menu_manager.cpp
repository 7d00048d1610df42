// MenuManager: the title screen's start, its login display and hand-over, and every way out.
#include "frontend/menu_manager.h"

#include <array>
#include <functional>
#include <utility>

#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "core/singleton.h"
#include "frontend/costume_selector.h"
#include "platform/animation/animator.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/core/templates.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "mods/mod_selection.h"
#include "presentation/event_manager.h"
#include "presentation/main_menu_physics.h"
#include "presentation/scene_loader.h"
#include "presentation/sound_manager.h"
#include "publisher/login_manager.h"
#include "publisher/sdk_runtime_data.h"
#include "publisher/vx_sdk_manager.h"
#include "run/run_type_manager.h"
#include "saves/achievement_abstractor.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/options_save_manager.h"

namespace {

void Blip() {
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
}

void LoadGame() {
  if (SceneLoader::main) {
    SceneLoader::main->LoadScene("Game", SceneLoader::LoadSceneMode::Single);
  } else {
    engine::Debug::LogError("No scene loader to load the scene Game");
  }
}

/// Quick play: story mode off and the account's quick-play progress read.
void SelectQuickPlay() {
  if (Singleton::Instance) Singleton::Instance->storyMode = false;
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->SetupMetaData(-1);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetAlpha(const engine::Ref<engine::GameObject>& object, float alpha) {
  if (!object) return;
  if (auto* group = object->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

std::string TitleSong() {
  using Event = EventManager::EventType;
  // A missing EventManager counts as no event and gives the plain title song.
  switch (EventManager::instance ? EventManager::instance->eventType : Event::None) {
    case Event::Winter:
      return "knw_game_title_winter";
    case Event::Halloween:
      return "knw_game_title_halloween";
    case Event::Summer:
      return "knw_game_title_summer";
    default:
      return "knw_game_title";
  }
}

// The ids BtnTest sends for "all", passed on exactly as spelled. Keep the array size equal to the
// list: a larger size would add null pointers at the end, and the loop would pass them on.
constexpr std::array<const char*, 34> kAllAchievements{
    "GotPradasLocket", "UnLockedDeepCave",      "UnLockedBramble",     "Multipurpose",          "UnLockedVaduzuR",
    "UnLockedEnchantedSwamp", "FullyArmored",   "UnLockedVuzi",        "UnLockedMagmaCore",     "HaggLer",
    "UnLockedFrozenHeart", "UnLockedZuvizuvu",  "UnLockedVE8",         "WonAQuickRun",          "WonAQuickRunAsDadod",
    "WonAQuickRUNAsVaduzuR", "BeatAHardMode",   "WonAQuickRUnAsVE8",   "WonAQuickRunAsZuvizuvu", "WonAQuickRunAsVuzi",
    "SurvivedTheRaid",     "DefeatedChaos",     "ItemDiscoverer",      "Popular",               "ShivMaster",
    "GLutton",             "ItemExpert",        "StatusHaster",        "Mage",                  "Builder",
    "PoisonStack",         "Archer",            "ItemHero",            "CursedRun"};

}  // namespace

void MenuManager::OnEnable() {
  main = this;
  Show(mask, false);
  if (btnStartGame) btnStartGame->color = {1, 1, 1, 1};
}

void MenuManager::OnDisable() {
  // Clears main only if it is still this object, so a title enabled in the meantime keeps its
  // place.
  if (main == this) main = nullptr;
}

void MenuManager::Start() {
  // Drops any town backup still held in the Singleton when the title opens.
  if (Singleton::Instance) Singleton::Instance->townSaveBackup.reset();
  StartCoroutine(StartTextSequence());
  if (SoundManager* sound = SoundManager::main) {
    sound->StopAllSongs();
    sound->PlaySongSudden(TitleSong(), 0, 0, true);
    sound->ChangeAllVolume();
  }
  if (characterAnimator) characterAnimator->Play("Player_Win");
  if (engine::FindObjectOfType<OptionsSaveManager>()) OptionsSaveManager::ApplySettings();
  if (Singleton* global = Singleton::Instance) {
    Show(optionsButton, global->allowOptions);
    Show(qrCode, global->showQRCode);
  }
  // Back on the title after a run the account is still logged in: its entries are chosen now,
  // as the login's end chose them the first time.
  if (LoginManager::Instance().isChangeToPassport) HideButtonContinueGame();
}

engine::Coroutine MenuManager::StartTextSequence() {
  while (!(LangaugeManager::main && LangaugeManager::main->TranslationFileLoaded())) co_await engine::NextFrame();
  if (startText) {
    startText->SetText(kStartCaption);
    // LangaugeManager::main needs no check here: the loop above ends only once it exists, and
    // nothing waits in between.
    LangaugeManager::main->SetFont(startText->transform());
  }
}

void MenuManager::UpdateStartText() { StartCoroutine(StartTextSequence()); }

// Does nothing until the login has set isChangeToPassport. After that the physics are switched on
// once, guarded by started, while the "continue" trigger is set again on every frame.
void MenuManager::Update() {
  if (!LoginManager::Instance().isChangeToPassport) return;
  if (!started) {
    started = true;
    if (mainMenuPhysics) {
      mainMenuPhysics->SetActive(true);
      if (auto* physics = mainMenuPhysics->GetComponent<MainMenuPhysics>()) physics->started = true;
    }
  }
  if (mainAnimator) mainAnimator->SetTrigger("continue");
}

// Shows or ends the waiting state of a login. Opening hides the login button and shows the
// progress text, whatever isSuccess says. Closing hides the text and brings the button back only
// after a failure; after a success it stays hidden.
void MenuManager::OpenMask(bool isOpen, bool isSuccess) {
  Show(mask, isOpen);
  if (isOpen) {
    Show(btnLogin, false);
    SetAlpha(btnLogin, 0);
    Show(txtGameLoging, true);
    return;
  }
  if (!isSuccess) {
    Show(btnLogin, true);
    SetAlpha(btnLogin, 1);
  }
  Show(txtGameLoging, false);
}

// Starts a login without a press, provided the SDK has finished initialising and the saved
// preference is 1. The mask goes up before isLoginOnclick is set, so the login button is already
// hidden by then.
void MenuManager::ChcekIsAutoLogin() {
  if (!LoginManager::Instance().isVXSDKInitFinished) return;
  if (engine::PlayerPrefs::GetInt(kAutoLoginKey, 0) != 1) return;
  OpenMask(true, false);
  LoginManager::Instance().isLoginOnclick = true;
}

// Chooses the entries from a saved flag: once the story has started, the story, start and continue
// entries show; otherwise only the quick start does. The flag's key begins with
// SDKRuntimeData::id, so that id has to be set before this runs. A missing flag reads as not
// started.
void MenuManager::HideButtonContinueGame() {
  const bool storyStarted = engine::PlayerPrefs::GetInt(SDKRuntimeData::id + kStoryStartedKey, 0) != 0;
  Show(StoryMode, storyStarted);
  Show(startGameButton, storyStarted);
  Show(continueGame, storyStarted);
  Show(startGameQuickly, !storyStarted);
}

// Prepares a new quick run in the Singleton, then ends in one of three ways: the box for too many
// saves, the character selector when no path is given, or the hero carousel found at that path
// below the title.
void MenuManager::StartGameButton(std::string_view carouselPath) {
  if (freezeMenu) return;
  SelectQuickPlay();
  Singleton* global = Singleton::Instance;
  if (global) {
    // A quick start skips the tutorial by default; GoAdventuring turns these two flags round for a
    // run type that asks for it.
    global->doTutorial = false;
    global->completedTutorial = true;
    global->loadSave = false;
    global->saveNumber = global->GetLowestSave();
  }
  // Every quick-run number is taken: the box that frees the oldest, whose yes comes back here.
  if (global && global->saveNumber < 0 && tooManySavesPrefab) {
    OpenWindow(tooManySavesPrefab, Canvas());
    return;
  }
  if (carouselPath.empty()) {
    OpenWindow(characterSelectorPrefab, Canvas());
    return;
  }
  engine::Transform* found = transform().Find(carouselPath);
  auto* carousel = found ? found->gameObject().GetComponent<CostumeSelector>() : nullptr;
  if (!carousel) {
    engine::Debug::LogError("The title has no hero carousel at " + std::string(carouselPath));
    return;
  }
  carousel->Show(true);
  carousel->Setup();
}

void MenuManager::OpenSaveMenuManager() {
  if (freezeMenu) return;
  // Quick play is selected before the window is made, so the save menu opens with that progress in
  // place.
  SelectQuickPlay();
  Blip();
  OpenWindow(saveMenuPrefab, Canvas());
}

// Starts the run from what is already in the Singleton: the save number and loadSave are left as
// StartGameButton set them, and only the mode, the mission and, for some run types, the tutorial
// flags change.
void MenuManager::GoAdventuring() {
  if (Singleton* global = Singleton::Instance) {
    global->storyMode = false;
    global->mission = nullptr;
    if (RunTypeManager::CheckForRunPropertyInRunType(RunType::RunProperty::Type::doTutorial, global->runType.get())) {
      global->doTutorial = true;
      global->completedTutorial = false;
    }
  }
  // Makes StartGameButton and OpenSaveMenuManager ignore further presses while the scene loads.
  freezeMenu = true;
  LoadGame();
}

// Continues a saved run. It sets loadSave but not saveNumber, so the save must have been chosen
// beforehand. Mission and run type are cleared so that nothing picked earlier for a new run
// carries over.
void MenuManager::LoadGameAndContinueSave() {
  freezeMenu = true;
  Blip();
  if (Singleton* global = Singleton::Instance) {
    global->mission = nullptr;
    global->storyMode = false;
    global->runType = nullptr;
    global->doTutorial = false;
    global->completedTutorial = true;
    global->loadSave = true;
    global->StartGameScene();
  }
  LoadGame();
}

// Prefers the canvas the title itself sits in and falls back to the one tagged "UI Canvas". The
// result is null when neither exists, which CreatePopUp checks for.
engine::Transform* MenuManager::Canvas() const {
  const auto* canvas = GetComponentInParent<engine::Canvas>();
  if (canvas) return &canvas->transform();
  engine::GameObject* tagged = engine::GameObject::FindWithTag("UI Canvas");
  return tagged ? &tagged->transform() : nullptr;
}

// Creates a window under the parent, with its local position and scale reset so that the
// template's own placement does not show. Without a template it logs an error and returns null.
engine::GameObject* MenuManager::OpenWindow(const engine::Ref<engine::GameObject>& prefab, engine::Transform* parent) {
  if (!prefab) {
    engine::Debug::LogError("The title has no template for this window");
    return nullptr;
  }
  engine::GameObject* window = engine::Instantiate(*prefab, parent);
  window->transform().SetLocalPosition({0, 0, 0});
  window->transform().SetLocalScale({1, 1, 1});
  return window;
}

void MenuManager::OpenOptions() {
  Blip();
  OpenWindow(optionsPrefab, Canvas());
}

void MenuManager::OpenMods() {
  Blip();
  // The mod screen builds itself from its own template, under the UI canvas.
  if (modsPrefab) {
    OpenWindow(modsPrefab, Canvas());
  } else {
    ModSelection::Open();
  }
}

void MenuManager::OpenCredits() {
  Blip();
  // The reverse of Canvas(): the tagged canvas comes first here, and the title's own is only the
  // fallback.
  engine::GameObject* tagged = engine::GameObject::FindWithTag("UI Canvas");
  OpenWindow(creditsPrefab, tagged ? &tagged->transform() : Canvas());
}

void MenuManager::QuitGame() { engine::Application::Quit(); }

// The point is in the canvas's local space and speed sets the animator's playback rate. With
// popUpPrefab the title builds the pop-up itself; without it the request goes to the scene's
// PopUpManager.
void MenuManager::CreatePopUp(std::string_view text, float localPoint_x, float localPoint_y, float speed) {
  engine::Transform* canvas = Canvas();
  if (!popUpPrefab) {
    // Without its own template the title's pop-up is the scene's, at the same point.
    if (!PopUpManager::main) return;
    // PopUpManager is given a world position, so the local point is converted first; without a
    // canvas it is passed on unchanged.
    const engine::Vector3 world = canvas ? canvas->TransformPoint({localPoint_x, localPoint_y, 0})
                                         : engine::Vector3{localPoint_x, localPoint_y, 0};
    engine::GameObject* popUp = PopUpManager::main->CreatePopUp(text, {world.x, world.y});
    if (auto* animator = popUp ? popUp->GetComponentInChildren<engine::Animator>() : nullptr) animator->speed = speed;
    return;
  }
  if (!canvas) return;
  engine::GameObject* popUp = engine::Instantiate(*popUpPrefab, engine::Vector3::zero(), 0, canvas);
  if (auto* label = popUp->GetComponentInChildren<engine::TextLabel>(true)) label->SetText(std::string(text));
  if (auto* rect = popUp->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({localPoint_x, localPoint_y});
  if (auto* animator = popUp->GetComponentInChildren<engine::Animator>(true)) animator->speed = speed;
  // The last sibling is drawn over the others, which keeps the pop-up on top of open windows in
  // the same canvas.
  popUp->transform().SetAsLastSibling();
  if (LangaugeManager::main) LangaugeManager::main->SetFont(popUp->transform());
}

void MenuManager::LoadDataSwitch() {
  if (auto* options = engine::FindObjectOfType<OptionsSaveManager>()) {
    // Loading comes first so that ApplySettings works with the values just read.
    options->DoLoad();
    OptionsSaveManager::ApplySettings();
  }
}

namespace {
// False without a Singleton, which keeps the three test commands below inactive.
bool DevelopmentMode() { return Singleton::Instance && Singleton::Instance->developmentMode; }
}  // namespace

void MenuManager::TestScene() {
  if (DevelopmentMode()) engine::SceneManager::LoadScene("Game");
}

void MenuManager::TestScene2() {
  if (DevelopmentMode()) engine::SceneManager::LoadScene("Overworld");
}

// Works only in development mode and with something typed. "all" sends every id in
// kAllAchievements; any other text is taken as a single id. The SDK test after it runs even when
// there is no AchievementAbstractor.
void MenuManager::BtnTest() {
  if (!DevelopmentMode() || !inputField) return;
  const std::string& typed = inputField->text();
  if (typed.empty()) return;
  if (AchievementAbstractor* achievements = AchievementAbstractor::instance) {
    if (typed == "all") {
      for (const char* id : kAllAchievements) achievements->ConsiderAchievement(id);
    } else {
      achievements->ConsiderAchievement(typed);
    }
  }
  if (VXSDKManager::instance) VXSDKManager::instance->TestNow(std::nullopt);
}

// Maps command names to the title's methods. The table is built on the first call and shared
// afterwards, so the title it acts on is passed in with each call instead of being stored.
const CommandButton<MenuManager>::Commands& MenuManager::Commands() {
  using Call = void (MenuManager::*)();
  static const CommandButton<MenuManager>::Commands commands = [] {
    // The quick start's argument names the title's hero carousel, when it goes through that.
    CommandButton<MenuManager>::Commands made{
        {"StartGameButton", [](MenuManager& title, const std::string& carousel) { title.StartGameButton(carousel); }}};
    for (const auto& [name, call] : std::initializer_list<std::pair<std::string_view, Call>>{
             {"OpenSaveMenuManager", &MenuManager::OpenSaveMenuManager},
             {"OpenOptions", &MenuManager::OpenOptions},
             {"OpenMods", &MenuManager::OpenMods},
             {"OpenCredits", &MenuManager::OpenCredits},
             {"QuitGame", &MenuManager::QuitGame},
             {"ChcekIsAutoLogin", &MenuManager::ChcekIsAutoLogin},
             {"UpdateStartText", &MenuManager::UpdateStartText},
             {"TestScene", &MenuManager::TestScene},
             {"TestScene2", &MenuManager::TestScene2},
             {"BtnTest", &MenuManager::BtnTest}}) {
      // These methods take no argument, so the button's string is dropped. The method pointer is
      // captured by copy because the lambda outlives the list being looped over.
      made.emplace_back(name, [call = call](MenuManager& title, const std::string&) { (title.*call)(); });
    }
    return made;
  }();
  return commands;
}
