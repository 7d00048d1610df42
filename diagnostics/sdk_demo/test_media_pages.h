#pragma once
// The SDK test pages of media: pictures uploaded and checked, and voice recordings converted,
// uploaded and downloaded.
#include "diagnostics/sdk_demo/test_page.h"

namespace sdk_demo {

class TestImage : public TestPageOf<TestImage> {
 public:
  static constexpr const char* kPageName = "TestImage";

 protected:
  void OnInitPage() override;

 private:
  TestLine* _imagePath = nullptr;
  TestLine* _imageUrl = nullptr;
};

class TestVoice : public TestPageOf<TestVoice> {
 public:
  static constexpr const char* kPageName = "TestVoice";

 protected:
  void OnInitPage() override;

 private:
  /// "pcmToMp3", or with the advanced lines "pcmToMp3Adv".
  void Convert(bool advanced);
  void Upload();
  void Download();
  [[nodiscard]] std::string Output(bool advanced) const;

  TestLine* _voicePath = nullptr;
  TestLine* _channelCount = nullptr;
  TestLine* _sampleRate = nullptr;
  TestLine* _brate = nullptr;
  TestLine* _mode = nullptr;
  TestLine* _quality = nullptr;
  TestLine* _vcode = nullptr;
};

}  // namespace sdk_demo
