#pragma once
// SDKRuntimeData: what the publisher SDK told us about the signed-in account. The account id is
// part of every save file name, so each account keeps its own saves.
#include <string>

class SDKRuntimeData {
 public:
  static inline std::string id;
  static inline std::string nickname;
};
