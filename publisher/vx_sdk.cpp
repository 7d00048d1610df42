#include "publisher/vx_sdk.h"

#include "publisher/vx_callback_holder.h"

std::optional<std::string> VXSDK::invoke(std::string_view apiName, VXParam* param, VXBack callback) {
  // Each engine has its own scene: the receiver is made again once the one made before is gone.
  if (!VXCallbackHolder::Instance) {
    VXCallbackHolder::Init<VXSDKClient>();
    hasInit = true;
  }
  return VXSDKApi<VXSDKClient>::invoke(apiName, param, std::move(callback));
}
