#pragma once
// VXSDKApi: the SDK's static entry over one invoker, made on first use with a new client of the
// given type.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "publisher/vx_invoker.h"

template <class Client>
class VXSDKApi {
 public:
  /// The SDK core's version.
  static constexpr const char* VERSION_CORE = "3.1.3.4";

  [[nodiscard]] static bool isSupport(std::string_view apiName) { return Invoker().isSupport(apiName); }
  static std::optional<std::string> invoke(std::string_view apiName) { return Invoker().invoke(apiName, nullptr, {}); }
  static std::optional<std::string> invoke(std::string_view apiName, VXParam& param) {
    return Invoker().invoke(apiName, &param, {});
  }
  static std::optional<std::string> invoke(std::string_view apiName, VXBack callback) {
    return Invoker().invoke(apiName, nullptr, std::move(callback));
  }
  static std::optional<std::string> invoke(std::string_view apiName, VXParam* param, VXBack callback) {
    return Invoker().invoke(apiName, param, std::move(callback));
  }
  /// Tells the phone side the method and the object that receive its replies.
  static bool setCallbackDefault(std::string_view handlerName, std::string_view callbackObjectName) {
    return Invoker().setCallbackDefault(handlerName, callbackObjectName);
  }
  static void onCallbackDefault(std::string_view jsonStr) { Invoker().onCallbackDefault(jsonStr); }

  [[nodiscard]] static VXInvoker& Invoker() {
    static VXInvoker invoker(std::make_unique<Client>());
    return invoker;
  }
};
