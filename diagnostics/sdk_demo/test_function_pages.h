#pragma once
// The SDK test pages of the SDK's functions: the menu of sharing, pictures, voice and custom
// logs, and the custom-log page.
#include "diagnostics/sdk_demo/test_page.h"

namespace sdk_demo {

class TestFunction : public TestPageOf<TestFunction> {
 public:
  static constexpr const char* kPageName = "TestFunction";

 protected:
  void OnInitPage() override;
};

class TestTLog : public TestPageOf<TestTLog> {
 public:
  static constexpr const char* kPageName = "TestTLog";

 protected:
  void OnInitPage() override;
};

}  // namespace sdk_demo
