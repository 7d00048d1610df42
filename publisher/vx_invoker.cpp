/*
 * Sends named calls through the client and routes each reply to the callback that waits for it.
 * invoke files the callback in _backs under a new id and writes that id into the call's record;
 * onCallbackDefault reads the id back from the reply and looks the callback up. Both change the
 * same map without a lock, so they must not run at the same time.
 */
#include "publisher/vx_invoker.h"

#include <chrono>
#include <ctime>

#include "platform/text/text.h"
#include "publisher/vx_param.h"

namespace {
/// 100-nanosecond units from the start of year 1 to 1970-01-01.
constexpr long long kTicksAtUnixEpoch = 621355968000000000LL;

/// The local time in ticks: 100-nanosecond units since the start of year 1.
long long LocalTicks() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Nanoseconds divided by 100 give ticks. tm_gmtoff is in seconds, so one hour east of UTC adds
  // 3600 * 10000000 = 36000000000 ticks.
  const long long sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
  return kTicksAtUnixEpoch + sinceEpoch + static_cast<long long>(local.tm_gmtoff) * 10000000LL;
}

bool StartsWithSetCallback(std::string_view apiName) {
  return engine::Text::ToLower(apiName).starts_with("setcallback");
}
}  // namespace

VXInvoker::VXInvoker(std::unique_ptr<VXClient> client) : _client(std::move(client)), _random(std::random_device{}()) {}

bool VXInvoker::isSupport(std::string_view apiName) const {
  if (apiName.empty() || !_client) return false;
  return _client->isSupport(apiName);
}

std::string VXInvoker::NewCallbackId() {
  // The suffix runs from 1000000 to 1999999, so it has seven digits and helps tell apart ids made
  // in the same tick.
  std::uniform_int_distribution<int> number(0, 999999);
  return std::to_string(LocalTicks()) + "_" + std::to_string(1000000 + number(_random));
}

std::optional<std::string> VXInvoker::invoke(std::string_view apiName, VXParam* param, VXBack callback) {
  VXParam empty;
  if (!param) param = &empty;
  if (ObserveOnInvoke) ObserveOnInvoke(apiName, *param);
  if (apiName.empty()) return std::nullopt;
  if (callback) {
    if (StartsWithSetCallback(apiName) || param->get<bool>(VXParam::KEY_KEEP, false)) {
      std::erase_if(_backs, [apiName](const auto& entry) { return engine::Text::EqualsIgnoreCase(entry.second.ApiName, apiName); });
    }
    // The entry is filed before the client is called, so a reply that arrives during that call
    // already finds it.
    const std::string id = NewCallbackId();
    _backs[id] = InvokeItem{std::string(apiName), std::move(callback)};
    param->put(VXParam::KEY_ID, id);
  }
  if (!_client) return std::nullopt;
  return _client->invoke(apiName, param->toJson());
}

bool VXInvoker::setCallbackDefault(std::string_view callbackFuncName, std::string_view callbackObjectName) const {
  if (callbackFuncName.empty() || callbackObjectName.empty() || !_client) return false;
  return _client->setCallbackDefault(callbackFuncName, callbackObjectName);
}

void VXInvoker::onCallbackDefault(std::string_view jsonStr) {
  if (jsonStr.empty()) return;
  VXResult reply;
  reply.fromJson(jsonStr);
  const std::optional<std::string> id = reply.get(VXParam::KEY_ID);
  if (!id) return;
  VXBack callback;
  // The callback is copied out before its entry goes, so it outlives the erase and may itself call
  // invoke, which changes _backs.
  if (const auto pending = _backs.find(*id); pending != _backs.end()) callback = pending->second.Callback;
  const std::optional<std::string> keep = reply.get(VXParam::KEY_KEEP);
  // A JSON true read as free text is "True", hence the comparison ignoring case; "1" does not keep
  // the entry.
  if (!keep || !engine::Text::EqualsIgnoreCase(*keep, "true")) _backs.erase(*id);
  if (!callback) return;
  const std::optional<std::string> data = reply.data ? std::optional(reply.data->toJson()) : std::nullopt;
  if (ObserveOnCallback) ObserveOnCallback(reply.get(VXParam::KEY_API), reply.code, reply.msg, data);
  callback(reply.code, reply.msg, data);
}
