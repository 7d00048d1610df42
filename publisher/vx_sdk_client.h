#pragma once
// VXSDKClientAndroid: the client that reaches the SDK's phone side through the native bridge's
// class "com.vxsdk.bridge.VXSDKBridge" (on a desktop, the SDK stand-in of platform/device).
// Failures of the bridge are logged and answer none or false. The class is looked up at each
// call: each engine (each test's) has its own device.
#include "publisher/vx_client.h"

class VXSDKClientAndroid : public VXClient {
 public:
  static constexpr std::string_view kBridgeClass = "com.vxsdk.bridge.VXSDKBridge";

  std::optional<std::string> invoke(std::string_view apiName, std::string_view jsonStr) override;
  [[nodiscard]] bool isSupport(std::string_view apiName) override;
  bool setCallbackDefault(std::string_view callbackFuncName, std::string_view callbackObjectName) override;
};

/// The client the game uses.
class VXSDKClient : public VXSDKClientAndroid {
 public:
  static constexpr std::string_view kFullName = "VXSDK.VXSDKClient";
};
