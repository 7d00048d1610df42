#pragma once
// VXClient: what the SDK's invoker talks to: the SDK's phone side, through three operations.
#include <optional>
#include <string>
#include <string_view>

class VXClient {
 public:
  virtual ~VXClient() = default;
  /// Sends the call; the phone side's immediate text, or none.
  virtual std::optional<std::string> invoke(std::string_view apiName, std::string_view jsonStr) = 0;
  [[nodiscard]] virtual bool isSupport(std::string_view apiName) = 0;
  /// Tells the phone side which method of which scene object receives its replies.
  virtual bool setCallbackDefault(std::string_view callbackFuncName, std::string_view callbackObjectName) = 0;
};
