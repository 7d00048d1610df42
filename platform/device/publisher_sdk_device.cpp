/*
 * Takes the game's SDK calls, journals them and sends the replies as device messages. invoke sends
 * login, switch and logout results through the one callback registered for login state, and other
 * results through the call's own id. Both paths end in Reply, which applies a test's script and
 * needs a receiver from setCallbackDefault. A result that comes before its callback or receiver is
 * registered is dropped with a warning, not queued.
 */
#include "platform/device/publisher_sdk_device.h"

#include "platform/core/log.h"
#include "platform/text/text.h"

namespace engine {
namespace {

constexpr std::string_view kLoginStateApi = "setCallbackLoginState";

/// "_keep_" asked by a call: the text "true" (any letter case) or "1".
bool AsksToKeep(const OrderedJson& param) {
  const auto keep = param.find("_keep_");
  // A JSON true is not a text and so does not count as asking.
  if (keep == param.end() || !keep->is_string()) return false;
  const std::string text = keep->get<std::string>();
  return text == "1" || Text::EqualsIgnoreCase(text, "true");
}

bool IsStanding(const std::string& api, const OrderedJson& param) {
  // 11 is the length of "setcallback". A shorter name such as "login" is compared whole and does
  // not match.
  return Text::EqualsIgnoreCase(std::string_view(api).substr(0, 11), "setcallback") || AsksToKeep(param);
}

// Other codes are worded as their number, so a logout's 5 has the message "5".
std::string DefaultMessage(int code) {
  switch (code) {
    case 1: return "succ";
    case -1: return "fail";
    case -2: return "cancel";
    default: return std::to_string(code);
  }
}

std::string ReplyText(const SdkReplyScript& script, int code, const std::string& msg,
                      const std::optional<OrderedJson>& data, const std::string& id, bool keep, std::string_view api) {
  // Replaces the whole reply, whereas the other malformed kinds each leave out one member and keep
  // the rest.
  if (script.malformed == SdkMalformedReply::NotJson) return "done";
  OrderedJson reply = OrderedJson::object();
  if (script.malformed != SdkMalformedReply::NoCode) reply["code"] = code;
  reply["msg"] = msg;
  if (data) reply["data"] = *data;
  if (script.malformed != SdkMalformedReply::NoId) reply["_id_"] = id;
  reply["_keep_"] = keep ? "true" : "false";
  reply["_api_"] = api;
  return JsonText::Write(reply, false);
}

}  // namespace

std::optional<std::string> PublisherSdkDevice::invoke(std::string_view apiName, std::string_view paramJson) {
  // Keeps the parameter text as it came, before parsing, so a malformed one can still be read in
  // the journal.
  journal_.push_back({"invoke", std::string(apiName), std::string(paramJson)});
  Call call{std::string(apiName), OrderedJson::object(), {}};
  // Text that does not parse to an object leaves the empty one in place; the call goes on, but has
  // no id to reply to.
  if (std::optional<OrderedJson> param = JsonText::Parse(paramJson); param && param->is_object()) call.param = *param;
  if (auto id = call.param.find("_id_"); id != call.param.end() && id->is_string()) call.id = id->get<std::string>();

  if (call.api == kLoginStateApi) {
    loginStateId_ = call.id;  // answered by every later login, switch and logout
    return std::nullopt;
  }
  if (call.api == "login" || call.api == "switchUser" || call.api == "logout") {
    const bool out = call.api == "logout";
    // Login gives 1, switch 3 and logout 5; SendLoginState likewise attaches account data to 1 and
    // 3.
    const int code = out ? 5 : call.api == "login" ? 1 : 3;
    // The script is looked up under the call's own name, such as "logout", though the reply names
    // the login-state API. The call's own "_id_" plays no part.
    Reply(ScriptFor(call.api), kLoginStateApi, loginStateId_, {code, out ? std::nullopt : std::optional(LoginData())},
          true);
    return std::nullopt;
  }
  std::optional<std::string> immediate = ImmediateText(call.api);
  std::optional<Answer> answer = OwnAnswer(call);
  if (!call.id.empty()) {
    // An API the stand-in does not have fails; one answered at once also replies with its text.
    Answer given = answer ? *answer : Answer{immediate ? 1 : -1, std::nullopt};
    if (!answer && immediate) given.data = JsonText::Parse(*immediate);
    Reply(ScriptFor(call.api), call.api, call.id, std::move(given), IsStanding(call.api, call.param));
  }
  return immediate;
}

bool PublisherSdkDevice::isSupport(std::string_view apiName) {
  journal_.push_back({"isSupport", std::string(apiName), {}});
  // An override wins both ways: it can grant an unknown API or take away a listed one.
  if (auto it = supportOverrides.find(apiName); it != supportOverrides.end()) return it->second;
  return Supported(apiName);
}

bool PublisherSdkDevice::setCallbackDefault(std::string_view callbackFuncName, std::string_view callbackObjectName) {
  journal_.push_back({"setCallbackDefault", std::string(callbackFuncName), std::string(callbackObjectName)});
  // A refused registration leaves the earlier receiver in place.
  if (callbackFuncName.empty() || callbackObjectName.empty()) return false;
  receiverMethod_ = callbackFuncName;
  receiverObject_ = callbackObjectName;
  return true;
}

// Pushes a login state that no game call asked for. It starts from a fresh script with just the
// delay set, so the entries in scripts do not affect it, and nothing is journaled.
void PublisherSdkDevice::SendLoginState(int code, MessageDelay delay) {
  const bool signedIn = code == 1 || code == 3;
  SdkReplyScript script;
  script.delay = delay;
  Reply(script, kLoginStateApi, loginStateId_, {code, signedIn ? std::optional(LoginData()) : std::nullopt}, true);
}

std::vector<SdkDeviceCall> PublisherSdkDevice::Calls(std::string_view apiName) const {
  std::vector<SdkDeviceCall> calls;
  for (const SdkDeviceCall& call : journal_) {
    if (call.operation == "invoke" && call.api == apiName) calls.push_back(call);
  }
  return calls;
}

SdkReplyScript PublisherSdkDevice::ScriptFor(std::string_view api) const {
  const auto found = scripts.find(api);
  return found != scripts.end() ? found->second : SdkReplyScript{};
}

void PublisherSdkDevice::Reply(const SdkReplyScript& script, std::string_view replyApi, const std::string& id,
                               Answer answer, bool standing) {
  if (script.code) {
    // Runs before the scripted data is applied: a script that turns code 1 into -1 drops the
    // account data, yet can still supply data of its own.
    if (*script.code != answer.code) answer.data.reset();  // a failure carries no success's data
    answer.code = *script.code;
  }
  if (script.data) answer.data = script.data;
  if (id.empty()) {
    Debug::LogWarning("SDK stand-in: no callback to answer through " + std::string(replyApi));
    return;
  }
  if (receiverObject_.empty()) {
    Debug::LogWarning("SDK stand-in: no receiver for the replies to " + std::string(replyApi));
    return;
  }
  // The message follows the final code, so a scripted -1 reads "fail" unless the script words it.
  // A scripted keep overrides the standing flag.
  const std::string text = ReplyText(script, answer.code, script.msg.value_or(DefaultMessage(answer.code)),
                                     answer.data, id, script.keep.value_or(standing), replyApi);
  // Repeats the same text at multiples of the delay: a count of 3 with a delay of 2 frames sends
  // at 2, 4 and 6. A count of 0 sends nothing, which plays a lost reply.
  for (int k = 1; k <= script.count; ++k) {
    DeviceMessages::Send(receiverObject_, receiverMethod_, text,
                         {script.delay.frames * std::uint32_t(k), script.delay.seconds * k});
  }
}

}  // namespace engine
