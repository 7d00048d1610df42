/*
 * Keeps one object alive across scene loads and holds the state that other code reads through
 * Instance. Awake either claims that role or destroys the newcomer, and the winner listens for
 * scene loads until OnDestroy. OnSceneLoaded turns a stored errorMessage into a box, so a text set
 * in one scene appears in the next. The hero is held twice, as character and as characterNumber,
 * and SetCharacter and SetCharacterFromNumber carry one over to the other. The error box and the
 * network panel go under the scene's UI canvas and are skipped when there is none.
 */
#include "core/singleton.h"

#include <array>

#include "core/workshop_wizard.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/device/native_bridge.h"
#include "platform/savestore/save_store.h"
#include "platform/ui/text_label.h"
#include "platform/text/text.h"
#include "publisher/sdk_runtime_data.h"
#include "run/missions.h"
#include "saves/net_abnormal_panel.h"

namespace {

using CharacterName = Character::CharacterName;

// The hero order of `characterNumber`; run saves store the hero by this number.
constexpr std::array<CharacterName, 5> kHeroOrder = {CharacterName::Dadod, CharacterName::Zodo, CharacterName::VE8,
                                                     CharacterName::Vaduzur, CharacterName::Zuvizuvu};
// Exclusive: GetLowestSave tries the numbers 0 to 9998.
constexpr int kSaveNumberLimit = 9999;

/// The object tagged "UI Canvas", under which run-time windows are placed; none (and a log
/// line) when the scene has none.
engine::Transform* UICanvas(std::string_view what) {
  if (engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas")) return &canvas->transform();
  engine::Debug::LogWarning(std::string("No \"UI Canvas\" in the scene to show the ") + std::string(what) + " on");
  return nullptr;
}

// Looks by bare name first, then by full path in the persistent data folder; a hit in either place
// counts. Only SaveError is caught here.
bool SaveFileExists(const std::string& fileName) {
  try {
    return engine::SaveStore::FileExists(engine::SaveSettings(fileName)) ||
           engine::SaveStore::FileExists(engine::SaveSettings(engine::Application::persistentDataPath() / fileName));
  } catch (const engine::SaveError& error) {
    engine::Debug::LogError(std::string("Could not look for save ") + fileName + ": " + error.what());
    return true;  // a number that cannot be checked is not handed out
  }
}

int HeroNumber(CharacterName name) {
  for (size_t n = 0; n < kHeroOrder.size(); ++n) {
    if (kHeroOrder[n] == name) return int(n);
  }
  return -1;  // Any has no number
}

}  // namespace

void Singleton::Awake() {
  sceneLoadedListener_ = 0;  // a copy does not own its original's listener
  // A second object leaves before it registers a listener or touches the shared state. Its
  // OnDestroy then has nothing to remove, and Instance still points to the first.
  if (Instance && Instance != this) {
    engine::Destroy(&gameObject());
    return;
  }
  Instance = this;
  townSaveBackup.reset();
  // The number decides: whatever hero character held before is replaced by the one characterNumber
  // stands for.
  SetCharacterFromNumber();
  engine::DontDestroyOnLoad(&gameObject());
  // The match ignores case, so "-DEBUG" works too. The flag is only switched on here; without the
  // argument, developmentMode keeps the value it had.
  for (const std::string& argument : engine::Application::commandLineArgs()) {
    if (engine::Text::ToLower(argument) != "-debug") continue;
    developmentMode = true;
    engine::Debug::Log("Beep boop. I am in debug mode");
  }
  // The callback captures this, so it must be removed before the object goes; OnDestroy does that
  // with the number kept here.
  sceneLoadedListener_ =
      engine::SceneManager::AddSceneLoadedListener([this](const engine::Scene& scene) { OnSceneLoaded(scene); });
}

void Singleton::OnDestroy() {
  if (sceneLoadedListener_) engine::SceneManager::RemoveSceneLoadedListener(sceneLoadedListener_);
  if (Instance == this) Instance = nullptr;
}

void Singleton::OnSceneLoaded(const engine::Scene& scene) {
  if (scene.name == "MainMenu") {
    engine::Debug::Log("Purging stale overworld save cache");
    townSaveBackup.reset();
  }
  // The text is cleared after one attempt, so later scene loads do not show it again.
  if (!errorMessage.empty()) {
    ShowErrorMessage(errorMessage);
    errorMessage.clear();
  }
}

void Singleton::SetCharacter(CharacterName name) {
  character = name;
  SetNumberFromCharacter(name);
}

void Singleton::SetNumberFromCharacter(CharacterName name) {
  // A name outside kHeroOrder leaves the old number standing: after SetCharacter(Any) with number
  // 2, character is Any and characterNumber is still 2.
  if (int number = HeroNumber(name); number >= 0) characterNumber = number;
}

// Number 3 gives Vaduzur. A number outside 0 to 4 is itself reset to 0, giving Dadod, so the two
// fields agree afterwards.
void Singleton::SetCharacterFromNumber() {
  if (characterNumber < 0 || characterNumber >= int(kHeroOrder.size())) characterNumber = 0;
  character = kHeroOrder[size_t(characterNumber)];
}

bool Singleton::IsStoryModeLevels() const { return mission && storyMode && !mission->dungeonLevels.empty(); }

// With the id "7", number 12 gives "knwRun7_12.sav". GetLowestSave looks for files by this name,
// so changing the pattern would make existing runs look like free numbers.
std::string Singleton::QuickRunSaveFileName(int number) {
  return "knwRun" + SDKRuntimeData::id + "_" + std::to_string(number) + ".sav";
}

// With files for 0, 1 and 3 the result is 2: gaps are filled first. A number whose lookup failed
// counts as taken.
int Singleton::GetLowestSave() const {
  for (int n = 0; n < kSaveNumberLimit; ++n) {
    // A number is free only when neither the store's default location nor the data folder
    // holds its file: handing out a taken number would overwrite that run.
    if (!SaveFileExists(QuickRunSaveFileName(n))) return n;
  }
  return -1;
}

void Singleton::ShowErrorMessage(std::string_view message) {
  if (message.empty()) {
    engine::Debug::LogError("Error message cannot be an empty string");
    return;
  }
  if (!messageBox) {
    engine::Debug::LogError("No message box to show the error: " + std::string(message));
    return;
  }
  engine::Transform* canvas = UICanvas("error box");
  if (!canvas) return;
  engine::GameObject* box = engine::Instantiate(*messageBox, canvas);
  if (auto* wizard = box->GetComponentInChildren<WorkshopWizard>(true)) {
    // Switched off before SetMessage, so that the message is set with wizard mode already off.
    wizard->wizardMode = false;
    wizard->SetMessage(message, WorkshopWizard::Action::Dismiss);
  }
  for (engine::TextLabel* label : box->GetComponentsInChildren<engine::TextLabel>(true)) {
    if (label->gameObject().name == "Title") label->SetText("ERROR");
  }
}

void Singleton::CreateNetAbnomalPanel(std::function<void()> retryAc, engine::Ref<engine::GameObject> destroyObj) {
  engine::Debug::Log("创建网络异常面板");
  if (!netAbnormalPanel) return;
  engine::Transform* canvas = UICanvas("network-error panel");
  if (!canvas) return;
  engine::GameObject* panel = engine::Instantiate(*netAbnormalPanel, canvas);
  if (auto* abnormal = panel->GetComponentInChildren<NetAbnormalPanel>(true)) {
    // The retry action is handed over to the panel. The other callback keeps its own copy of
    // destroyObj and tests it when it runs, not when the panel opens, so an unset reference is
    // simply skipped.
    abnormal->ShowPanel(std::move(retryAc), [destroyObj] {
      if (destroyObj) engine::Destroy(destroyObj.get());
    });
  }
}

std::string Singleton::GetPublicPicturesPath() const { return engine::NativeBridge::PublicPicturesPath().string(); }

void Singleton::RefreshMediaStore(const std::string& filePath) { engine::NativeBridge::RefreshMediaStore(filePath); }

void Singleton::ChangedActiveScene(const engine::Scene& /*current*/, const engine::Scene& /*next*/) {
  engine::Debug::Log("Changing to Scene1");
}

void Singleton::ChangeScene() { engine::Debug::Log("Changing to Scene2"); }
