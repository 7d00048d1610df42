/*
 * Offers HTTP calls at two levels: Get, Post and Put start a request, while the matching Send
 * functions return a sequence for the caller to start. The callback types choose how the result is
 * reported. OnCommon receives one record for success and failure, OnBody with OnError splits them
 * by the platform's result, and OnBody with OnBizError also looks for an error code in the
 * server's body. All forms meet in the private Send, which takes a Plan saying what to send and an
 * Outcome saying how to report it.
 */
#pragma once
// WebRequestComponent: the shell's HTTP client. Each operation starts a timed sequence on the
// component and returns at once; the outcome reaches the caller's callbacks on the main thread
// in the operation's shape (web_responses.h). An empty callback drops that outcome. Nothing is
// queued, limited or retried.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/web/web_request.h"
#include "publisher/component_base.h"
#include "publisher/web_responses.h"

class WebRequestComponent : public engine::Cloneable<WebRequestComponent, ComponentBase> {
 public:
  /// Names and values in the order given.
  using StringMap = std::vector<std::pair<std::string, std::string>>;
  using OnCommon = std::function<void(const CommonWebResponse&)>;
  using OnBody = std::function<void(const std::string&)>;
  using OnError = std::function<void(const ErrorResponse&)>;
  using OnBizError = std::function<void(const WebErrorResponse&)>;

  /// Seconds every operation without a time-out of its own waits.
  static constexpr float TIME_OUT = 15;

  void Get(const std::string& url, const StringMap& headerData, OnCommon onComplete);
  // An absent list and an empty one both leave the address without a query.
  void Get(const std::string& url, const StringMap& headerData, const std::optional<StringMap>& requestData,
           OnCommon onComplete);
  // At most one of the two callbacks runs for a request.
  void Get(const std::string& url, const StringMap& headerData, const std::optional<StringMap>& requestData,
           OnBody onComplete, OnError onError);
  // Sends no headers; the server's errCode decides between the callbacks once the request itself
  // has succeeded.
  void Get(const std::string& url, OnBody onSuccess, OnBizError onFail);
  void Post(const std::string& url, const StringMap& headerData, const std::string& requestData, OnCommon onComplete);
  // `timeout` has no default here, and no JSON content type is added to the headers.
  void Post(const std::string& url, const StringMap& headerData, const std::string& requestData, OnBody onComplete,
            OnError onError, float timeout);
  // Sends an empty body and waits TIME_OUT seconds.
  void Post(const std::string& url, const StringMap& headerData, OnBody onComplete, OnError onError);
  // `reqJson` is sent as it stands, without a check that it is JSON, under a JSON content type as
  // the sole header set here.
  void Post(const std::string& url, const std::string& reqJson, OnBody onSuccess, OnBizError onFail);
  // Both Put forms send the headers as given, so a content type has to come from the caller.
  void Put(const std::string& url, const StringMap& headerData, const std::string& requestData, OnBody onComplete,
           OnError onError);
  void Put(const std::string& url, const StringMap& headerData, const std::string& requestData, OnCommon onComplete);

  // The sequences behind the operations, not started.
  [[nodiscard]] engine::Coroutine SendGetRequest(const std::string& url, const StringMap& headerData, OnCommon onComplete);
  [[nodiscard]] engine::Coroutine SendGetRequest(const std::string& url, const StringMap& headerData,
                                                 const std::optional<StringMap>& requestData, OnCommon onComplete);
  [[nodiscard]] engine::Coroutine SendGetRequest(const std::string& url, const StringMap& headerData,
                                                 const std::optional<StringMap>& requestData, OnBody onComplete,
                                                 OnError onError);
  [[nodiscard]] engine::Coroutine SendGetRequest(const std::string& url, OnBody onSuccess, OnBizError onFail);
  /// A GET carrying `requestData` as its body; no operation sends it.
  [[nodiscard]] engine::Coroutine SendGetRequest(const std::string& url, const StringMap& headerData,
                                                 const std::string& requestData, OnBody onComplete, OnError onFail);
  [[nodiscard]] engine::Coroutine SendPostRequest(const std::string& url, const StringMap& headerData,
                                                  const std::string& requestData, OnCommon onComplete);
  [[nodiscard]] engine::Coroutine SendPostRequest(const std::string& url, const StringMap& headerData,
                                                  const std::string& requestData, OnBody onComplete, OnError onError,
                                                  float timeout);
  [[nodiscard]] engine::Coroutine SendPostRequest(const std::string& url, const StringMap& headerData, OnBody onComplete,
                                                  OnError onError);
  [[nodiscard]] engine::Coroutine SendPostRequest(const std::string& url, const std::string& reqJson, OnBody onSuccess,
                                                  OnBizError onFail);
  [[nodiscard]] engine::Coroutine SendPutRequest(const std::string& url, const StringMap& headerData,
                                                 const std::string& requestData, OnBody onComplete, OnError onError);
  [[nodiscard]] engine::Coroutine SendPutRequest(const std::string& url, const StringMap& headerData,
                                                 const std::string& requestData, OnCommon onComplete);

  /// The address with the pairs as its query, keys and values escaped; unchanged without pairs.
  [[nodiscard]] static std::string GetGetRequestUrl(const std::string& url, const std::optional<StringMap>& data);

  // The three overloads read result, text or error from the request, so it must be finished when
  // they are called.
  static void ProcessWebResponse(const engine::WebRequest& request, const OnCommon& onComplete);
  static void ProcessWebResponse(const engine::WebRequest& request, const OnBody& onComplete, const OnError& onFail);
  // onFail serves two cases: errCode 0 with a network or unknown error type when the request
  // failed, and errCode 1 or more with BizError when the server refused.
  static void ProcessWebResponse(const engine::WebRequest& request, const OnBody& onSuccess, const OnBizError& onFail);

 private:
  /// One request as a sequence builds it.
  struct Plan {
    // The builders fill this struct by position, so the order of the members is part of their
    // contract; a new member belongs at the end.
    engine::WebRequestMethod method = engine::WebRequestMethod::Get;
    std::string url;
    // nullopt means SetBody is not called at all, which differs from an engaged but empty body.
    std::optional<std::string> body;
    StringMap headers;
    // Stands last so that a builder may leave it out and get the default.
    float timeout = TIME_OUT;
  };
  using Outcome = std::function<void(const engine::WebRequest&)>;
  // Static, so the running sequence depends on its own Plan and Outcome and not on the component.
  // The Outcome is called untested and must not be empty.
  [[nodiscard]] static engine::Coroutine Send(Plan plan, Outcome outcome);
  [[nodiscard]] static Outcome Common(OnCommon onComplete);
  [[nodiscard]] static Outcome Typed(OnBody onComplete, OnError onError);
  [[nodiscard]] static Outcome Business(OnBody onSuccess, OnBizError onFail);
  [[nodiscard]] static StringMap WithJsonContentType(const StringMap& headerData);
};
