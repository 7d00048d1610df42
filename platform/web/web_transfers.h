#pragma once
// The engine's side of web requests (web_request.h): the "Web" thread that runs every transfer
// through libcurl, and the settings. An engine service; WebRequest is the only caller.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/thread/named_thread.h"
#include "platform/web/web_request.h"
#include "platform/web/web_request_settings.h"

namespace engine {

/// Everything one transfer needs, copied for the "Web" thread.
struct WebTransferJob {
  WebRequestMethod method = WebRequestMethod::Get;
  std::string url;
  WebRequest::Headers headers;
  std::optional<std::string> body;
  double timeoutSeconds = 0;
  std::size_t maxBodyBytes = 0;
  std::shared_ptr<const std::string> extraCaPem;  // null: the system's authorities only
  std::weak_ptr<WebResponse> response;            // filled on the main thread when done
};

class WebTransfers {
 public:
  struct Queue;  // what the main thread hands the "Web" thread

  WebTransfers();
  /// Stops every transfer, also those left to finish, and joins the thread.
  ~WebTransfers();
  WebTransfers(const WebTransfers&) = delete;
  WebTransfers& operator=(const WebTransfers&) = delete;

  /// Main thread. The job's time-out and body limit must be set; gives the transfer's id.
  std::uint64_t Start(WebTransferJob job);
  /// Main thread. Ends the transfer at once, closing its connection; nothing is handed back.
  void Stop(std::uint64_t id);

  [[nodiscard]] const WebRequestSettings& settings();
  void SetSettings(WebRequestSettings settings);
  /// The extra authorities' certificates as read from the settings' file.
  [[nodiscard]] const std::shared_ptr<const std::string>& extraCaPem();

 private:
  void LoadSettings();

  std::optional<WebRequestSettings> settings_;
  std::shared_ptr<const std::string> extraCaPem_;
  std::shared_ptr<Queue> queue_;
  std::uint64_t nextId_ = 1;
  NamedThread thread_;  // started with the first transfer
};

}  // namespace engine
