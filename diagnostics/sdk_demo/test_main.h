#pragma once
// TestMain: the first of the SDK test pages. It signs in through the SDK, confirms the account
// with the demo server, sends the role and login events, shows the platform's and device's
// records and leads to the other pages; leaving it asks the SDK's exit dialog.
#include <optional>
#include <string>

#include "diagnostics/sdk_demo/test_page.h"

namespace sdk_demo {

class TestMain : public TestPageOf<TestMain> {
 public:
  static constexpr const char* kPageName = "TestMain";
  /// The demo server's login check (a build setting; HTTPS).
  static inline std::string LoginCheckUrl = SATCHEL_SDK_DEMO_LOGIN_URL;

 protected:
  void OnInitPage() override;
  void OnExitApp() override;
  void OnDestroy() override;

 private:
  void OnLoginState(int code, const std::optional<std::string>& data);
  void CheckLogin();
  void OnLoginChecked(const std::optional<std::string>& body);
  /// Fills the role lines from the account.
  void FillRole();
  /// Traces what the call lacks (it is sent anyway).
  void Warn(const std::string& api, bool serverId, bool roleId, bool roleLevel) const;

  TestLine* _serverId = nullptr;
  TestLine* _serverName = nullptr;
  TestLine* _roleId = nullptr;
  TestLine* _roleName = nullptr;
  TestLine* _roleLevel = nullptr;
};

}  // namespace sdk_demo
