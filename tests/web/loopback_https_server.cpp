/*
 * Runs a small server on a loopback port with one background thread, in one of two modes. With a
 * certificate it completes a TLS handshake, reads one request, passes it to the handler and sends
 * the reply; without one it accepts connections and stays silent until the client hangs up.
 * Connections are served one after another. The thread updates its counters and the list of
 * requests under a mutex and signals a condition variable, on which the waiting calls sleep.
 */
#include "web/loopback_https_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <stdexcept>

namespace engine::testing {
namespace {
// Serve takes no more connections after this many or once the lifetime below has passed, whichever
// comes first, so a forgotten server ends by itself.
constexpr int kMaxConnections = 64;
constexpr auto kLifetime = std::chrono::seconds(30);
constexpr int kPollMilliseconds = 20;

// Blocking reads and writes on a served connection give up after this long.
void BoundWaits(int connection) {
  timeval limit{.tv_sec = 5, .tv_usec = 0};
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

// False covers a time-out and a failed poll alike; the callers go round their loops again and so
// look at the stop request every 20 ms or so.
bool Readable(int fd) {
  pollfd watched{.fd = fd, .events = POLLIN, .revents = 0};
  return poll(&watched, 1, kPollMilliseconds) > 0;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return std::string(text);
}

// The request in `raw` (head and body), or nothing while it is incomplete.
std::optional<ReceivedRequest> Parse(const std::string& raw) {
  const std::size_t headEnd = raw.find("\r\n\r\n");
  if (headEnd == std::string::npos) return std::nullopt;
  ReceivedRequest request;
  std::size_t lineStart = 0;
  std::size_t contentLength = 0;
  for (bool first = true; lineStart < headEnd; first = false) {
    // The last header line ends exactly at headEnd, so lineStart then becomes headEnd + 2 and the
    // loop ends.
    const std::size_t lineEnd = raw.find("\r\n", lineStart);
    const std::string_view line(raw.data() + lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 2;
    if (first) {
      const std::size_t space = line.find(' ');
      request.method = std::string(line.substr(0, space));
      // The target lies between the first and the last space: in GET /a HTTP/1.1 these are at 3
      // and 6, so 2 characters are taken from position 4.
      request.target = std::string(line.substr(space + 1, line.rfind(' ') - space - 1));
      continue;
    }
    const std::size_t colon = line.find(':');
    request.headers.emplace_back(std::string(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    if (request.headers.back().first == "Content-Length") contentLength = std::stoul(request.headers.back().second);
  }
  const std::size_t bodyStart = headEnd + 4;
  if (raw.size() < bodyStart + contentLength) return std::nullopt;
  request.body = raw.substr(bodyStart, contentLength);
  return request;
}

std::string Serialise(const TestReply& reply) {
  std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\nConnection: close\r\n";
  // Without the length, only the end of the connection tells the client where the body stops.
  if (reply.withLength) text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  for (const auto& [name, value] : reply.headers) text += name + ": " + value + "\r\n";
  return text + "\r\n" + reply.body;
}

}  // namespace

struct LoopbackHttpsServer::SslContext {
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  ~SslContext() { SSL_CTX_free(context); }
};

LoopbackHttpsServer::LoopbackHttpsServer(const TestCertificate& certificate, Handler handler)
    : ssl_(std::make_unique<SslContext>()), handler_(std::move(handler)) {
  if (SSL_CTX_use_certificate(ssl_->context, certificate.certificate.get()) != 1 ||
      SSL_CTX_use_PrivateKey(ssl_->context, certificate.key.get()) != 1)
    throw std::runtime_error("The test server cannot use its certificate");
  // Listening comes last because it starts the thread, which uses the context and the handler.
  Listen();
}

LoopbackHttpsServer::LoopbackHttpsServer() { Listen(); }

LoopbackHttpsServer::~LoopbackHttpsServer() {
  // The thread must have ended before the listener is closed, because Serve polls and accepts on
  // it.
  thread_.RequestStop();
  thread_.Join();
  close(listener_);
}

void LoopbackHttpsServer::Listen() {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // any free port
  socklen_t length = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("The test server cannot listen on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  thread_ = NamedThread("TestHttps", [this](std::stop_token stop) { Serve(stop); });
}

std::string LoopbackHttpsServer::Url(std::string_view path, std::string_view scheme) const {
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackHttpsServer::Serve(std::stop_token stop) {
  const auto until = std::chrono::steady_clock::now() + kLifetime;
  // The loop header does not advance served; it grows only when a connection is accepted, so idle
  // polls do not use up the limit.
  for (int served = 0; served < kMaxConnections && !stop.stop_requested() && std::chrono::steady_clock::now() < until;) {
    if (!Readable(listener_)) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    ++served;
    Count(accepted_);
    BoundWaits(connection);
    if (ssl_)
      Answer(connection);
    else
      WaitForClose(stop, connection);
    close(connection);
  }
}

void LoopbackHttpsServer::Answer(int connection) {
  SSL* session = SSL_new(ssl_->context);
  SSL_set_fd(session, connection);
  if (SSL_accept(session) == 1) {  // a client that distrusts the certificate ends the handshake here
    std::string raw;
    std::optional<ReceivedRequest> request;
    char buffer[16384];
    while (!(request = Parse(raw))) {
      const int read = SSL_read(session, buffer, sizeof buffer);
      // A time-out, an error or a close before the request is complete leaves request empty, and
      // then no handler runs and nothing is sent.
      if (read <= 0) break;
      raw.append(buffer, std::size_t(read));
    }
    if (request) {
      // The handler runs on the server thread without the mutex, so a slow one does not block
      // received() or the waiting calls. The reply is built first because the next step moves the
      // request away.
      const std::string reply = Serialise(handler_(*request));
      {
        // Recorded before the reply is written, so a client that has its answer will find its
        // request in received().
        Lock lock(mutex_);
        received_.push_back(std::move(*request));
      }
      changed_.notify_all();
      SSL_write(session, reply.data(), int(reply.size()));
      SSL_shutdown(session);
    }
  }
  SSL_free(session);
  Count(closed_);
}

void LoopbackHttpsServer::WaitForClose(const std::stop_token& stop, int connection) {
  char byte;
  while (!stop.stop_requested()) {
    if (!Readable(connection)) continue;
    const ssize_t read = recv(connection, &byte, 1, 0);
    // Received bytes are thrown away. A read of 0 is an orderly close, while EAGAIN only means
    // that nothing was there to read.
    if (read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) break;  // the client hung up
  }
  Count(closed_);
}

void LoopbackHttpsServer::Count(int& counter) {
  {
    Lock lock(mutex_);
    ++counter;
  }
  changed_.notify_all();
}

std::vector<ReceivedRequest> LoopbackHttpsServer::received() const {
  Lock lock(mutex_);
  return received_;
}

int LoopbackHttpsServer::accepted() const {
  Lock lock(mutex_);
  return accepted_;
}

bool LoopbackHttpsServer::WaitForAccepted(int count, double seconds) {
  Lock lock(mutex_);
  // The test is for at least count, so connections accepted before the call count towards it too.
  return WaitFor(changed_, lock, seconds, [&] { return accepted_ >= count; });
}

bool LoopbackHttpsServer::WaitForClosed(int count, double seconds) {
  Lock lock(mutex_);
  return WaitFor(changed_, lock, seconds, [&] { return closed_ >= count; });
}

}  // namespace engine::testing
