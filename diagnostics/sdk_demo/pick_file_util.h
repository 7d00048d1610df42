#pragma once
// PickFileUtil: the phone's pickers for the SDK test pages; each fills the line with the picked
// file's path when the picker answers with one.
#include <string>

namespace sdk_demo {

class TestLine;

class PickFileUtil {
 public:
  static void DoPickImageFromLocal(TestLine& line);
  /// A new photo, kept as the test file "game_capture.jpg".
  static void DoPickImageFromCamera(TestLine& line);
  /// A square crop of `inputPath`, written to `outputPath`.
  static void DoPickImageFromCrop(const std::string& inputPath, const std::string& outputPath, TestLine& line);
  static void DoPickFileFromLocal(TestLine& line);
};

}  // namespace sdk_demo
