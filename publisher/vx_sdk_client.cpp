/*
 * Passes each client call on to the bridge and turns a std::exception into a log line and a
 * neutral answer. The bridge is fetched inside each try block, so a failed lookup is handled like
 * a failed call.
 */
#include "publisher/vx_sdk_client.h"

#include <exception>
#include <string>

#include "platform/core/log.h"
#include "platform/device/native_bridge.h"
#include "platform/device/publisher_sdk_device.h"

namespace {
engine::PublisherSdkDevice& Bridge() {
  return engine::NativeBridge::LoadClass<engine::PublisherSdkDevice>(VXSDKClientAndroid::kBridgeClass);
}

// For example, "VXSDK invoke checkUpdate failed (", the bridge class, "): " and the exception's
// text.
void LogFailure(std::string_view operation, std::string_view apiName, const std::exception& failure) {
  engine::Debug::LogError("VXSDK " + std::string(operation) + " " + std::string(apiName) + " failed (" +
                          std::string(VXSDKClientAndroid::kBridgeClass) + "): " + failure.what());
}
}  // namespace

std::optional<std::string> VXSDKClientAndroid::invoke(std::string_view apiName, std::string_view jsonStr) {
  try {
    return Bridge().invoke(apiName, jsonStr);
  } catch (const std::exception& failure) {
    LogFailure("invoke", apiName, failure);
    return std::nullopt;
  }
}

bool VXSDKClientAndroid::isSupport(std::string_view apiName) {
  try {
    return Bridge().isSupport(apiName);
  } catch (const std::exception& failure) {
    LogFailure("isSupport", apiName, failure);
    // Callers cannot tell this from an API that is not supported.
    return false;
  }
}

bool VXSDKClientAndroid::setCallbackDefault(std::string_view callbackFuncName, std::string_view callbackObjectName) {
  try {
    return Bridge().setCallbackDefault(callbackFuncName, callbackObjectName);
  } catch (const std::exception& failure) {
    // There is no API name here, so the object's name takes its place in the log.
    LogFailure("setCallbackDefault", callbackObjectName, failure);
    return false;
  }
}
