// Options: the links, the pop-ups, the account switch and the three deletions.
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "frontend/confirmation_manager.h"
#include "frontend/legal_pages.h"
#include "frontend/menu_manager.h"
#include "frontend/options.h"
#include "frontend/tutorial_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/savestore/save_store.h"
#include "platform/system/clipboard.h"
#include "platform/system/open_url.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "presentation/scene_loader.h"
#include "presentation/sound_manager.h"
#include "publisher/login_manager.h"
#include "publisher/sdk_runtime_data.h"
#include "publisher/vx_sdk.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_manager.h"

namespace {

// Opens links, shows pop-ups, switches the account and deletes saves for the options window.
// Buttons reach these methods by name through the table in Commands, which also leads to closing
// the window and to quitting. A destructive click does nothing at once: it stores its kind in
// typeOfDelete and opens a confirmation, and the confirmed callback does the work.
// ConfirmDeleteAllSaves reads typeOfDelete back, so the field must be set before the confirmation
// opens. Files deleted by name go through DeleteQuietly, so a save error on one is logged and the
// next still gets its turn.
std::string TextOf(const char* key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key; }

// The menu click sound; silent when no sound manager exists.
void Blip() {
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
}

/// The number n of a file named exactly `prefix` + n + `suffix`, n any integer.
std::optional<int> NumberIn(std::string_view name, std::string_view prefix, std::string_view suffix) {
  // The length test turns away a name with nothing between prefix and suffix, and keeps the
  // subtraction below from wrapping when the two would overlap.
  if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() <= prefix.size() + suffix.size()) return std::nullopt;
  // With prefix "knwRun7_" (8 characters) and suffix ".sav" (4), "knwRun7_12.sav" has 14
  // characters, so the two from position 8 remain: "12".
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The number must fill the whole middle part. For the id "a", "knwRuna_1_3.sav" leaves "1_3";
  // parsing stops at the underscore, so the file is taken as another account's. A number too large
  // for int is refused as well.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

/// The title key of a deletion's confirmation; none for an unknown kind.
const char* DeletionTitle(const std::string& type) {
  // These strings are the contract with the buttons: the same three are compared again in
  // ConfirmDeleteAllSaves, so a new kind has to be added in both places.
  if (type == "all") return "opt13";
  if (type == "tut") return "opt13c";
  if (type == "games") return "opt13b";
  return nullptr;
}

// Deletes the file if it exists. A SaveError is logged and not passed on, so a caller working
// through a list goes on with the next file.
void DeleteQuietly(const std::filesystem::path& file) {
  try {
    if (engine::SaveStore::FileExists(engine::SaveSettings(file))) engine::SaveStore::DeleteFile(engine::SaveSettings(file));
  } catch (const engine::SaveError& error) {
    engine::Debug::LogError("Could not delete " + file.string() + ": " + error.what());
  }
}

/// Every quick-run save of this account with its screenshot: files named exactly "knwRun" + id +
/// "_" + n + ".sav" and "runScreenshot" + id + "_" + n + ".png". The saves of an account whose id
/// merely begins with this one's ("a" and "a_1") are not this account's.
void DeleteAccountRunSaves() {
  const std::filesystem::path& folder = engine::Application::persistentDataPath();
  // The id is part of both file prefixes below, so only names built with the current account's id
  // match.
  const std::string id = SDKRuntimeData::id;
  // The run saves of numbers whose file was kept without the account's id go the same way.
  for (int n = -100; n < 200; ++n) {
    // Probes the names from " knwRun-100.sav" to " knwRun199.sav", leading space included; numbers
    // outside that range are not looked for.
    if (engine::SaveStore::FileExists(engine::SaveSettings(folder / (" knwRun" + std::to_string(n) + ".sav")))) {
      SaveManager::DeleteSave(n);
    }
  }
  // With an error code passed in, a folder that cannot be opened gives an empty loop instead of an
  // exception, and the error is logged after it.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // The test is whether a number was found, not its value, so run 0 and negative runs match too.
    if (NumberIn(name, "knwRun" + id + "_", ".sav") || NumberIn(name, "runScreenshot" + id + "_", ".png")) {
      DeleteQuietly(entry.path());
    }
  }
  if (error) engine::Debug::LogError("Cannot list the saves in " + folder.string() + ": " + error.message());
}

}  // namespace

// Maps the command names carried by the buttons to methods. The names are plain strings that the
// compiler does not check against the buttons, so renaming a key here cuts off the button that
// uses it. Entries that ignore the window lead to static methods.
const CommandButton<Options>::Commands& Options::Commands() {
  using Window = Options;
  // Built on the first call and kept, so the returned reference stays valid until the program
  // ends.
  static const CommandButton<Options>::Commands commands{
      {"EndEvent", [](Window& window, const std::string&) { window.EndEvent(); }},
      {"EndVolumeChange", [](Window& window, const std::string&) { window.EndVolumeChange(); }},
      {"ChangeScreenResolution", [](Window& window, const std::string&) { window.ChangeScreenResolution(); }},
      {"OnClickSelectLanguage", [](Window& window, const std::string&) { window.OnClickSelectLanguage(); }},
      {"OpenLink", [](Window&, const std::string& link) { OpenLink(link); }},
      {"CopyLink", [](Window& window, const std::string& link) { window.CopyLink(link); }},
      {"OnBtnPrivacyClick", [](Window& window, const std::string&) { window.OnBtnPrivacyClick(); }},
      {"OnBtnUserClick", [](Window& window, const std::string&) { window.OnBtnUserClick(); }},
      {"OnBtnRecord", [](Window& window, const std::string&) { window.OnBtnRecord(); }},
      {"OnBtnPrivacyList", [](Window& window, const std::string&) { window.OnBtnPrivacyList(); }},
      {"DeleteAllSaveButton", [](Window& window, const std::string& type) { window.DeleteAllSaveButton(type); }},
      {"OnSwitchAccountAndLogOutClick", [](Window& window, const std::string& type) { window.OnSwitchAccountAndLogOutClick(type); }},
      {"QuitGame", [](Window&, const std::string&) { QuitGame(); }},
      {"ReturnToRodaruz", [](Window&, const std::string&) { ReturnToRodaruz(); }},
  };
  return commands;
}

