/*
 * Groups the SDK's numeric results by the operation they answer. A number has meaning only within
 * its class: 1 is a successful login, but also "no update" and "exit the app", and -2 is a
 * cancelled share but a parameter error in an image check.
 */
#pragma once
// The SDK's result-code tables of login, update, exit, share and image checks.
class LoginStateCode {
 public:
  static constexpr int LOGIN_SUCC = 1;
  static constexpr int LOGIN_FAIL = -1;
  static constexpr int LOGIN_CANCEL = -2;
  static constexpr int SWITCH_SUCC = 3;
  // Failures can be positive, here and in LOGOUT_FAIL, so testing the sign does not tell success
  // from failure.
  static constexpr int SWITCH_FAIL = 4;
  static constexpr int LOGOUT_SUCC = 5;
  static constexpr int LOGOUT_FAIL = 6;
};

class UpdateStateCode {
 public:
  static constexpr int NO_UPDATE = 1;
  static constexpr int UPDATE_FAIL = -1;
  static constexpr int SHOW_NORMAL_UPDATE = 3;
  static constexpr int SHOW_FORCE_UPDATE = 4;
  static constexpr int START_NORMAL_UPDATE = 5;
  static constexpr int START_FORCE_UPDATE = 6;
  static constexpr int CANCEL_NORMAL_UPDATE = 7;
  static constexpr int CANCEL_FORCE_UPDATE = 8;
  static constexpr int DOWNLOAD_FAIL = -6;
  static constexpr int DOWNLOAD_RETRY = 9;
  static constexpr int DOWNLOAD_SUCC = 10;
  // Kept apart from DOWNLOAD_FAIL: here the download itself succeeded and the verification did
  // not.
  static constexpr int DOWNLOAD_SUCC_BUT_VERIFY_FAIL = -7;
};

class ExitDialogCode {
 public:
  static constexpr int EXIT_APP = 1;
  static constexpr int CANCEL_EXIT = -2;
  static constexpr int SHOW_CUSTOM_EXIT_DIALOG = 2;
};

class ShareStateCode {
 public:
  static constexpr int SHARE_SUCC = 1;
  static constexpr int SHARE_FAIL = -1;
  static constexpr int SHARE_CANCEL = -2;
  static constexpr int SHARE_DIALOG_ON_SHOW_SUCC = 2;
  static constexpr int SHARE_DIALOG_ON_SHOW_FAIL = 3;
  static constexpr int SHARE_DIALOG_ON_CANCEL_SHARE = 4;
  static constexpr int SHARE_DIALOG_ON_CLICK_SHARE_TO = 5;
};

class ImageStateCode {
 public:
  static constexpr int CHECK_PASS = 1;
  // Not checked is neither a pass nor a refusal. Compare with CHECK_PASS, since -1, -2 and -3
  // would also count as true.
  static constexpr int NOT_CHECK = 0;
  static constexpr int CHECK_NOT_PASS = -1;
  static constexpr int PARAM_ERROR = -2;
  static constexpr int TIMEOUT = -3;
};
