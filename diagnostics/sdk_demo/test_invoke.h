#pragma once
// The SDK test pages for calls by hand: any API with up to five parameters, and the template a
// new page starts from.
#include <array>
#include <utility>

#include "diagnostics/sdk_demo/test_page.h"

namespace sdk_demo {

class TestInvoke : public TestPageOf<TestInvoke> {
 public:
  static constexpr const char* kPageName = "TestInvoke";

 protected:
  void OnInitPage() override;

 private:
  TestLine* _api = nullptr;
  std::array<std::pair<TestLine*, TestLine*>, 5> _params{};
};

class TestPattern : public TestPageOf<TestPattern> {
 public:
  static constexpr const char* kPageName = "TestPattern";

 protected:
  void OnInitPage() override;
};

}  // namespace sdk_demo
