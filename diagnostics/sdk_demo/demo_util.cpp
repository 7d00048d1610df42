/*
 * Starts web requests as coroutines on a page, turns bytes into pictures and hides session values
 * in logged text. Get and DownLoadImage share Fetch, which hands the finished request to a
 * callback whether it succeeded or not. Base64 text, files and downloads all end in Decode, where
 * a null picture means failure. GetImage alone keeps its results, in a map shared by the whole
 * program.
 */
#include "diagnostics/sdk_demo/demo_util.h"

#include <map>
#include <regex>
#include <span>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/util/base64.h"
#include "platform/web/web_request.h"

namespace sdk_demo {
namespace {

std::map<std::string, std::shared_ptr<engine::Texture2D>>& ImageCache() {
  static std::map<std::string, std::shared_ptr<engine::Texture2D>> cache;
  return cache;
}

std::shared_ptr<engine::Texture2D> Decode(std::span<const std::uint8_t> bytes, std::string name) {
  return bytes.empty() ? nullptr : engine::Texture2D::Decode(bytes, std::move(name));
}

// The span only points into `text`, so the string must outlive it. A temporary lasts just to the
// end of the full expression.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Both parameters are taken by value because the coroutine outlives the caller's statement.
// `request` belongs to the coroutine, so `done` must not keep the reference it gets.
engine::Coroutine Fetch(std::string url, std::function<void(const engine::WebRequest&)> done) {
  engine::WebRequest request = engine::WebRequest::Get(std::move(url));
  co_await request.SendWebRequest();
  done(request);
}

}  // namespace

void DemoUtil::Log(const std::string& text) { engine::Debug::Log("[VXSDK] " + MaskSecrets(text)); }

void DemoUtil::Get(engine::Component& host, std::string url, TextAction action) {
  // Logged before the move below, which may leave `url` empty.
  Log("get " + url);
  host.StartCoroutine(Fetch(std::move(url), [action = std::move(action)](const engine::WebRequest& request) {
    if (request.result() == engine::WebRequestResult::Success) {
      Log("ret " + request.text());
      if (action) action(request.text());
    } else {
      Log("ret err: " + request.error());
      if (action) action(std::nullopt);
    }
  }));
}

std::string DemoUtil::UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string encoded;
  for (const char c : text) {
    // 'A' is 0x41 and gives "%41". Where char is signed, a byte such as 0xe4 would be negative and
    // index outside kHex; after the cast it gives 14 and 4, so "%e4".
    const auto byte = static_cast<unsigned char>(c);
    encoded += {'%', kHex[byte >> 4], kHex[byte & 15]};
  }
  return encoded;
}

std::string DemoUtil::PickNum(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

std::shared_ptr<engine::Texture2D> DemoUtil::Base64ToTexture(std::string_view text) {
  const auto bytes = engine::Base64::Decode(text);
  return bytes ? Decode(*bytes, "base64") : nullptr;
}

std::shared_ptr<engine::Texture2D> DemoUtil::LoadImage(const std::string& path) {
  const auto bytes = engine::File::ReadAllBytes(path);
  return bytes ? Decode(*bytes, path) : nullptr;
}

void DemoUtil::DownLoadImage(engine::Component& host, std::string url, std::string savePath, ImageAction action) {
  Log("get " + url);
  host.StartCoroutine(Fetch(std::move(url), [savePath = std::move(savePath), action = std::move(action)](
                                                 const engine::WebRequest& request) {
    // Stays null when the request fails or the body is no picture; `action` runs in both cases.
    std::shared_ptr<engine::Texture2D> image;
    if (request.result() == engine::WebRequestResult::Success) image = Decode(Bytes(request.text()), request.url());
    else Log("ret err: " + request.error());
    // Stores the decoded picture encoded anew, not the downloaded bytes. The write's result does
    // not change what `action` gets.
    if (image && !savePath.empty()) SaveImage(*image, savePath);
    if (action) action(image);
  }));
}

bool DemoUtil::SaveImage(const engine::Texture2D& image, const std::string& path) {
  return engine::File::WriteAllBytes(path, image.EncodeToPNG());
}

std::shared_ptr<engine::Texture2D> DemoUtil::GetImage(const std::string& path) {
  auto& cache = ImageCache();
  // A hit does not look at the file, so a file rewritten later still gives the picture first
  // loaded.
  if (const auto found = cache.find(path); found != cache.end()) return found->second;
  if (!engine::File::Exists(path)) return nullptr;
  std::shared_ptr<engine::Texture2D> image = LoadImage(path);
  // A failed load is not kept, so the next call tries the file again.
  if (image) cache[path] = image;
  return image;
}

std::string DemoUtil::MaskSecrets(const std::string& text) {
  std::string masked = text;
  for (const std::string_view key : {std::string_view("ext"), std::string_view("oauthData")}) {
    // A JSON member "key": "value". Written into a JSON string, its quotes carry a run of n
    // backslashes (n grows with each depth), and its value ends at the first quote that follows
    // exactly n backslashes: the value's own quotes follow more.
    for (std::size_t at = masked.find(key); at != std::string::npos; at = masked.find(key, at + 1)) {
      if (at == 0 || masked[at - 1] != '"') continue;
      std::size_t begin = at - 1;
      while (begin > 0 && masked[begin - 1] == '\\') --begin;
      // For `\"ext\": \"ab\"` this is `\"`. The same run must close the key and open the value, or
      // the match is passed over.
      const std::string quote = masked.substr(begin, at - begin);  // the backslashes and the quote
      std::size_t next = at + key.size();
      if (masked.compare(next, quote.size(), quote) != 0) continue;
      next += quote.size();
      while (next < masked.size() && (masked[next] == ' ' || masked[next] == ':')) ++next;
      if (masked.compare(next, quote.size(), quote) != 0) continue;
      const std::size_t value = next + quote.size();
      const std::size_t slashes = quote.size() - 1;
      std::size_t end = value;
      for (std::size_t run = 0; end < masked.size(); ++end) {
        // In `"ext":"a\"b"` slashes is 0. The quote after `a\` has a run of 1 and is passed; the
        // one after `b` has 0 and ends the value.
        if (masked[end] == '"' && run == slashes) break;
        run = masked[end] == '\\' ? run + 1 : 0;
      }
      if (end >= masked.size()) continue;
      // Steps back over the backslashes of the closing quote, so they stay and the JSON keeps its
      // form.
      const std::size_t valueEnd = end - slashes;
      masked.replace(value, valueEnd - value, "***");
    }
  }
  // A query pair.
  static const std::regex query(R"re(([?&](?:ext|oauthData)=)[^&#\s]*)re");
  // `?uid=7&ext=ab#x` becomes `?uid=7&ext=***#x`: $1 puts back the separator and the key.
  return std::regex_replace(masked, query, "$1***");
}

}  // namespace sdk_demo
