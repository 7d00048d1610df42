#include "platform/web/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/thread/main_thread_dispatcher.h"
#include "platform/web/web_answerers.h"
#include "platform/web/web_transfers.h"

namespace engine {

std::string_view ToString(WebRequestResult result) noexcept {
  switch (result) {
    case WebRequestResult::InProgress: return "InProgress";
    case WebRequestResult::Success: return "Success";
    case WebRequestResult::ConnectionError: return "ConnectionError";
    case WebRequestResult::ProtocolError: return "ProtocolError";
    case WebRequestResult::DataProcessingError: return "DataProcessingError";
  }
  return "?";
}

void WebRequestOperation::await_suspend(Coroutine::Handle waiting) const {
  WaitUntil([response = response_] { return response->done; }).await_suspend(waiting);
}

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// The address's scheme in lower case; empty when the address does not parse.
std::string SchemeOf(const std::string& url) {
  CURLU* parsed = curl_url();
  std::string scheme;
  char* part = nullptr;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
    scheme = part;
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  }
  curl_free(part);
  curl_url_cleanup(parsed);
  return scheme;
}

/// The outcome an in-process answerer gives, as a transfer would report it.
WebResponse Outcome(InProcessAnswer answer, std::size_t maxBodyBytes) {
  WebResponse outcome{.done = true, .responseCode = answer.status};
  if (answer.body.size() > maxBodyBytes) {
    outcome.result = WebRequestResult::DataProcessingError;
    outcome.error = "The answer is larger than the limit of " + std::to_string(maxBodyBytes) + " bytes";
    return outcome;
  }
  const bool errorStatus = answer.status >= 400;
  outcome.result = errorStatus ? WebRequestResult::ProtocolError : WebRequestResult::Success;
  if (errorStatus) outcome.error = "HTTP " + std::to_string(answer.status);
  outcome.body = std::move(answer.body);
  return outcome;
}

}  // namespace

WebRequest::WebRequest(WebRequestMethod method, std::string url) : method_(method), url_(std::move(url)) {}

WebRequest WebRequest::Post(std::string url, std::string body) {
  WebRequest request(WebRequestMethod::Post, std::move(url));
  request.SetBody(std::move(body));
  return request;
}

WebRequest WebRequest::Put(std::string url, std::string body) {
  WebRequest request(WebRequestMethod::Put, std::move(url));
  request.SetBody(std::move(body));
  return request;
}

WebRequest::~WebRequest() { Release(); }

WebRequest::WebRequest(WebRequest&& other) noexcept
    : method_(other.method_),
      url_(std::move(other.url_)),
      headers_(std::move(other.headers_)),
      body_(std::move(other.body_)),
      hasBody_(other.hasBody_),
      timeoutSeconds_(other.timeoutSeconds_),
      leaveToFinish_(other.leaveToFinish_),
      transfer_(std::exchange(other.transfer_, 0)),
      sent_(other.sent_),
      response_(std::move(other.response_)) {}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
  if (this != &other) {
    Release();
    method_ = other.method_;
    url_ = std::move(other.url_);
    headers_ = std::move(other.headers_);
    body_ = std::move(other.body_);
    hasBody_ = other.hasBody_;
    timeoutSeconds_ = other.timeoutSeconds_;
    leaveToFinish_ = other.leaveToFinish_;
    transfer_ = std::exchange(other.transfer_, 0);
    sent_ = other.sent_;
    response_ = std::move(other.response_);
  }
  return *this;
}

void WebRequest::SetRequestHeader(std::string_view name, std::string value) {
  auto same = std::ranges::find_if(headers_, [&](const auto& header) { return SameName(header.first, name); });
  if (same != headers_.end())
    same->second = std::move(value);
  else
    headers_.emplace_back(std::string(name), std::move(value));
}

void WebRequest::SetBody(std::string bytes) {
  body_ = std::move(bytes);
  hasBody_ = true;
}

WebRequestOperation WebRequest::SendWebRequest() {
  if (sent_ || response_->done) {
    Debug::LogError("A web request is sent only once: " + url_);
    return WebRequestOperation(response_);
  }
  if (SchemeOf(url_) != "https") {
    *response_ = {.done = true, .result = WebRequestResult::ConnectionError,
                  .error = "Only https addresses are fetched: " + url_};
    return WebRequestOperation(response_);
  }
  sent_ = true;
  WebTransfers& transfers = Engine::current().Service<WebTransfers>();
  const WebRequestSettings& settings = transfers.settings();
  if (const WebAnswerers::Answerer* answerer = WebRequests::Answerers().Find(url_)) {
    InProcessAnswer answer = (*answerer)({method_, url_, headers_, hasBody_ ? std::optional(body_) : std::nullopt});
    Engine::current().dispatcher()->Post(
        [target = std::weak_ptr(response_), outcome = Outcome(std::move(answer), settings.maxBodyBytes)]() mutable {
          if (auto response = target.lock()) *response = std::move(outcome);
        });
    return WebRequestOperation(response_);
  }
  WebTransferJob job;
  job.method = method_;
  job.url = url_;
  job.headers = headers_;
  if (hasBody_) job.body = body_;
  job.timeoutSeconds = timeoutSeconds_ > 0 ? timeoutSeconds_ : settings.defaultTimeoutSeconds;
  job.maxBodyBytes = settings.maxBodyBytes;
  job.extraCaPem = transfers.extraCaPem();
  job.response = response_;
  transfer_ = transfers.Start(std::move(job));
  return WebRequestOperation(response_);
}

void WebRequest::Release() noexcept {
  if (!transfer_) return;
  const std::uint64_t transfer = std::exchange(transfer_, 0);
  if (response_->done || leaveToFinish_ || !Engine::running()) return;
  if (WebTransfers* transfers = Engine::current().FindService<WebTransfers>()) transfers->Stop(transfer);
}

}  // namespace engine
