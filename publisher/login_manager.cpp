/*
 * Records an account switch in the saved settings and the shared flags; PlayerUid keeps its old
 * value.
 */
#include "publisher/login_manager.h"

#include "platform/storage/player_prefs.h"

void LoginManager::SwitchAccount() {
  engine::PlayerPrefs::SetInt("IsAutoLogin", 0);
  engine::PlayerPrefs::Save();
  isChangeToPassport = false;
  isSwitchAccount = true;
}
