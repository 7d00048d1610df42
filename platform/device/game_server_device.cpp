/*
 * Judges the game's login posts against the account in the device settings and answers with a JSON
 * verdict. Answer journals the request, turns away a wrong path or method, then lets a test's
 * script speak in place of CheckLogin. CheckLogin reads the settings anew for each request and
 * keeps nothing between logins.
 */
#include "platform/device/game_server_device.h"

#include "platform/core/engine.h"
#include "platform/device/device_settings.h"
#include "platform/json/json.h"

namespace engine {
namespace {

InProcessAnswer Verdict(int code, std::string_view msg, std::optional<OrderedJson> content = std::nullopt) {
  OrderedJson answer{{"code", code}, {"msg", msg}};
  if (content) answer["content"] = std::move(*content);
  return {200, JsonText::Write(answer, false)};
}

/// A member that is a text; none otherwise.
std::optional<std::string> TextMember(const OrderedJson& data, const char* key) {
  const auto it = data.find(key);
  if (it == data.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

InProcessAnswer GameServerDevice::Answer(const InProcessRequest& request, std::string_view path) {
  // Journaled before the checks, so requests that end as 404 or 405 are in the journal too.
  journal_.push_back(request);
  if (path != kLoginPath) return {404, "Not Found"};
  if (request.method != WebRequestMethod::Post) return {405, "Method Not Allowed"};
  // The script comes after the path and method checks, so it replaces verdicts but not a 404 or
  // 405.
  if (script) return *script;
  return CheckLogin(request);
}

InProcessAnswer GameServerDevice::CheckLogin(const InProcessRequest& request) {
  const std::optional<OrderedJson> data = JsonText::Parse(request.body.value_or(""));
  if (!data || !data->is_object()) return Verdict(-1, "the login data is not a JSON object");
  const std::optional<std::string> uid = TextMember(*data, "uid");
  const std::optional<std::string> ext = TextMember(*data, "ext");
  // An empty ext passes here and is left to the comparison below; an empty uid does not.
  if (!uid || uid->empty() || !ext) return Verdict(-1, "the login data lacks its uid or ext");
  const DeviceAccount& account = Device::Settings().account;
  if (*uid != account.uid) return Verdict(0, "unknown account");
  if (*ext != account.ext) return Verdict(0, "the session has expired");
  return Verdict(1, "ok", OrderedJson{{"uid", account.uid}, {"name", account.name}});
}

GameServerDevice& Device::GameServer() { return Engine::current().Service<GameServerDevice>(); }

}  // namespace engine
