#pragma once
// VXInvoker: pairs the SDK's replies with the callbacks of the calls that asked for them. A call
// with a callback carries a fresh callback id ("_id_"); its reply, which echoes the id, calls the
// callback once, or again and again while the reply says "_keep_" "true". One standing callback
// per API that starts with "setcallback" or asks "_keep_": the newest replaces the older ones.
// An entry lives until its reply comes: callers that need a time-out keep their own.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "publisher/vx_client.h"

class VXParam;

/// A callback: the reply's code, message and data as JSON text.
using VXBack = std::function<void(int code, const std::optional<std::string>& msg, const std::optional<std::string>& dataStr)>;

struct InvokeItem {
  std::string ApiName;
  VXBack Callback;
};

class VXInvoker {
 public:
  /// Called with every call before it is checked.
  static inline std::function<void(std::string_view apiName, const VXParam& param)> ObserveOnInvoke;
  /// Called with (the reply's api name, code, msg, data) before a matched callback.
  static inline std::function<void(const std::optional<std::string>& api, int code, const std::optional<std::string>& msg,
                                   const std::optional<std::string>& data)>
      ObserveOnCallback;

  explicit VXInvoker(std::unique_ptr<VXClient> client);

  [[nodiscard]] bool isSupport(std::string_view apiName) const;
  /// Sends the call (a new empty record when there is none); the phone side's immediate text.
  std::optional<std::string> invoke(std::string_view apiName, VXParam* param, VXBack callback);
  bool setCallbackDefault(std::string_view callbackFuncName, std::string_view callbackObjectName) const;
  /// One reply from the phone side.
  void onCallbackDefault(std::string_view jsonStr);

  /// The callbacks waiting for replies, by id.
  [[nodiscard]] const std::map<std::string, InvokeItem>& Pending() const { return _backs; }

 private:
  [[nodiscard]] std::string NewCallbackId();

  std::unique_ptr<VXClient> _client;
  std::map<std::string, InvokeItem> _backs;
  std::mt19937 _random;
};
