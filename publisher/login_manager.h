#pragma once
// LoginManager: the login state shared by the whole program, made on first use and never
// replaced. So far the platform information the channel tests read, which the SDK's login fills,
// and the application's package name, which the scene loader stores on the first load.
#include <string>

#include "publisher/platform_info.h"

class LoginManager {
 public:
  [[nodiscard]] static LoginManager& Instance() {
    static LoginManager instance;
    return instance;
  }

  PlatformInfo platInfo;
  std::string thisPackageName;
};
