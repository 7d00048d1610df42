// UILoginPanel: the login request, the agreement, the long wait and the panel's pages.
#include "publisher/ui_login_panel.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/legal_pages.h"
#include "frontend/menu_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/system/open_url.h"
#include "platform/ui/toggle.h"
#include "presentation/scene_loader.h"
#include "presentation/sound_manager.h"
#include "publisher/gf_log.h"
#include "publisher/login_manager.h"
#include "publisher/publisher_channels.h"
#include "publisher/vx_sdk_manager.h"

namespace {

/// Seconds a new start of the SDK may take before the network-error panel comes back.
constexpr float kSdkRetryTimeLimit = 5;

void Blip() {
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
}

// An empty address is not passed to the platform; it ends in the same warning as a page that
// failed to open.
void Open(const std::string& address) {
  if (address.empty() || !engine::Application::OpenURL(address)) engine::Debug::LogWarning("The page \"" + address + "\" did not open");
}

void ShowCircle(bool shown) {
  if (MenuManager::main && MenuManager::main->circlePanel) MenuManager::main->circlePanel->SetActive(shown);
}

// Asks for activity in the hierarchy, so a caption under a hidden parent counts as not shown.
bool CaptionShown() {
  return MenuManager::main && MenuManager::main->txtGameLoging && MenuManager::main->txtGameLoging->activeInHierarchy();
}

/// The SDK manager the panel's pages go through; its absence is logged.
VXSDKManager* Sdk() {
  if (!VXSDKManager::instance) engine::Debug::LogError("No SDK manager to open the page with");
  return VXSDKManager::instance;
}

/// A new login request, as the login button makes it.
void RequestLogin() {
  // Only raises the flag and the mask; the login itself is carried out by whoever reads the flag.
  // The flag is set even when there is no menu.
  LoginManager::Instance().isLoginOnclick = true;
  if (MenuManager::main) MenuManager::main->OpenMask(true, false);
}

}  // namespace

// The stored agreement is put on the toggle before the listener is added, and the listener holds a
// checked reference, since the toggle may call it after the panel is gone.
void UILoginPanel::Start() {
  TogSureIsOn();
  if (TogSure) {
    engine::Ref<UILoginPanel> self(this);
    TogSure->onValueChanged.AddListener([self](bool) {
      if (self) self->OnTogSureClick();
    });
  }
  RefreshBillboardEntry();
  CheckButtonClose();
}

// Runs two independent clocks: one asks for the notice marker again, the other measures how long
// the login caption has been showing.
void UILoginPanel::Update() {
  timer += engine::Time::deltaTime();
  if (timer > refreshTime) {
    RefreshBillboardEntry();
    timer = 0;
  }
  // Each login waits afresh from the moment its caption shows.
  const bool shown = CaptionShown();
  // Only the change from hidden to shown resets the wait. If the caption goes away after 400
  // seconds and comes back, counting starts from 0, not from 400.
  if (shown && !captionShown_) netAbnomalTimer = 0;
  captionShown_ = shown;
  if (!shown) return;
  netAbnomalTimer += engine::Time::deltaTime();
  if (netAbnomalTimer < loginWaitLimit) return;
  // Marks the waiting login as given up before the mask changes and the error panel appears; the
  // flag stays set until the player retries there.
  LoginManager::Instance().isLoginAbnomal = true;
  if (MenuManager::main) MenuManager::main->OpenMask(false, false);
  ShowLoginNetAbnormalPanel();
  // Without this the limit would still be passed on the next frame and another panel would be
  // requested while the caption shows.
  netAbnomalTimer = 0;
}

void UILoginPanel::TogSureIsOn() {
  // An agreement never stored reads as 0, so the toggle starts off. Setting it without notice
  // keeps OnTogSureClick from writing the same value back.
  if (TogSure) TogSure->SetIsOnWithoutNotify(engine::PlayerPrefs::GetInt(kAgreementKey, 0) != 0);
}

void UILoginPanel::RefreshBillboardEntry() {
  // A title without the shell (no SDK manager) has no notices to ask about.
  if (!VXSDKManager::instance) return;
  VXSDKManager::instance->LoadBillBoardStatus(
      [marker = imgBillBoard](bool unread) {
        if (marker) marker->SetActive(unread);
      },
      [](const std::string&) { GFLog::Error("拉取公告状态失败！"); });
}

// Only ever hides the two buttons, never shows them again. They stay as they are while the channel
// id is empty, or when this package is the community platform's.
void UILoginPanel::CheckButtonClose() {
  const LoginManager& login = LoginManager::Instance();
  if (login.platInfo.vxpid.value_or("").empty()) return;
  const std::string community = SceneLoader::main ? SceneLoader::main->gamePlatformPackage : std::string();
  if (login.thisPackageName == community) return;
  if (btnQQ) btnQQ->SetActive(false);
  if (btnCommunity) btnCommunity->SetActive(false);
}

// Checks in order: the agreement, then the SDK. Without the agreement only a pop-up appears, and a
// missing toggle counts as not agreed. The close buttons are checked again here because the
// channel id may have arrived since Start.
void UILoginPanel::OnBtnLoginClick() {
  Blip();
  CheckButtonClose();
  if (!TogSure || !TogSure->isOn()) {
    if (MenuManager::main) {
      // Without a language manager the key itself is shown as the text.
      const std::string text = LangaugeManager::main ? LangaugeManager::main->GetTextByKey("menu12") : "menu12";
      MenuManager::main->CreatePopUp(text, 0, 0, 1);
    }
    return;
  }
  if (LoginManager::Instance().isVXSDKInitFinished) {
    RequestLogin();
  } else {
    ShowNetAbnormalPanel();
  }
}

