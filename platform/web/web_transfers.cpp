#include "platform/web/web_transfers.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/json/content_settings.h"
#include "platform/storage/files.h"
#include "platform/thread/main_thread_dispatcher.h"

namespace engine {

// What the main thread hands the "Web" thread. The multi handle is the thread's own but for
// curl_multi_wakeup, which libcurl allows from any thread.
struct WebTransfers::Queue {
  Mutex mutex;
  std::vector<std::pair<std::uint64_t, WebTransferJob>> starting;
  std::vector<std::uint64_t> stopping;
  CURLM* multi = curl_multi_init();
  std::shared_ptr<MainThreadDispatcher> dispatcher;

  ~Queue() { curl_multi_cleanup(multi); }
  void Wake() const { curl_multi_wakeup(multi); }
};

namespace {

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer, on the "Web" thread from its start to its end.
class Transfer {
 public:
  Transfer(std::uint64_t id, WebTransferJob job) : id_(id), job_(std::move(job)), easy_(curl_easy_init()) {}
  ~Transfer() {
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  [[nodiscard]] std::uint64_t id() const noexcept { return id_; }
  [[nodiscard]] CURL* easy() const noexcept { return easy_; }
  [[nodiscard]] const std::weak_ptr<WebResponse>& response() const noexcept { return job_.response; }

  /// False when libcurl refused the set-up (the message is in the outcome).
  bool Prepare(CURLcode& failure);
  [[nodiscard]] WebResponse Outcome(CURLcode code);

 private:
  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t ReceiveHeader(char* data, std::size_t size, std::size_t count, void* self);
  static CURLcode AddExtraAuthorities(CURL* easy, void* sslContext, void* pem);
  void AddHeader(const std::string& line) { headers_ = curl_slist_append(headers_, line.c_str()); }

  std::uint64_t id_;
  WebTransferJob job_;
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  std::string received_;
  std::string statusLine_;
  bool overLimit_ = false;
  char errorText_[CURL_ERROR_SIZE] = {};
};

const char* MethodName(WebRequestMethod method) {
  switch (method) {
    case WebRequestMethod::Post: return "POST";
    case WebRequestMethod::Put: return "PUT";
    default: return "GET";
  }
}

bool HasHeader(const WebRequest::Headers& headers, std::string_view name) {
  for (const auto& [present, value] : headers) {
    if (present.size() == name.size() &&
        std::equal(present.begin(), present.end(), name.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
      return true;
  }
  return false;
}

bool Transfer::Prepare(CURLcode& failure) {
  failure = easy_ ? CURLE_OK : CURLE_FAILED_INIT;
  if (!easy_) return false;
  auto set = [&](CURLoption option, auto value) {
    const CURLcode code = curl_easy_setopt(easy_, option, value);
    if (code != CURLE_OK && failure == CURLE_OK) failure = code;
  };
  set(CURLOPT_PRIVATE, static_cast<void*>(this));
  set(CURLOPT_ERRORBUFFER, errorText_);
  set(CURLOPT_URL, job_.url.c_str());
  set(CURLOPT_NOSIGNAL, 1L);
  // Only https, also where a redirect leads, and never more than five hops.
  set(CURLOPT_PROTOCOLS_STR, "https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, 5L);
  // The checks stay on whatever libcurl's defaults may become.
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (job_.extraCaPem) {
    set(CURLOPT_SSL_CTX_FUNCTION, &Transfer::AddExtraAuthorities);
    set(CURLOPT_SSL_CTX_DATA, static_cast<void*>(const_cast<std::string*>(job_.extraCaPem.get())));
  }
  set(CURLOPT_TIMEOUT_MS, long(job_.timeoutSeconds * 1000.0 + 0.5));
  set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(job_.maxBodyBytes));
  set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  set(CURLOPT_WRITEDATA, static_cast<void*>(this));
  set(CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
  set(CURLOPT_HEADERDATA, static_cast<void*>(this));

  // A body goes out as it is; a POST or PUT without one sends an empty one.
  if (job_.body || job_.method != WebRequestMethod::Get) {
    set(CURLOPT_POSTFIELDS, job_.body ? job_.body->data() : "");
    set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(job_.body ? job_.body->size() : 0));
    if (job_.method != WebRequestMethod::Post) set(CURLOPT_CUSTOMREQUEST, MethodName(job_.method));
    // libcurl would add a form content type of its own to a body that names none.
    if (!HasHeader(job_.headers, "Content-Type")) AddHeader("Content-Type:");
  } else {
    set(CURLOPT_HTTPGET, 1L);
  }
  for (const auto& [name, value] : job_.headers) AddHeader(value.empty() ? name + ";" : name + ": " + value);
  AddHeader("Expect:");  // no 100-continue round trip before large bodies
  set(CURLOPT_HTTPHEADER, headers_);
  return failure == CURLE_OK;
}

std::size_t Transfer::Receive(char* data, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  const std::size_t bytes = size * count;
  if (transfer.received_.size() + bytes > transfer.job_.maxBodyBytes) {
    transfer.overLimit_ = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  transfer.received_.append(data, bytes);
  return bytes;
}

// Keeps the status line of the last answer (after redirects, the final one) for the error text.
std::size_t Transfer::ReceiveHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    transfer.statusLine_ = line;
  }
  return size * count;
}

CURLcode Transfer::AddExtraAuthorities(CURL*, void* sslContext, void* pem) {
  const auto& text = *static_cast<const std::string*>(pem);
  BIO* source = BIO_new_mem_buf(text.data(), int(text.size()));
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  int added = 0;
  while (X509* certificate = PEM_read_bio_X509(source, nullptr, nullptr, nullptr)) {
    added += X509_STORE_add_cert(store, certificate) == 1;
    X509_free(certificate);
  }
  ERR_clear_error();  // the read that found no further certificate leaves an error behind
  BIO_free(source);
  return added > 0 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

bool IsDataProcessing(CURLcode code) {
  return code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED || code == CURLE_BAD_CONTENT_ENCODING;
}

WebResponse Transfer::Outcome(CURLcode code) {
  WebResponse response;
  response.done = true;
  if (easy_) curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.responseCode);
  if (code == CURLE_OK) {
    const bool errorStatus = response.responseCode >= 400;
    response.result = errorStatus ? WebRequestResult::ProtocolError : WebRequestResult::Success;
    if (errorStatus) response.error = statusLine_.empty() ? "HTTP " + std::to_string(response.responseCode) : statusLine_;
  } else if (overLimit_ || code == CURLE_FILESIZE_EXCEEDED) {
    response.result = WebRequestResult::DataProcessingError;
    response.error = "The answer is larger than the limit of " + std::to_string(job_.maxBodyBytes) + " bytes";
  } else {
    response.result = IsDataProcessing(code) ? WebRequestResult::DataProcessingError : WebRequestResult::ConnectionError;
    response.error = errorText_[0] ? std::string(errorText_) : std::string(curl_easy_strerror(code));
  }
  response.body = std::move(received_);
  return response;
}

void Hand(MainThreadDispatcher& dispatcher, std::weak_ptr<WebResponse> target, WebResponse outcome) {
  dispatcher.Post([target = std::move(target), outcome = std::move(outcome)]() mutable {
    if (auto response = target.lock()) *response = std::move(outcome);
  });
}

// The "Web" thread: adds, stops and drives every transfer, handing each outcome to the main
// thread as it ends.
void RunTransfers(const std::stop_token& stop, WebTransfers::Queue& queue) {
  std::stop_callback wake(stop, [&queue] { queue.Wake(); });
  std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> running;
  auto end = [&](std::uint64_t id) {
    auto it = running.find(id);
    if (it == running.end()) return;
    curl_multi_remove_handle(queue.multi, it->second->easy());
    running.erase(it);
  };
  while (!stop.stop_requested()) {
    std::vector<std::pair<std::uint64_t, WebTransferJob>> starting;
    std::vector<std::uint64_t> stopping;
    {
      Lock lock(queue.mutex);
      starting.swap(queue.starting);
      stopping.swap(queue.stopping);
    }
    for (auto& [id, job] : starting) {  // before the stops: a transfer may be stopped as it starts
      auto transfer = std::make_unique<Transfer>(id, std::move(job));
      CURLcode failure;
      if (!transfer->Prepare(failure) || curl_multi_add_handle(queue.multi, transfer->easy()) != CURLM_OK) {
        Hand(*queue.dispatcher, transfer->response(), transfer->Outcome(failure == CURLE_OK ? CURLE_FAILED_INIT : failure));
        continue;
      }
      running.emplace(id, std::move(transfer));
    }
    for (std::uint64_t id : stopping) end(id);

    int active = 0;
    curl_multi_perform(queue.multi, &active);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(queue.multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* owner = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
      auto& transfer = *static_cast<Transfer*>(owner);
      Hand(*queue.dispatcher, transfer.response(), transfer.Outcome(message->data.result));
      end(transfer.id());
    }
    curl_multi_poll(queue.multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& [id, transfer] : running) curl_multi_remove_handle(queue.multi, transfer->easy());
}

}  // namespace

WebTransfers::WebTransfers() : queue_((InitialiseCurlOnce(), std::make_shared<Queue>())) {
  queue_->dispatcher = MainThreadDispatcher::Current();
}

WebTransfers::~WebTransfers() {
  thread_.RequestStop();
  thread_.Join();
}

std::uint64_t WebTransfers::Start(WebTransferJob job) {
  const std::uint64_t id = nextId_++;
  {
    Lock lock(queue_->mutex);
    queue_->starting.emplace_back(id, std::move(job));
  }
  if (!thread_.joinable())
    thread_ = NamedThread("Web", [queue = queue_](std::stop_token stop) { RunTransfers(stop, *queue); });
  queue_->Wake();
  return id;
}

void WebTransfers::Stop(std::uint64_t id) {
  {
    Lock lock(queue_->mutex);
    queue_->stopping.push_back(id);
  }
  queue_->Wake();
}

// ---- Settings ----

void WebTransfers::LoadSettings() {
  if (settings_) return;
  WebRequestSettings settings;
  ReadContentSettings("config/web_requests.json",
                      {{"defaultTimeoutSeconds", "a number of seconds above 0",
                        [&](const OrderedJson& value) {
                          if (!value.is_number() || value.get<double>() <= 0) return false;
                          settings.defaultTimeoutSeconds = value.get<double>();
                          return true;
                        }},
                       {"maxBodyBytes", "a whole number of bytes above 0",
                        [&](const OrderedJson& value) {
                          if (!value.is_number_unsigned() || value.get<std::size_t>() == 0) return false;
                          settings.maxBodyBytes = value.get<std::size_t>();
                          return true;
                        }},
                       {"extraCaFile", "a file name", [&](const OrderedJson& value) {
                          if (value.is_string()) settings.extraCaFile = value.get<std::string>();
                          return value.is_string();
                        }}});
  SetSettings(std::move(settings));
}

const WebRequestSettings& WebTransfers::settings() {
  LoadSettings();
  return *settings_;
}

void WebTransfers::SetSettings(WebRequestSettings settings) {
  extraCaPem_.reset();
  if (!settings.extraCaFile.empty()) {
    const std::filesystem::path file =
        settings.extraCaFile.is_relative() ? Application::contentPath() / settings.extraCaFile : settings.extraCaFile;
    if (std::optional<std::string> pem = File::ReadAllText(file))
      extraCaPem_ = std::make_shared<const std::string>(std::move(*pem));
    else
      Debug::LogError("Cannot read the certificate authorities in " + file.string() + "; only the system's are trusted");
  }
  settings_ = std::move(settings);
}

const std::shared_ptr<const std::string>& WebTransfers::extraCaPem() {
  LoadSettings();
  return extraCaPem_;
}

namespace WebRequests {
const WebRequestSettings& Settings() { return Engine::current().Service<WebTransfers>().settings(); }
void SetSettings(WebRequestSettings settings) { Engine::current().Service<WebTransfers>().SetSettings(std::move(settings)); }
}  // namespace WebRequests

}  // namespace engine
