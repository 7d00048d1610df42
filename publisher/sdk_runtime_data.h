#pragma once
// SDKRuntimeData: the logged-in account. Its id is part of every per-account save-file name and
// stored-settings key, so each account keeps its own saves: the SDK's uid, or on the store
// channel its MD5 digest. Empty before login and after a failed one.
#include <string>

class SDKRuntimeData {
 public:
  static inline std::string id;
  [[nodiscard]] static const std::string& UserID() { return id; }
  static inline std::string UserNick;
  /// The SDK's opaque "ext" of the login, handed back in cloud calls.
  static inline std::string state;
};
