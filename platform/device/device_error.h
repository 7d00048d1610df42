#pragma once
// A call across to the device that failed: what the phone's side would raise (a class it does
// not have, a service that refused). The caller logs it; nothing inside the engine catches it.
#include <stdexcept>

namespace engine {

class DeviceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
