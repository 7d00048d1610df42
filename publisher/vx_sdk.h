#pragma once
// VXSDK: the game's one entry to the publisher SDK. Its first call makes the receiver of the
// SDK's replies, so that it exists before any reply can come; replies reach their callbacks on
// the main thread, after the call that registered them has returned.
#include <optional>
#include <string>
#include <string_view>

#include "publisher/vx_sdk_api.h"
#include "publisher/vx_sdk_client.h"

class VXSDK : public VXSDKApi<VXSDKClient> {
 public:
  /// The platform glue's version.
  static constexpr const char* VERSION_VXSDK = "3.2.0.0";
  static inline bool hasInit = false;

  static std::optional<std::string> invoke(std::string_view apiName, VXParam* param = nullptr, VXBack callback = {});
  static std::optional<std::string> invoke(std::string_view apiName, VXParam& param, VXBack callback = {}) {
    return invoke(apiName, &param, std::move(callback));
  }
  static std::optional<std::string> invoke(std::string_view apiName, VXBack callback) {
    return invoke(apiName, nullptr, std::move(callback));
  }
};
