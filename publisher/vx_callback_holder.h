#pragma once
// VXCallbackHolder: the scene object that receives the SDK's replies, "VXBackObj:" and the
// client type's full name, kept across scenes. The phone side delivers each reply to its method
// "OnCallbackVX" on the main thread.
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/device/device_message.h"
#include "publisher/vx_sdk_api.h"
#include "publisher/vx_sdk_client.h"

class VXCallbackHolder : public engine::Cloneable<VXCallbackHolder>, public engine::MessageReceiver {
 public:
  static constexpr std::string_view kMethod = "OnCallbackVX";
  static inline engine::Ref<VXCallbackHolder> Instance;

  /// Makes the receiver once and tells the phone side where replies go.
  template <class T>
  static void Init() {
    if (Instance) return;
    engine::GameObject* object = engine::GameObject::Create("VXBackObj:" + std::string(T::kFullName));
    auto* holder = object->AddComponent<VXCallbackHolder>();
    engine::DontDestroyOnLoad(object);
    VXSDKApi<VXSDKClient>::setCallbackDefault(kMethod, object->name);
    Instance = holder;
  }

  void OnCallbackVX(const std::string& text) { VXSDKApi<VXSDKClient>::onCallbackDefault(text); }

  bool ReceiveMessage(std::string_view method, const std::string& text) override {
    if (method != kMethod) return false;
    OnCallbackVX(text);
    return true;
  }
};
