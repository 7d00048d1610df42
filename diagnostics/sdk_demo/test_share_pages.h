#pragma once
// The SDK test pages of sharing: the publisher's share events (brag pictures, rewards, price
// cuts, invitations, puzzles, pre-order codes) and sharing to other apps.
#include <string>
#include <vector>

#include "diagnostics/sdk_demo/test_page.h"

class VXParam;

namespace sdk_demo {

class TestShareEvent : public TestPageOf<TestShareEvent> {
 public:
  static constexpr const char* kPageName = "TestShareEvent";

 protected:
  void OnInitPage() override;

 private:
  /// The demo account and role, with "callbackInfo" when asked.
  [[nodiscard]] static VXParam ShareRecord(bool callbackInfo);
  /// A share link's texts, its QR picture and its icon.
  void ShowShareData(const std::optional<std::string>& data);
};

class TestShareTo : public TestPageOf<TestShareTo> {
 public:
  static constexpr const char* kPageName = "TestShareTo";

 protected:
  void OnInitPage() override;

 private:
  const std::vector<std::string>& SupportList();
  void Share(int kind);

  TestLine* _shareTitle = nullptr;
  TestLine* _desc = nullptr;
  TestLine* _link = nullptr;
  TestLine* _imageUrl = nullptr;
  TestLine* _imagePath = nullptr;
  TestLine* _thumbPath = nullptr;
  TestToggle* _toList = nullptr;
  std::vector<std::string> _supportList;
};

}  // namespace sdk_demo
