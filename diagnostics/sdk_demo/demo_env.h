#pragma once
// DemoEnv: what the SDK test pages share: whether they act at all (development mode only), the
// account and role they signed in with, and where their test files lie on the phone.
#include <string>

#include "publisher/platform_info.h"

namespace sdk_demo {

class DemoEnv {
 public:
  /// The pages act, and trace every call and reply, only in development mode.
  [[nodiscard]] static bool IsDebug();

  /// The signed-in account; empty until a login.
  [[nodiscard]] static VXUser& User();
  [[nodiscard]] static VXRole& Role();
  /// The authorisation answer the demo server gave last.
  static inline std::string OauthText;

  [[nodiscard]] static bool HasLogin() { return User().IsAvail(); }
  /// Forgets the account and the role (a logout).
  static void ClearLogin();

  /// Where the storage root lies when the phone names none.
  static constexpr const char* kFallbackStorageRoot = "/mnt/sdcard";
  /// `name` in the "test" folder of the phone's storage root.
  [[nodiscard]] static std::string GetTestFilePath(const std::string& name);
};

}  // namespace sdk_demo
