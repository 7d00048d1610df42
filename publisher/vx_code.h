#pragma once
// VXCode: the SDK's result codes.
#include <string>

class VXCode {
 public:
  static constexpr int SUCC = 1;
  static constexpr int FAIL = -1;
  static constexpr int CANCEL = -2;

  [[nodiscard]] static bool isSucc(int code) { return code == SUCC; }
  [[nodiscard]] static bool isFail(int code) { return code == FAIL; }
  [[nodiscard]] static bool isCancel(int code) { return code == CANCEL; }
  /// "succ", "fail", "cancel", or the code in decimal.
  [[nodiscard]] static std::string getTag(int code) {
    switch (code) {
      case SUCC: return "succ";
      case FAIL: return "fail";
      case CANCEL: return "cancel";
      default: return std::to_string(code);
    }
  }
};
