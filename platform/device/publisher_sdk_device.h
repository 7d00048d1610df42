#pragma once
// The publisher SDK's phone side, as a desktop stands in for it: small, local, deterministic.
// The game's client reaches it through the native bridge (NativeBridge::LoadClass) and calls
// its three operations:
//   invoke              an API name and its parameter JSON; an immediate text, or none
//   isSupport           whether the API is there on this channel
//   setCallbackDefault  the method and the scene object that receive replies
// A call whose parameters carry a callback id ("_id_") is answered on a later frame, never
// inside the call, by a device message (device_message.h) to that receiver: reply JSON with
// "code", "msg", "data", "_id_" (echoed), "_keep_" ("true" for a standing callback) and "_api_".
// Login, logout and account switches answer through the standing login-state callback
// ("setCallbackLoginState"), which tests may also move at any moment (SendLoginState).
//
// Its own answers: every API the game sends succeeds with the data its callers read (the
// platform and device records, the account of the device settings, the cloud listing of what
// "Zorvhub_saveGameData" kept, share links, the notice flag, the address of an uploaded picture,
// which its picture server then serves...); pickers cancel, as a desktop
// has none. Tests script other answers per API (publisher_sdk_script.h) and read the journal of
// every call.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device_message.h"
#include "platform/device/publisher_sdk_script.h"
#include "platform/json/json.h"

namespace engine {

/// One call the game made, as it crossed over.
struct SdkDeviceCall {
  std::string operation;  // "invoke", "isSupport" or "setCallbackDefault"
  std::string api;        // the API name; for "setCallbackDefault" the method name
  std::string param;      // the parameter JSON text; for "setCallbackDefault" the object name
};

/// A file "Zorvhub_saveGameData" kept.
struct SdkCloudSave {
  long long saveId = 0;
  std::string uid;
  std::string document;
};

class PublisherSdkDevice {
 public:
  /// The name the game's client loads this class by.
  static constexpr std::string_view kClassName = "com.vxsdk.bridge.VXSDKBridge";

  std::optional<std::string> invoke(std::string_view apiName, std::string_view paramJson);
  [[nodiscard]] bool isSupport(std::string_view apiName);
  bool setCallbackDefault(std::string_view callbackFuncName, std::string_view callbackObjectName);

  /// Tests: answers per API name.
  std::map<std::string, SdkReplyScript, std::less<>> scripts;
  /// Tests: "isSupport" answers per API name, over the channel's table.
  std::map<std::string, bool, std::less<>> supportOverrides;
  /// Whether the notice board has unread notices.
  bool billboardUnread = false;

  /// Reports a login state to the standing login-state callback, as the phone does when the
  /// player signs in (1), switches account (3, with the settings' account) or signs out (5).
  void SendLoginState(int code, MessageDelay delay = {});

  [[nodiscard]] const std::vector<SdkDeviceCall>& journal() const noexcept { return journal_; }
  /// The "invoke" calls of one API in the journal.
  [[nodiscard]] std::vector<SdkDeviceCall> Calls(std::string_view apiName) const;
  /// Newest first.
  [[nodiscard]] const std::vector<SdkCloudSave>& cloudSaves() const noexcept { return cloudSaves_; }
  /// The bytes of a picture "uploadImage" took, by its file name; none when there is none.
  [[nodiscard]] const std::string* UploadedImage(std::string_view name) const;

 private:
  struct Answer {
    int code = 1;
    std::optional<OrderedJson> data;
  };
  struct Call {
    std::string api;
    OrderedJson param;
    std::string id;  // empty: no callback
  };

  [[nodiscard]] std::optional<Answer> OwnAnswer(const Call& call);
  [[nodiscard]] bool Supported(std::string_view api) const;
  [[nodiscard]] std::optional<std::string> ImmediateText(std::string_view api) const;
  [[nodiscard]] OrderedJson LoginData() const;
  Answer SaveGameData(const OrderedJson& param);
  Answer UploadImage(const OrderedJson& param);
  [[nodiscard]] Answer GetGameData(const OrderedJson& param) const;
  [[nodiscard]] SdkReplyScript ScriptFor(std::string_view api) const;
  /// Sends callback `id` the replies of the answer as the script changes it.
  void Reply(const SdkReplyScript& script, std::string_view replyApi, const std::string& id, Answer answer,
             bool standing);

  std::vector<SdkDeviceCall> journal_;
  std::string receiverMethod_;
  std::string receiverObject_;
  std::string loginStateId_;  // the standing login-state callback's id
  std::vector<SdkCloudSave> cloudSaves_;
  long long nextSaveId_ = 1;
  std::map<std::string, std::string, std::less<>> uploadedImages_;
};

}  // namespace engine
