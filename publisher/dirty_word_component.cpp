// DirtyWordComponent: the list's download, cache, load and match.
#include "publisher/dirty_word_component.h"

#include <utility>

#include "platform/core/application.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/text/text.h"
#include "platform/web/web_request.h"
#include "platform/json/content_settings.h"
#include "publisher/base64_util.h"
#include "publisher/file_utils.h"
#include "publisher/gf_log.h"

namespace {

// The settings file is read on the first call only; later calls return the same string, so a
// change to the file needs a restart. A value that is not a string is refused and the default
// address stays.
std::string& WordServer() {
  static std::string server = [] {
    std::string read = "https://word-list.invalid";  // the desktop answers it (platform/device/)
    engine::ReadContentSettings("config/word_list.json",
                                {{"server", "an https address", [&](const engine::OrderedJson& value) {
                                    if (value.is_string()) read = value.get<std::string>();
                                    return value.is_string();
                                  }}});
    return read;
  }();
  return server;
}

// Cuts the text at each bar: in "ab|cd" the bar at 2 yields "ab", start moves to 3, and with no
// further bar the rest, "cd", ends the list.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    words.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return words;
    start = bar + 1;
  }
}

}  // namespace

std::string DirtyWordComponent::DirtyWordRequestUrl() { return WordServer() + kRequestPath; }

std::string DirtyWordComponent::DirtyWordFilePath() {
  std::string path = (engine::Application::persistentDataPath() / kFileName).string();
  // Gives the path forward slashes on every platform.
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

void DirtyWordComponent::DownloadDirtyWordFile(std::function<void(bool)> callback) {
  // The callback is moved into the coroutine, whose by-value parameter keeps it alive while the
  // request is under way.
  StartCoroutine(StartDownloadDirtyWordFile(std::move(callback)));
}

engine::Coroutine DirtyWordComponent::StartDownloadDirtyWordFile(std::function<void(bool)> callback) {
  const std::string url = DirtyWordRequestUrl();
  engine::WebRequest request = engine::WebRequest::Get(url);
  co_await request.SendWebRequest();
  if (request.result() != engine::WebRequestResult::Success) {
    if (callback) callback(false);
    GFLog::Error("敏感词库请求失败：url=" + url + " err=" + request.error());
    co_return;
  }
  // A reply without a list, or one that is not Base64, keeps the cache and the day: it fails.
  const std::optional<engine::OrderedJson> reply = engine::JsonText::Parse(request.text());
  const engine::OrderedJson* data = reply && reply->is_object() && reply->contains("data") ? &reply->at("data") : nullptr;
  // The decoded text is used only as a test here. What gets cached is the Base64 text as received,
  // and LoadDirtyWord decodes it again.
  const bool good = data && data->is_string() && !data->get<std::string>().empty() &&
                    Base64Util::DecodeBase64(data->get<std::string>());
  if (!good) {
    GFLog::Error("敏感词库解析失败：url=" + url);
    if (callback) callback(false);
    co_return;
  }
  // This only replaces the cache file; the words in memory stay as they are until LoadDirtyWord is
  // called.
  WriteDirtyWordToLocalFile(data->get<std::string>());
  if (callback) callback(true);
}

void DirtyWordComponent::WriteDirtyWordToLocalFile(const std::string& data) { FileUtils::CreateFile(DirtyWordFilePath(), data); }

bool DirtyWordComponent::ExistDirtyWordFile() { return FileUtils::FileExists(DirtyWordFilePath()); }

bool DirtyWordComponent::LoadDirtyWord() {
  const std::string cached = FileUtils::ReadFile(DirtyWordFilePath());
  // A missing cache and an empty one are treated alike: no list, and no error logged.
  if (cached.empty()) return false;
  const std::optional<std::string> list = Base64Util::DecodeBase64(cached);
  // Returning before the assignments below keeps any list loaded earlier in use.
  if (!list) {
    GFLog::Error("敏感词库解析失败：" + DirtyWordFilePath());
    return false;
  }
  dirtyWords = Split(*list);
  // The upper-case copies are rebuilt together with dirtyWords, so matching does not have to fold
  // each word again on every call.
  foldedWords_.clear();
  for (const std::string& word : *dirtyWords) foldedWords_.push_back(engine::Text::ToUpper(word));
  return true;
}

bool DirtyWordComponent::HasDirtyWord(std::string_view srcString) const {
  // Until a list has been loaded, nothing counts as a match.
  if (!dirtyWords) return false;
  const std::string folded = engine::Text::ToUpper(srcString);
  for (const std::string& word : foldedWords_) {
    // Matches anywhere in the text, not just whole words, and ignores case: the entry "bad" is
    // found in "Badge", since "BADGE" contains "BAD".
    if (folded.find(word) != std::string::npos) return true;
  }
  return false;
}
