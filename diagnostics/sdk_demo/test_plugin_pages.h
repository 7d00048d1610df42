#pragma once
// The SDK test pages of the SDK's plug-ins: the menu, the location plug-in and the publisher's
// video page.
#include "diagnostics/sdk_demo/test_page.h"

namespace sdk_demo {

class TestPlugin : public TestPageOf<TestPlugin> {
 public:
  static constexpr const char* kPageName = "TestPlugin";

 protected:
  void OnInitPage() override;
};

class TestPluginTencentLocation : public TestPageOf<TestPluginTencentLocation> {
 public:
  static constexpr const char* kPageName = "TestPluginTencentLocation";

 protected:
  void OnInitPage() override;
};

class TestPlugin7162VideoWeb : public TestPageOf<TestPlugin7162VideoWeb> {
 public:
  static constexpr const char* kPageName = "TestPlugin7162VideoWeb";

 protected:
  void OnInitPage() override;
};

}  // namespace sdk_demo
