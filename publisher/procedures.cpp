/*
 * Carries the player from start-up to a logged-in game by polling LoginManager's flags once a
 * frame. Each state reads the flags that concern it in OnUpdate and changes the machine's state
 * when one is set; the SDK's answers reach the states through those flags, not by direct calls.
 * The click and failure flags are cleared as they are acted on, while the account-switch flag
 * stays set until the next login request.
 */
#include "publisher/procedures.h"

#include "frontend/menu_manager.h"
#include "platform/storage/player_prefs.h"
#include "publisher/login_manager.h"
#include "publisher/sdk_runtime_data.h"
#include "publisher/type_utility.h"
#include "publisher/vx_sdk.h"

namespace GameMain::Procedure {

void ProcedureLaunch::OnEnter(ProcedureFsm& fsm) { ProcedureCoreBase::OnEnter(fsm); }

void ProcedureLaunch::OnUpdate(ProcedureFsm& fsm) {
  if (LoginManager::Instance().isVXSDKInitFinished) ChangeState<ProcedureMainMenu>(fsm);
}

void ProcedureMainMenu::OnUpdate(ProcedureFsm& fsm) {
  LoginManager& login = LoginManager::Instance();
  if (login.isLoginOnclick) {
    // Cleared before the change, so one click starts one login and coming back to this state waits
    // for a new click.
    login.isLoginOnclick = false;
    ChangeState<ProcedureSDK>(fsm);
  }
}

}  // namespace GameMain::Procedure

void ProcedureSDK::OnEnter(ProcedureFsm& fsm) {
  ProcedureCoreBase::OnEnter(fsm);
  // The old failure must go before the request is sent. Cleared afterwards, it could wipe out a
  // failure reported during the call, and left set, it would send the player back to the menu on
  // the first update.
  LoginManager::Instance().isThisLoginFail = false;
  DoLogin();
}

void ProcedureSDK::DoLogin() {
  LoginManager& login = LoginManager::Instance();
  // ProcedureNormal leaves as soon as it sees this flag, so a switch that led here has to be
  // forgotten before the new login succeeds.
  login.isSwitchAccount = false;
  // A new request: the result of a login whose wait timed out before is heard again.
  login.isLoginAbnomal = false;
  VXSDK::invoke("login");
}

void ProcedureSDK::OnUpdate(ProcedureFsm& fsm) {
  LoginManager& login = LoginManager::Instance();
  if (login.isThisLoginFail) {
    GFLog::Info("用户登录失败！");
    login.isThisLoginFail = false;
    ChangeState<GameMain::Procedure::ProcedureMainMenu>(fsm);
  }
  // Tested in the same frame even after a failure changed the state.
  if (login.isChangeToPassport) ChangeState<ProcedureNormal>(fsm);
}

void ProcedureNormal::OnEnter(ProcedureFsm& fsm) {
  ProcedureCoreBase::OnEnter(fsm);
  engine::PlayerPrefs::SetInt("IsAutoLogin", 1);
  engine::PlayerPrefs::SetInt("IsTogSure", 1);
  engine::PlayerPrefs::Save();
  // The title menu may be absent; the settings above are saved and the state is entered all the
  // same.
  if (MenuManager* title = MenuManager::main) {
    title->OpenMask(false, true);
    title->HideButtonContinueGame();
  }
  GFLog::Info(SDKRuntimeData::id);
}

void ProcedureNormal::OnUpdate(ProcedureFsm& fsm) {
  if (LoginManager::Instance().isSwitchAccount) ChangeState<GameMain::Procedure::ProcedureMainMenu>(fsm);
}

void RegisterProcedures() {
  // The initialiser of a local static runs on the first call alone, so later calls register
  // nothing again. The first call has to come before ProcedureComponent builds its machine, which
  // takes the classes known at that moment.
  static const bool registered = [] {
    TypeUtility::Register<GameMain::Procedure::ProcedureLaunch, ProcedureCoreBase>();
    TypeUtility::Register<GameMain::Procedure::ProcedureMainMenu, ProcedureCoreBase>();
    TypeUtility::Register<ProcedureSDK, ProcedureCoreBase>();
    return TypeUtility::Register<ProcedureNormal, ProcedureCoreBase>();
  }();
  (void)registered;
}
