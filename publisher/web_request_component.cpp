/*
 * Sends HTTP requests and sorts each finished one into the callbacks the caller gave. Every
 * operation hands a sequence to StartCoroutine; the builder behind it fills a Plan with method,
 * address, body and headers, wraps the callbacks into an Outcome and passes both to Send. Send
 * runs the request and then calls the Outcome, which ends in one of the three ProcessWebResponse
 * overloads. The builders are plain functions that return Send's coroutine, so their own log lines
 * are written while the sequence is built, whereas LogSend runs inside it.
 */
#include "publisher/web_request_component.h"

#include "platform/core/log.h"
#include "platform/json/json.h"
#include "publisher/gf_log.h"
#include "publisher/vx_url_impl.h"

namespace {
using engine::WebRequestMethod;
using engine::WebRequestResult;

constexpr const char* kJsonContentType = "application/json;charset=utf-8";

/// The typed error of a request the platform did not report as a success.
ErrorResponse TypedError(const engine::WebRequest& request) {
  // The three results listed below become NetError and whatever else comes in becomes
  // UnknownError. Success is not tested here, so a caller must rule it out first, as both callers
  // in ProcessWebResponse do.
  const WebRequestResult result = request.result();
  const bool net = result == WebRequestResult::ConnectionError || result == WebRequestResult::ProtocolError ||
                   result == WebRequestResult::DataProcessingError;
  return {request.error(), net ? WebErrorTypeEnum::NetError : WebErrorTypeEnum::UnknownError};
}

/// The server's error record in a reply body; none when the body is no JSON object.
std::optional<WebErrorResponse> ReadWebErrorResponse(const std::string& body) {
  // nullopt means there is no record at all, while an object without usable fields yields a record
  // of defaults. A body such as [1,2] is valid JSON but no object, so it also gives nullopt.
  const std::optional<engine::OrderedJson> json = engine::JsonText::Parse(body);
  if (!json || !json->is_object()) return std::nullopt;
  WebErrorResponse response;
  // Each field is checked for presence and type before it is read, so a missing or mistyped one
  // keeps its default. {"errMsg":"x"} leaves errCode at 0, which the business path takes as
  // success; {"errCode":"5"} ends the same way because "5" is a string.
  if (const auto code = json->find("errCode"); code != json->end() && code->is_number()) response.errCode = code->get<int>();
  if (const auto msg = json->find("errMsg"); msg != json->end() && msg->is_string()) response.errMsg = msg->get<std::string>();
  // The cast takes any integer, named in the enum or not. The business path replaces the value
  // with BizError before the caller sees the record.
  if (const auto type = json->find("errType"); type != json->end() && type->is_number_integer())
    response.errType = static_cast<WebErrorTypeEnum>(type->get<int>());
  return response;
}

// A GET matches neither branch and leaves no line here; the GET builders that log do so
// themselves.
void LogSend(WebRequestMethod method, const std::string& url) {
  // Bodies carry login data: only the method and the address are written.
  if (method == WebRequestMethod::Post) {
    GFLog::Info("发送Post:" + url);
    engine::Debug::Log("WebRequest POST " + url);
  } else if (method == WebRequestMethod::Put) {
    GFLog::Info("发送Put:" + url);
    engine::Debug::Log("WebRequest PUT " + url);
  }
}
}  // namespace

// ---- Operations ----

void WebRequestComponent::Get(const std::string& url, const StringMap& headerData, OnCommon onComplete) {
  // The builder copies the address and headers into its Plan before it returns, so the caller's
  // references need not outlive this call although the request finishes later. The callbacks are
  // moved along the same way.
  StartCoroutine(SendGetRequest(url, headerData, std::move(onComplete)));
}
void WebRequestComponent::Get(const std::string& url, const StringMap& headerData,
                              const std::optional<StringMap>& requestData, OnCommon onComplete) {
  StartCoroutine(SendGetRequest(url, headerData, requestData, std::move(onComplete)));
}
void WebRequestComponent::Get(const std::string& url, const StringMap& headerData,
                              const std::optional<StringMap>& requestData, OnBody onComplete, OnError onError) {
  StartCoroutine(SendGetRequest(url, headerData, requestData, std::move(onComplete), std::move(onError)));
}
void WebRequestComponent::Get(const std::string& url, OnBody onSuccess, OnBizError onFail) {
  StartCoroutine(SendGetRequest(url, std::move(onSuccess), std::move(onFail)));
}
void WebRequestComponent::Post(const std::string& url, const StringMap& headerData, const std::string& requestData,
                               OnCommon onComplete) {
  StartCoroutine(SendPostRequest(url, headerData, requestData, std::move(onComplete)));
}
void WebRequestComponent::Post(const std::string& url, const StringMap& headerData, const std::string& requestData,
                               OnBody onComplete, OnError onError, float timeout) {
  StartCoroutine(SendPostRequest(url, headerData, requestData, std::move(onComplete), std::move(onError), timeout));
}
void WebRequestComponent::Post(const std::string& url, const StringMap& headerData, OnBody onComplete, OnError onError) {
  StartCoroutine(SendPostRequest(url, headerData, std::move(onComplete), std::move(onError)));
}
void WebRequestComponent::Post(const std::string& url, const std::string& reqJson, OnBody onSuccess, OnBizError onFail) {
  StartCoroutine(SendPostRequest(url, reqJson, std::move(onSuccess), std::move(onFail)));
}
void WebRequestComponent::Put(const std::string& url, const StringMap& headerData, const std::string& requestData,
                              OnBody onComplete, OnError onError) {
  StartCoroutine(SendPutRequest(url, headerData, requestData, std::move(onComplete), std::move(onError)));
}
void WebRequestComponent::Put(const std::string& url, const StringMap& headerData, const std::string& requestData,
                              OnCommon onComplete) {
  StartCoroutine(SendPutRequest(url, headerData, requestData, std::move(onComplete)));
}

