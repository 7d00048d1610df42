/*
 * Holds one user and one role for the whole demo, each created on first use. ClearLogin assigns
 * fresh values over them, so references handed out earlier stay valid and see the cleared data.
 */
#include "diagnostics/sdk_demo/demo_env.h"

#include "core/singleton.h"
#include "publisher/vx_sdk.h"

namespace sdk_demo {

bool DemoEnv::IsDebug() { return Singleton::Instance && Singleton::Instance->developmentMode; }

VXUser& DemoEnv::User() {
  static VXUser user;
  return user;
}

VXRole& DemoEnv::Role() {
  static VXRole role;
  return role;
}

void DemoEnv::ClearLogin() {
  User() = VXUser();
  Role() = VXRole();
}

std::string DemoEnv::GetTestFilePath(const std::string& name) {
  // A missing answer and an empty one both lead to the fallback root.
  std::string root = VXSDK::invoke("getStorageRoot").value_or("");
  if (root.empty()) root = kFallbackStorageRoot;
  return root + "/test/" + name;
}

}  // namespace sdk_demo