void Options::OpenLink(const std::string& link) { engine::Application::OpenURL(link); }

// Goes from screen to world through the canvas, then into the canvas's local space. Without a
// parent canvas the point comes back unchanged.
engine::Vector2 Options::CanvasPoint(engine::Vector2 screen) const {
  const auto* canvas = GetComponentInParent<engine::Canvas>();
  if (!canvas) return screen;
  const engine::Vector2 world = canvas->ScreenToWorld(screen);
  // The canvas's own z puts the point on its plane before the conversion.
  const engine::Vector3 local = canvas->transform().InverseTransformPoint({world.x, world.y, canvas->transform().position().z});
  return {local.x, local.y};
}

void Options::CopyLink(const std::string& link) {
  engine::Clipboard::SetText(link);
  const std::string message = TextOf("optQQ");
  // Only the first "/x" is replaced. In "Copied /x!" it stands at 7, so the result is "Copied ",
  // the link, then the text from 9, "!". A message without the mark is shown as it is.
  const size_t marker = message.find("/x");
  const engine::Vector2 at = engine::Input::mousePosition();
  // The link stands where the message marks it.
  PopUp(marker == std::string::npos ? message : message.substr(0, marker) + link + message.substr(marker + 2), at.x, at.y, 0.3f);
}

// The title's manager is preferred, then the run's; with neither, nothing is shown.
void Options::PopUp(const std::string& text, float x, float y, float time) {
  const engine::Vector2 local = CanvasPoint({x, y});
  if (MenuManager::main) {
    MenuManager::main->CreatePopUp(text, local, time);
  } else if (GameManager::main) {
    GameManager::main->CreatePopUp(text, local, time);
  }
}

void Options::OnBtnPrivacyClick() { OpenLink(LegalPages::Get().privacyPolicy); }
void Options::OnBtnUserClick() { OpenLink(LegalPages::Get().userAgreement); }
void Options::OnBtnRecord() { OpenLink(LegalPages::Get().record); }
void Options::OnBtnPrivacyList() {
  Blip();
  OpenLink(LegalPages::Get().personalInformationList);
}

void Options::DeleteAllSaveButton(const std::string& type) {
  Blip();
  typeOfDelete = type;
  const char* title = DeletionTitle(type);
  // The callback runs later, so it holds a Ref and tests it instead of relying on the raw this
  // pointer.
  engine::Ref<Options> self(this);
  // An unknown kind gets an empty title, and confirming it matches no branch of
  // ConfirmDeleteAllSaves, so nothing is deleted.
  ConfirmationManager::CreateConfirmation(title ? TextOf(title) : "", TextOf("opt14"), [self] {
    if (self) self->ConfirmDeleteAllSaves();
  });
}

void Options::ConfirmDeleteAllSaves() {
  Blip();
  const std::filesystem::path& folder = engine::Application::persistentDataPath();
  const std::string id = SDKRuntimeData::id;
  if (typeOfDelete == "all") {
    DeleteAccountRunSaves();
    // Names that are not on disk are skipped by DeleteQuietly, so the list may hold both
    // spellings, with and without the leading space.
    for (const std::string& name : {std::string("knw.sav"), "knwMeta" + id + ".sav", std::string("knwSettings.sav"),
                                    std::string(" knw.sav"), " knwMeta" + id + ".sav", std::string(" knwSettings.sav")}) {
      DeleteQuietly(folder / name);
    }
    engine::Debug::Log("All save data deleted!");
  } else if (typeOfDelete == "tut") {
    // The lists only: nothing on disk changes until the next save.
    auto none = std::make_shared<std::vector<std::string>>();
    // Both managers receive the same empty list; replacing it in only one would leave the other
    // with the old tutorials.
    if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->completedTutorials = none;
    if (TutorialManager::main) TutorialManager::main->completedTutorials = none;
    engine::Debug::Log("All tutorials reset!");
  } else if (typeOfDelete == "games") {
    DeleteAccountRunSaves();
    engine::Debug::Log("All run saves deleted!");
  }
}

void Options::OnSwitchAccountAndLogOutClick(const std::string& type) {
  Blip();
  typeOfDelete = type;
  // Only "SwitchAccount" opens a confirmation; any other type ends here.
  if (type != "SwitchAccount") return;
  engine::Ref<Options> self(this);
  ConfirmationManager::CreateConfirmation(TextOf("opt13d"), TextOf("opt13f"), [self] {
    if (self) self->OnSwitchAccount();
  });
}

void Options::OnSwitchAccount() {
  Blip();
  // The next title waits for the login button, and the SDK forgets the account.
  LoginManager::Instance().SwitchAccount();
  VXSDK::invoke("logout");
  // The window is told to close before the title scene is loaded.
  EndEvent();
  if (SceneLoader::main) SceneLoader::main->LoadScene("MainMenu");
}