// ---- Sequences ----

engine::Coroutine WebRequestComponent::SendGetRequest(const std::string& url, const StringMap& headerData,
                                                      OnCommon onComplete) {
  GFLog::Info("WebRequest =>发送Get请求:" + url);
  // The body is an engaged optional here, so Send calls SetBody; the overloads that pass nullopt
  // skip that call.
  return Send({WebRequestMethod::Get, url, std::string(), headerData}, Common(std::move(onComplete)));
}
engine::Coroutine WebRequestComponent::SendGetRequest(const std::string& url, const StringMap& headerData,
                                                      const std::optional<StringMap>& requestData, OnCommon onComplete) {
  // This line shows the address before the pairs are added; the overload with typed callbacks
  // builds the full address first and logs that.
  GFLog::Info("WebRequest =>发送Get请求:" + url);
  return Send({WebRequestMethod::Get, GetGetRequestUrl(url, requestData), std::nullopt, headerData},
              Common(std::move(onComplete)));
}
engine::Coroutine WebRequestComponent::SendGetRequest(const std::string& url, const StringMap& headerData,
                                                      const std::optional<StringMap>& requestData, OnBody onComplete,
                                                      OnError onError) {
  const std::string address = GetGetRequestUrl(url, requestData);
  GFLog::Info("发送Get:" + address);
  return Send({WebRequestMethod::Get, address, std::nullopt, headerData}, Typed(std::move(onComplete), std::move(onError)));
}
engine::Coroutine WebRequestComponent::SendGetRequest(const std::string& url, OnBody onSuccess, OnBizError onFail) {
  GFLog::Info("发送Get:" + url);
  // No headers and no body are sent, and the time-out is left out of the braces, so the Plan's
  // default of TIME_OUT applies.
  return Send({WebRequestMethod::Get, url, std::nullopt, {}}, Business(std::move(onSuccess), std::move(onFail)));
}
engine::Coroutine WebRequestComponent::SendGetRequest(const std::string& url, const StringMap& headerData,
                                                      const std::string& requestData, OnBody onComplete, OnError onFail) {
  return Send({WebRequestMethod::Get, url, requestData, headerData}, Typed(std::move(onComplete), std::move(onFail)));
}
engine::Coroutine WebRequestComponent::SendPostRequest(const std::string& url, const StringMap& headerData,
                                                       const std::string& requestData, OnCommon onComplete) {
  // The JSON content type is added here and in the business form of POST; the typed form sends the
  // caller's headers as they are.
  return Send({WebRequestMethod::Post, url, requestData, WithJsonContentType(headerData)}, Common(std::move(onComplete)));
}
engine::Coroutine WebRequestComponent::SendPostRequest(const std::string& url, const StringMap& headerData,
                                                       const std::string& requestData, OnBody onComplete,
                                                       OnError onError, float timeout) {
  // This is the one builder that fills the Plan's last member, so its caller decides how long to
  // wait.
  return Send({WebRequestMethod::Post, url, requestData, headerData, timeout},
              Typed(std::move(onComplete), std::move(onError)));
}
engine::Coroutine WebRequestComponent::SendPostRequest(const std::string& url, const StringMap& headerData,
                                                       OnBody onComplete, OnError onError) {
  // The target overload has no default time-out, so TIME_OUT is passed explicitly to wait as long
  // as the other operations do.
  return SendPostRequest(url, headerData, std::string(), std::move(onComplete), std::move(onError), TIME_OUT);
}
engine::Coroutine WebRequestComponent::SendPostRequest(const std::string& url, const std::string& reqJson,
                                                       OnBody onSuccess, OnBizError onFail) {
  return Send({WebRequestMethod::Post, url, reqJson, WithJsonContentType({})},
              Business(std::move(onSuccess), std::move(onFail)));
}
engine::Coroutine WebRequestComponent::SendPutRequest(const std::string& url, const StringMap& headerData,
                                                      const std::string& requestData, OnBody onComplete,
                                                      OnError onError) {
  return Send({WebRequestMethod::Put, url, requestData, headerData}, Typed(std::move(onComplete), std::move(onError)));
}
engine::Coroutine WebRequestComponent::SendPutRequest(const std::string& url, const StringMap& headerData,
                                                      const std::string& requestData, OnCommon onComplete) {
  return Send({WebRequestMethod::Put, url, requestData, headerData}, Common(std::move(onComplete)));
}

