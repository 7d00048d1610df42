#pragma once
// DemoUtil: the SDK test pages' helpers: the SDK's log, a web GET with a completion, URL and
// digit helpers, and pictures from Base64, files and addresses. Everything a page traces or logs
// goes through MaskSecrets, so the account's session ("ext") and the server's authorisation
// ("oauthData") never show in the log or on screen.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/render/texture.h"

namespace sdk_demo {

class DemoUtil {
 public:
  using TextAction = std::function<void(const std::optional<std::string>& body)>;
  using ImageAction = std::function<void(std::shared_ptr<engine::Texture2D> image)>;

  /// To the engine log under the SDK's tag.
  static void Log(const std::string& text);
  /// Fetches the address on a sequence of `host`: logs "get " + url, then "ret " + body and
  /// `action(body)`, or "ret err: " + error and `action(none)`.
  static void Get(engine::Component& host, std::string url, TextAction action);

  /// Every UTF-8 byte as "%" and two lower-case hexadecimal digits.
  [[nodiscard]] static std::string UrlEncode(std::string_view text);
  /// Only the digits 0 to 9.
  [[nodiscard]] static std::string PickNum(std::string_view text);

  [[nodiscard]] static std::shared_ptr<engine::Texture2D> Base64ToTexture(std::string_view text);
  [[nodiscard]] static std::shared_ptr<engine::Texture2D> LoadImage(const std::string& path);
  /// Fetches a picture; with a save path it is stored there as PNG; then `action(image)` (none
  /// when it failed).
  static void DownLoadImage(engine::Component& host, std::string url, std::string savePath, ImageAction action);
  static bool SaveImage(const engine::Texture2D& image, const std::string& path);
  /// From the cache by path, else from the file when it exists (then cached).
  [[nodiscard]] static std::shared_ptr<engine::Texture2D> GetImage(const std::string& path);

  /// The text with the values of "ext" and "oauthData" hidden, in JSON (also JSON written inside
  /// a JSON string) and in URL queries.
  [[nodiscard]] static std::string MaskSecrets(const std::string& text);
};

}  // namespace sdk_demo