// Saved at once, so the choice does not depend on a later save or an orderly exit.
void UILoginPanel::OnTogSureClick() {
  engine::PlayerPrefs::SetInt(kAgreementKey, TogSure && TogSure->isOn() ? 1 : 0);
  engine::PlayerPrefs::Save();
}

// The channel id picks the target: the community channel goes through the SDK, the game box and
// the store open a web page. With another id, or none, only the sound plays.
void UILoginPanel::OnBtnOrderClick() {
  Blip();
  const std::string channel = LoginManager::Instance().platInfo.vxpid.value_or("");
  if (channel == publisher_channels::kCommunity) {
    if (VXSDKManager* sdk = Sdk()) sdk->OpenOrder();
  } else if (channel == publisher_channels::kGameBox) {
    Open(LegalPages::Get().gameBoxPage);
  } else if (channel == publisher_channels::kStore) {
    Open(LegalPages::Get().storePage);
  }
}

void UILoginPanel::OnBtnCommunityClick() {
  Blip();
  if (VXSDKManager* sdk = Sdk()) sdk->OpenCommunity();
}

void UILoginPanel::OnBtnH5Click() {
  Blip();
  if (VXSDKManager* sdk = Sdk()) sdk->OpenH5();
}

void UILoginPanel::OnBtnQQClick() {
  Blip();
  if (VXSDKManager* sdk = Sdk()) sdk->OpenQQ();
}

void UILoginPanel::OnBtnSupportClick() {
  Blip();
  if (VXSDKManager* sdk = Sdk()) sdk->OpenCustomerService(LoginManager::Instance().PlayerUid);
}

// The marker is asked for again from the SDK's callback and not right after the call, since the
// board may open later; by then the panel may be gone, hence the check.
void UILoginPanel::OnBtnBillBoardClick() {
  Blip();
  VXSDKManager* sdk = Sdk();
  if (!sdk) return;
  sdk->OpenBillBoard(
      [panel = engine::Ref<UILoginPanel>(this)] {
        if (panel) panel->RefreshBillboardEntry();
      },
      [](const std::string& message) { GFLog::Error("The notice board did not open: " + message); });
}

// The legal pages need neither the SDK nor an agreement, so they can be read before the toggle is
// set.
void UILoginPanel::OnBtnPrivacyClick() { Open(LegalPages::Get().privacyPolicy); }

void UILoginPanel::OnBtnUserClick() { Open(LegalPages::Get().userAgreement); }

void UILoginPanel::OnBtnRecord() { Open(LegalPages::Get().record); }

// Forms a loop with its own retry: the panel shows, the retry starts the SDK with a limit of 5
// seconds, and a time-out calls this method again, until the SDK is ready or the panel is gone.
void UILoginPanel::ShowNetAbnormalPanel() {
  ShowCircle(false);
  if (!Singleton::Instance) return;
  Singleton::Instance->CreateNetAbnomalPanel(
      [panel = engine::Ref<UILoginPanel>(this)] {
        ShowCircle(true);
        // The SDK may have become ready while the error panel stood open; it is not started a
        // second time then.
        if (LoginManager::Instance().isVXSDKInitFinished) return;
        if (!VXSDKManager::instance) {
          engine::Debug::LogError("No SDK manager to start the SDK again");
          return;
        }
        // Started again for a login: once it is ready it logs in at once; its time-out shows this panel again.
        VXSDKManager::instance->VXSDKInit(
            true,
            [panel] {
              if (panel) panel->ShowNetAbnormalPanel();
            },
            kSdkRetryTimeLimit);
      },
      nullptr);
}

// The failure is recorded first, so it counts even when no error panel can be made. The retry
// captures nothing and therefore works without this login panel.
void UILoginPanel::ShowLoginNetAbnormalPanel() {
  LoginManager::Instance().isThisLoginFail = true;
  if (!Singleton::Instance) return;
  Singleton::Instance->CreateNetAbnomalPanel(
      [] {
        // A new login: its own result counts again.
        LoginManager::Instance().isLoginAbnomal = false;
        RequestLogin();
      },
      nullptr);
}

// Built once, on the first call, and shared by all panels; each entry calls its method on the
// panel it is handed and ignores the text argument. The agreement toggle is not listed, as Start
// connects it directly.
const CommandButton<UILoginPanel>::Commands& UILoginPanel::Commands() {
  using Call = void (UILoginPanel::*)();
  static const CommandButton<UILoginPanel>::Commands commands = [] {
    CommandButton<UILoginPanel>::Commands made;
    for (const auto& [name, call] : std::initializer_list<std::pair<std::string_view, Call>>{
             {"OnBtnLoginClick", &UILoginPanel::OnBtnLoginClick},
             {"OnBtnOrderClick", &UILoginPanel::OnBtnOrderClick},
             {"OnBtnCommunityClick", &UILoginPanel::OnBtnCommunityClick},
             {"OnBtnH5Click", &UILoginPanel::OnBtnH5Click},
             {"OnBtnQQClick", &UILoginPanel::OnBtnQQClick},
             {"OnBtnSupportClick", &UILoginPanel::OnBtnSupportClick},
             {"OnBtnBillBoardClick", &UILoginPanel::OnBtnBillBoardClick},
             {"OnBtnPrivacyClick", &UILoginPanel::OnBtnPrivacyClick},
             {"OnBtnUserClick", &UILoginPanel::OnBtnUserClick},
             {"OnBtnRecord", &UILoginPanel::OnBtnRecord}}) {
      // Copies the member pointer into the lambda, because the loop variable ends with its
      // iteration.
      made.emplace_back(name, [call = call](UILoginPanel& panel, const std::string&) { (panel.*call)(); });
    }
    return made;
  }();
  return commands;
}