// Both parameters are taken by value so that the coroutine owns them. It outlives the builder that
// called it, and references to the builder's temporaries would dangle by the time the request
// finishes.
engine::Coroutine WebRequestComponent::Send(Plan plan, Outcome outcome) {
  engine::WebRequest request(plan.method, plan.url);
  // Body, time-out and headers must all be set before SendWebRequest starts the transfer.
  if (plan.body) request.SetBody(*plan.body);
  request.SetTimeout(plan.timeout);
  for (auto& [name, value] : plan.headers) request.SetRequestHeader(name, value);
  LogSend(plan.method, plan.url);
  // The sequence is suspended here until the request is done. The request is a local of the
  // coroutine, so the Outcome may read it during its call but must not keep a reference to it.
  co_await request.SendWebRequest();
  outcome(request);
}

WebRequestComponent::StringMap WebRequestComponent::WithJsonContentType(const StringMap& headerData) {
  // The default goes first and the caller's pairs follow, so Send applies a caller's own
  // Content-Type after this one. Duplicates are not removed from the list.
  StringMap headers{{"Content-Type", kJsonContentType}};
  headers.insert(headers.end(), headerData.begin(), headerData.end());
  return headers;
}

// ---- Addresses and outcomes ----

std::string WebRequestComponent::GetGetRequestUrl(const std::string& url, const std::optional<StringMap>& data) {
  // The first test also guards the dereference in the loop below.
  if (!data || data->empty()) return url;
  std::string address = url + "?";
  for (const auto& [key, value] : *data) address += VXUrlImpl::UrlEncode(key) + "=" + VXUrlImpl::UrlEncode(value) + "&";
  // Each pair ends in "&", and at least one pair exists here, so exactly one separator is dropped.
  // The pairs a=1 and b=2 build "?a=1&b=2&" and leave "?a=1&b=2".
  address.pop_back();
  return address;
}

void WebRequestComponent::ProcessWebResponse(const engine::WebRequest& request, const OnCommon& onComplete) {
  // The callback runs for success and failure alike; the caller tells them apart by the record's
  // status code and error text.
  if (onComplete) onComplete(CommonWebResponse::CreateFromWebRequest(request));
}

void WebRequestComponent::ProcessWebResponse(const engine::WebRequest& request, const OnBody& onComplete,
                                             const OnError& onFail) {
  // Only the platform's result decides. A body that carries a server error code still goes to
  // onComplete in this form.
  if (request.result() == WebRequestResult::Success) {
    if (onComplete) onComplete(request.text());
  } else if (onFail) {
    onFail(TypedError(request));
  }
}

void WebRequestComponent::ProcessWebResponse(const engine::WebRequest& request, const OnBody& onSuccess,
                                             const OnBizError& onFail) {
  // The body is not read when the request itself failed. errCode stays 0 in that report, so a
  // caller can tell it from a server refusal, whose code is at least 1.
  if (request.result() != WebRequestResult::Success) {
    const ErrorResponse error = TypedError(request);
    if (onFail) onFail({0, error.errMsg, error.errType});
    return;
  }
  // A body that is no JSON object is the caller's text, as a reply without an error code is.
  std::optional<WebErrorResponse> error = ReadWebErrorResponse(request.text());
  // An errCode of 0 or below counts as success and the whole body is passed on, record included.
  // {"errCode":0} reaches onSuccess, while {"errCode":7,"errMsg":"x"} reaches onFail with code 7
  // and its message.
  if (!error || error->errCode < 1) {
    if (onSuccess) onSuccess(request.text());
    return;
  }
  error->errType = WebErrorTypeEnum::BizError;
  if (onFail) onFail(*error);
}

WebRequestComponent::Outcome WebRequestComponent::Common(OnCommon onComplete) {
  // The closure owns the callback and captures no component pointer, since ProcessWebResponse is
  // static.
  return [onComplete = std::move(onComplete)](const engine::WebRequest& request) { ProcessWebResponse(request, onComplete); };
}
WebRequestComponent::Outcome WebRequestComponent::Typed(OnBody onComplete, OnError onError) {
  return [onComplete = std::move(onComplete), onError = std::move(onError)](const engine::WebRequest& request) {
    // The type of the error callback picks the overload: OnError leads to the typed form,
    // OnBizError in Business below to the one that reads the server's record.
    ProcessWebResponse(request, onComplete, onError);
  };
}
WebRequestComponent::Outcome WebRequestComponent::Business(OnBody onSuccess, OnBizError onFail) {
  return [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](const engine::WebRequest& request) {
    ProcessWebResponse(request, onSuccess, onFail);
  };
}
