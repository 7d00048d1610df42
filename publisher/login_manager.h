#pragma once
// LoginManager: the login state shared by the whole program, made on first use and never
// replaced. The SDK manager and the login panel set its flags, the procedure machine moves on
// them every frame, and the title hands over to its entry buttons once the login completed.
#include <string>

#include "publisher/platform_info.h"

class LoginManager {
 public:
  [[nodiscard]] static LoginManager& Instance() {
    static LoginManager instance;
    return instance;
  }

  /// The account's raw uid from the SDK's login.
  std::string PlayerUid;
  /// The last login failed; the SDK procedure clears it as it returns to the main menu.
  bool isThisLoginFail = false;
  /// The login has completed (the game server confirmed it).
  bool isChangeToPassport = false;
  /// The account was switched: the game goes back to the main menu's procedure.
  bool isSwitchAccount = false;
  /// A login was asked for; the main menu's procedure takes it.
  bool isLoginOnclick = false;
  /// The login wait timed out: its late result is ignored.
  bool isLoginAbnomal = false;
  /// The SDK's initialisation succeeded.
  bool isVXSDKInitFinished = false;
  PlatformInfo platInfo;
  std::string thisPackageName;

  /// The player gives the account up to log in with another: the next title waits for the
  /// login button ("IsAutoLogin" 0, written at once) and the procedures go back to waiting for
  /// a login.
  void SwitchAccount();

  /// Back to the state at start (tests).
  void Reset() { *this = LoginManager(); }
};
