#pragma once
// GenericUser: the console save layer's stand-in for a platform's signed-in user.
#include <string>

struct GenericUser {
  std::string Id;
  std::string Tag;
};
