#pragma once
// The SDK test pages of the platform: updates and accounts, the special channels, and the
// publisher's own channel's assistant functions.
#include "diagnostics/sdk_demo/test_page.h"

namespace sdk_demo {

class TestPlatformBase : public TestPageOf<TestPlatformBase> {
 public:
  static constexpr const char* kPageName = "TestPlatformBase";

 protected:
  void OnInitPage() override;
};

class TestPlatformSpecial : public TestPageOf<TestPlatformSpecial> {
 public:
  static constexpr const char* kPageName = "TestPlatformSpecial";

 protected:
  void OnInitPage() override;
};

class TestSpecialApi7162jm : public TestPageOf<TestSpecialApi7162jm> {
 public:
  static constexpr const char* kPageName = "TestSpecialApi7162jm";

 protected:
  void OnInitPage() override;
};

}  // namespace sdk_demo
