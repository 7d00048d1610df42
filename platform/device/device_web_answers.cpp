#include "platform/device/device_web_answers.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/device_settings.h"
#include "platform/device/game_server_device.h"
#include "platform/device/publisher_sdk_device.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/util/base64.h"

namespace engine {
namespace {

/// A kept cloud file, "<save id>.json" under the cloud's address.
InProcessAnswer CloudFile(const InProcessRequest& request, std::string_view path) {
  if (request.method != WebRequestMethod::Get) return {405, "Method Not Allowed"};
  long long saveId = 0;
  constexpr std::string_view kSuffix = ".json";
  const std::string_view id = path.ends_with(kSuffix) ? path.substr(0, path.size() - kSuffix.size()) : "";
  const auto [end, failure] = std::from_chars(id.data(), id.data() + id.size(), saveId);
  const auto* sdk = Engine::current().FindService<PublisherSdkDevice>();
  if (id.empty() || failure != std::errc() || end != id.data() + id.size() || !sdk) return {404, "Not Found"};
  for (const SdkCloudSave& save : sdk->cloudSaves()) {
    if (save.saveId == saveId) return {200, save.document};
  }
  return {404, "Not Found"};
}

/// The sensitive-word list, "qudao/zorvix/words.json" under the word-list server's address, as
/// the publisher serves it: "data" is Base64 of the words joined by "|". The words are those of
/// the content file "device/word_list.txt", one a line; blank lines are skipped, as an empty
/// word would be found in every text.
InProcessAnswer WordList(const InProcessRequest& request, std::string_view path) {
  if (path != "qudao/zorvix/words.json") return {404, "Not Found"};
  if (request.method != WebRequestMethod::Get) return {405, "Method Not Allowed"};
  const std::filesystem::path file = Application::contentPath() / "device/word_list.txt";
  const std::optional<std::string> text = File::ReadAllText(file);
  if (!text) {
    Debug::LogError("The word-list server's stand-in has no list: " + file.string() + " is missing");
    return {500, "Internal Server Error"};
  }
  std::string list;
  // A line at a time by hand: clang 14 cannot compile views::split over libstdc++ 12's ranges.
  for (std::string_view rest = *text; !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (word.ends_with('\r')) word.remove_suffix(1);
    if (word.empty()) continue;
    if (!list.empty()) list += '|';
    list += word;
  }
  const OrderedJson answer{{"code", 1}, {"msg", "ok"}, {"data", Base64::Encode(list)}};
  return {200, JsonText::Write(answer, false)};
}

/// A picture "uploadImage" took, its file name under the picture server's address.
InProcessAnswer UploadedImage(const InProcessRequest& request, std::string_view path) {
  if (request.method != WebRequestMethod::Get) return {405, "Method Not Allowed"};
  const auto* sdk = Engine::current().FindService<PublisherSdkDevice>();
  const std::string* bytes = sdk ? sdk->UploadedImage(path) : nullptr;
  if (!bytes) return {404, "Not Found"};
  return {200, *bytes};
}

/// A query's value of `key`, percent-escapes and "+" decoded; none when the query lacks it.
std::optional<std::string> QueryValue(std::string_view query, std::string_view key) {
  while (!query.empty()) {
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));
    const std::size_t equals = pair.find('=');
    if (pair.substr(0, equals) != key) continue;
    std::string value;
    const std::string_view raw = equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '%' && i + 2 < raw.size()) {
        int byte = 0;
        const auto [digitsEnd, failure] = std::from_chars(raw.data() + i + 1, raw.data() + i + 3, byte, 16);
        if (failure == std::errc() && digitsEnd == raw.data() + i + 3) {
          value += char(byte);
          i += 2;
          continue;
        }
      }
      value += raw[i] == '+' ? ' ' : raw[i];
    }
    return value;
  }
  return std::nullopt;
}

/// The SDK demo server's login check, "sdk/api/login.php?name=..&uid=..&ext=..": the account
/// the SDK stand-in signs in, with its session, is confirmed with code 1 and the account in
/// "content"; another account or session gets code 0, a query without uid or ext code -1.
InProcessAnswer DemoLogin(const InProcessRequest& request, std::string_view path) {
  constexpr std::string_view kPath = "sdk/api/login.php";
  const std::size_t mark = path.find('?');
  if (path.substr(0, mark) != kPath) return {404, "Not Found"};
  if (request.method != WebRequestMethod::Get) return {405, "Method Not Allowed"};
  const std::string_view query = mark == std::string_view::npos ? std::string_view() : path.substr(mark + 1);
  const std::optional<std::string> uid = QueryValue(query, "uid");
  const std::optional<std::string> ext = QueryValue(query, "ext");
  const DeviceAccount& account = Device::Settings().account;
  OrderedJson answer;
  if (!uid || uid->empty() || !ext) answer = {{"code", -1}, {"msg", "the query lacks its uid or ext"}};
  else if (*uid != account.uid || *ext != account.ext) answer = {{"code", 0}, {"msg", "unknown account or session"}};
  else answer = {{"code", 1}, {"msg", "ok"}, {"content", {{"uid", account.uid}, {"name", account.name}}}};
  return {200, JsonText::Write(answer, false)};
}

/// Registers `answer` for the address, handing it what follows the address.
template <class Answer>
void Stand(WebAnswerers& answerers, const std::string& address, Answer answer) {
  answerers.Register(address, [address, answer](const InProcessRequest& request) {
    return answer(request, std::string_view(request.url).substr(address.size()));
  });
}

}  // namespace

void Device::RegisterWebAnswers(WebAnswerers& answerers) {
  const DeviceSettings built;  // the build's addresses, not a test's changes to the engine's copy
  Stand(answerers, built.gameServerUrl,
        [](const InProcessRequest& request, std::string_view path) { return GameServer().Answer(request, path); });
  Stand(answerers, built.cloudFileUrl, CloudFile);
  Stand(answerers, built.wordListUrl, WordList);
  Stand(answerers, built.imageUrl, UploadedImage);
  Stand(answerers, built.sdkDemoUrl, DemoLogin);
}

}  // namespace engine
