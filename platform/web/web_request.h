#pragma once
// An HTTPS request, sent from a timed sequence and finished on the main thread:
//
//   Coroutine Reporter::Send(std::string report) {
//     WebRequest request = WebRequest::Post(url, std::move(report));
//     request.SetRequestHeader("Content-Type", "application/json; charset=utf-8");
//     request.SetTimeout(5);
//     co_await request.SendWebRequest();
//     if (request.result() == WebRequestResult::Success) Show(request.text());
//     else Debug::LogError(request.error() + " (" + std::to_string(request.responseCode()) + ")");
//   }
//
// The transfer runs on the engine's "Web" thread (libcurl) and its outcome is handed to the
// main thread by the dispatcher, so a sequence resumes at the frame's usual point, never
// elsewhere. Certificates and host names are always checked, against the system's authorities
// and the settings' extra file; only https addresses are fetched, and redirects are followed at
// most 5 times, to https only. A request without a time-out of its own gets the settings'
// default; an answer larger than the settings' limit is a data-processing error.
//
// An address under a prefix registered with the in-process answerers (web_answerers.h) is not
// sent: its answerer answers, and the outcome comes through the dispatcher on a later frame.
//
// Destroying a request that has not finished stops its transfer and releases it: a sequence
// that is stopped, or whose component goes away, takes its request with it. A request left to
// finish (LeaveToFinish) goes on being sent when it is destroyed, and its answer goes unheard.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/web/web_request_result.h"

namespace engine {

enum class WebRequestMethod { Get, Post, Put };

/// Awaited by a timed sequence: resumes once the request is done.
class WebRequestOperation {
 public:
  explicit WebRequestOperation(std::shared_ptr<const WebResponse> response) : response_(std::move(response)) {}
  [[nodiscard]] bool isDone() const noexcept { return response_->done; }

  bool await_ready() const noexcept { return isDone(); }
  void await_suspend(Coroutine::Handle waiting) const;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<const WebResponse> response_;
};

class WebRequest {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  WebRequest(WebRequestMethod method, std::string url);
  [[nodiscard]] static WebRequest Get(std::string url) { return {WebRequestMethod::Get, std::move(url)}; }
  [[nodiscard]] static WebRequest Post(std::string url, std::string body);
  [[nodiscard]] static WebRequest Put(std::string url, std::string body);
  ~WebRequest();
  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // ---- Before sending ----
  /// Headers go out in the order first set; setting a name again (in any letter case) replaces
  /// its value in place.
  void SetRequestHeader(std::string_view name, std::string value);
  /// The raw bytes sent as the body (a GET may carry one too). No body: none is sent.
  void SetBody(std::string bytes);
  /// Seconds of real time for the whole transfer; 0 or less: the settings' default.
  void SetTimeout(double seconds) noexcept { timeoutSeconds_ = seconds; }
  /// Once sent, the transfer goes on when this request is destroyed; its answer goes unheard.
  void LeaveToFinish() noexcept { leaveToFinish_ = true; }

  /// Starts the transfer (once); await the operation to wait until it is done. An address that
  /// is not https fails here as a connection error, before anything is sent; one an in-process
  /// answerer takes is answered by it.
  WebRequestOperation SendWebRequest();

  // ---- The outcome ----
  [[nodiscard]] bool isDone() const noexcept { return response_->done; }
  [[nodiscard]] WebRequestResult result() const noexcept { return response_->result; }
  [[nodiscard]] long responseCode() const noexcept { return response_->responseCode; }
  [[nodiscard]] const std::string& error() const noexcept { return response_->error; }
  /// The answer's body, kept in memory.
  [[nodiscard]] const std::string& text() const noexcept { return response_->body; }

  [[nodiscard]] WebRequestMethod method() const noexcept { return method_; }
  [[nodiscard]] const std::string& url() const noexcept { return url_; }
  [[nodiscard]] const Headers& requestHeaders() const noexcept { return headers_; }

 private:
  void Release() noexcept;

  WebRequestMethod method_;
  std::string url_;
  Headers headers_;
  std::string body_;
  bool hasBody_ = false;
  double timeoutSeconds_ = 0;
  bool leaveToFinish_ = false;
  std::uint64_t transfer_ = 0;  // the running transfer's id; 0 before sending and once released
  bool sent_ = false;          // once sent, also when an in-process answerer took it
  std::shared_ptr<WebResponse> response_ = std::make_shared<WebResponse>();
};

}  // namespace engine
