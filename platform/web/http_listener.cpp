/*
 * Runs one poll loop on its own thread that reads HTTP requests from non-blocking sockets and
 * passes whole ones to callers through a locked queue. Start binds the socket and launches the
 * loop, the loop queues a context for a request under the prefix, and GetContext takes contexts in
 * order from other threads. The loop's connection lists belong to its thread alone; the two sides
 * share the handoff, under its mutex, the atomic count of open connections and the wake event that
 * Stop writes. Stop must join the thread before it closes the descriptors the loop polls.
 */
#include "platform/web/http_listener.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a refused client may go on sending before its connection is closed: the answer
/// reaches it before the close, which unread bytes would otherwise turn into a reset.
constexpr double kLingerSeconds = 2;

// Splits seconds into the two parts a socket time-out takes: 2.5 becomes 2 seconds and 500000
// microseconds.
timeval TimeValue(double seconds) {
  const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
  return {time_t(micro.count() / 1000000), suseconds_t(micro.count() % 1000000)};
}

// The prefix is also met without its closing slash: for /ssss/ both /ssss/a and /ssss pass, while
// /ssssx does not.
bool UnderPrefix(const std::string& path, const std::string& prefix) {
  return path.starts_with(prefix) || path + "/" == prefix;
}

}  // namespace

/// The listening thread's state: connections being read, and refused ones closing.
class HttpListener::Loop {
 public:
  // Copies the descriptors, settings and shared pointers, so the loop's thread never reads the
  // listener's own fields. The socket and the wake event must therefore exist before the loop is
  // made.
  explicit Loop(const HttpListener& listener)
      : socket_(listener.socket_), wake_(listener.wake_), prefix_(listener.prefix_.path), settings_(listener.settings_),
        handoff_(listener.handoff_), open_(listener.openConnections_) {}
  // Connections still being read hold a place in the count and give it back here; lingering ones
  // are outside the count already.
  ~Loop() {
    for (const Reading& connection : reading_) Close(connection.fd, true);
    for (const Lingering& connection : lingering_) Close(connection.fd, false);
  }

  void Run() {
    while (true) {
      // The order fixes the positions used below: 0 is the wake event, 1 the listening socket,
      // then the connections being read from 2, then the lingering ones.
      polled_.clear();
      polled_.push_back({wake_, POLLIN, 0});
      polled_.push_back({socket_, POLLIN, 0});
      for (const Reading& connection : reading_) polled_.push_back({connection.fd, POLLIN, 0});
      for (const Lingering& connection : lingering_) polled_.push_back({connection.fd, POLLIN, 0});
      if (poll(polled_.data(), nfds_t(polled_.size()), TimeoutMs()) < 0 && errno != EINTR) return;
      if (polled_[0].revents) return;  // stopped
      // The lists change below; the poll's results are read by position first.
      const std::size_t readingCount = reading_.size();
      std::vector<bool> readable(polled_.size());
      // Errors and hang-ups count as readable too, so that recv meets them and the connection is
      // dropped.
      for (std::size_t i = 0; i < polled_.size(); ++i) readable[i] = polled_[i].revents != 0;
      // Lingering connections go first because ServeReading may refuse one and append to
      // lingering_, and Accept appends to reading_; such new entries have no position in readable.
      ServeLingering(readable, 2 + readingCount);
      ServeReading(readable, 2);
      if (readable[1]) Accept();
      Expire();
    }
  }

 private:
  struct Reading {
    int fd;
    HttpRequestReader reader;
    Clock::time_point deadline;
  };
  struct Lingering {
    int fd;
    Clock::time_point deadline;
  };

  // Waits for the nearest deadline, one second at most. A deadline already past is raised to 0,
  // since poll takes a negative time as no limit. The cast drops fractions, so 0.4 ms left would
  // give 0 and a busy loop; the added millisecond wakes it after the deadline instead.
  int TimeoutMs() const {
    Clock::time_point next = Clock::now() + std::chrono::seconds(1);
    for (const Reading& connection : reading_) next = std::min(next, connection.deadline);
    for (const Lingering& connection : lingering_) next = std::min(next, connection.deadline);
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
    return int(std::max<long long>(wait, 0)) + 1;
  }

  void Close(int fd, bool counted) {
    close(fd);
    if (counted) --*open_;
  }

  /// Answers by itself and lets the client's remaining bytes drain before closing.
  void Refuse(int fd, int status) {
    const std::string body = std::to_string(status);
    // The connection must be outside the count by now, as nothing after this lowers it. The socket
    // is still non-blocking, so an answer that does not fit its send buffer counts as failed and
    // the connection closes at once.
    if (HttpWire::SendAll(fd, HttpWire::Response(status, body, "text/plain; charset=utf-8"))) {
      // Ends the sending side alone: the client sees the answer's end while its remaining bytes
      // can still be read.
      shutdown(fd, SHUT_WR);
      lingering_.push_back({fd, Clock::now() + RealSeconds(kLingerSeconds)});
    } else {
      close(fd);
    }
  }

  void Accept() {
    while (true) {
      const int fd = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) return;  // none left waiting (or an error the next poll sees again)
      // Checked before counting, so Refuse has no place to give back. With a cap of 64, a
      // connection arriving while 64 are open gets 503.
      if (open_->load() >= settings_.maxConnections) {
        Refuse(fd, 503);
        continue;
      }
      ++*open_;
      reading_.push_back({fd, HttpRequestReader(settings_.maxBodyBytes), Clock::now() + RealSeconds(settings_.readTimeoutSeconds)});
    }
  }

  void ServeReading(const std::vector<bool>& readable, std::size_t first) {
    // Survivors move to a new list, so position i in reading_ keeps matching first + i in readable
    // during the whole pass.
    std::vector<Reading> still;
    still.reserve(reading_.size());
    for (std::size_t i = 0; i < reading_.size(); ++i) {
      Reading& connection = reading_[i];
      if (!readable[first + i]) {
        still.push_back(std::move(connection));
        continue;
      }
      char buffer[16 * 1024];
      // One recv a pass: what does not fit the buffer stays in the socket and makes the next poll
      // return at once, so a fast sender does not hold up the others.
      const ssize_t got = recv(connection.fd, buffer, sizeof(buffer), 0);
      if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
        still.push_back(std::move(connection));
        continue;
      }
      if (got <= 0) {  // the client went away before its request was whole
        Close(connection.fd, true);
        continue;
      }
      switch (connection.reader.Feed({buffer, std::size_t(got)})) {
        case HttpRequestReader::State::Reading: still.push_back(std::move(connection)); break;
        case HttpRequestReader::State::Refused:
          --*open_;
          Refuse(connection.fd, connection.reader.refusal());
          break;
        case HttpRequestReader::State::Done: HandOver(connection); break;
      }
    }
    reading_ = std::move(still);
  }

  // On success the descriptor and its place in the count pass to the context; the caller just
  // leaves the entry out of its new list.
  void HandOver(Reading& connection) {
    if (!UnderPrefix(connection.reader.request().path, prefix_)) {
      --*open_;
      Refuse(connection.fd, 404);
      return;
    }
    // The context's owner writes its answer with blocking sends, bounded by the send time-out.
    const int flags = fcntl(connection.fd, F_GETFL);
    fcntl(connection.fd, F_SETFL, flags & ~O_NONBLOCK);
    const timeval timeout = TimeValue(settings_.sendTimeoutSeconds);
    setsockopt(connection.fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    auto context = std::make_unique<HttpListenerContext>(connection.fd, std::move(connection.reader.request()), open_);
    {
      Lock lock(handoff_->mutex);
      handoff_->contexts.push_back(std::move(context));
    }
    handoff_->ready.notify_one();
  }

  void ServeLingering(const std::vector<bool>& readable, std::size_t first) {
    std::vector<Lingering> still;
    for (std::size_t i = 0; i < lingering_.size(); ++i) {
      const Lingering& connection = lingering_[i];
      if (readable[first + i]) {
        // The bytes are thrown away, and reading them does not extend the deadline, so a client
        // that keeps sending is still cut off.
        char buffer[16 * 1024];
        const ssize_t got = recv(connection.fd, buffer, sizeof(buffer), 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
          close(connection.fd);
          continue;
        }
      }
      still.push_back(connection);
    }
    lingering_ = std::move(still);
  }

  void Expire() {
    const Clock::time_point now = Clock::now();
    // Refuse appends to lingering_, not to the list being erased, and with a deadline later than
    // now, so the second sweep leaves that entry alone.
    std::erase_if(reading_, [&](const Reading& connection) {
      if (connection.deadline > now) return false;
      --*open_;
      Refuse(connection.fd, 408);
      return true;
    });
    std::erase_if(lingering_, [&](const Lingering& connection) {
      if (connection.deadline > now) return false;
      close(connection.fd);
      return true;
    });
  }

  int socket_;
  int wake_;
  std::string prefix_;
  HttpListenerSettings settings_;
  std::shared_ptr<Handoff> handoff_;
  HttpListenerContext::ConnectionCount open_;
  std::vector<Reading> reading_;
  std::vector<Lingering> lingering_;
  std::vector<pollfd> polled_;
};

HttpListener::HttpListener(std::string_view prefix, HttpListenerSettings settings) : settings_(settings) {
  std::string error;
  std::optional<UrlPrefix> parsed = UrlPrefix::Parse(prefix, error);
  if (!parsed) throw HttpListenerError("Refused the listener prefix " + std::string(prefix) + ": " + error);
  prefix_ = std::move(*parsed);
  port_ = prefix_.port;
}

HttpListener::~HttpListener() { Stop(); }

void HttpListener::Start() {
  if (isListening()) return;
  const auto fail = [&](const std::string& what) {
    // Built before the close, which may change errno.
    const std::string message = what + " " + std::strerror(errno);
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
    throw HttpListenerError(message);
  };
  socket_ = socket(prefix_.address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket_ < 0) fail("Cannot open a socket:");
  // A stopped listener's port may be bound again at once, though its closed connections linger.
  const int on = 1;
  setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  if (bind(socket_, reinterpret_cast<const sockaddr*>(&prefix_.address), prefix_.addressLength) < 0)
    fail("Cannot bind " + prefix_.host + ":" + std::to_string(prefix_.port) + ":");
  if (listen(socket_, 64) < 0) fail("Cannot listen:");
  // Asked back from the system, which picks the port when the prefix says 0. IPv4 and IPv6 keep it
  // in different structures, both in network byte order.
  sockaddr_storage bound{};
  socklen_t length = sizeof(bound);
  getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &length);
  port_ = ntohs(bound.ss_family == AF_INET ? reinterpret_cast<sockaddr_in*>(&bound)->sin_port
                                           : reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);
  wake_ = eventfd(0, EFD_CLOEXEC);
  if (wake_ < 0) fail("Cannot make the listener's wake event:");
  {
    // Set before the thread starts, so a request is never queued while GetContext would still
    // throw.
    Lock lock(handoff_->mutex);
    handoff_->listening = true;
  }
  thread_ = NamedThread("HttpListener", [loop = std::make_shared<Loop>(*this)](std::stop_token) { loop->Run(); });
}

void HttpListener::Stop() {
  // Filled under the lock but destroyed on return, so closing the dropped connections does not
  // hold the mutex.
  std::deque<std::unique_ptr<HttpListenerContext>> dropped;
  {
    Lock lock(handoff_->mutex);
    // A listener never started or already stopped ends here, which lets the destructor follow an
    // explicit Stop.
    if (!handoff_->listening) return;
    handoff_->listening = false;
    dropped.swap(handoff_->contexts);
  }
  handoff_->ready.notify_all();
  const std::uint64_t one = 1;
  (void)!write(wake_, &one, sizeof(one));
  // Joined before the closes: a descriptor number freed while the loop still polls it could be
  // reused for something else.
  thread_.Join();
  thread_ = NamedThread();
  close(wake_);
  close(socket_);
  wake_ = socket_ = -1;
}

bool HttpListener::isListening() const {
  Lock lock(handoff_->mutex);
  return handoff_->listening;
}

std::unique_ptr<HttpListenerContext> HttpListener::GetContext() {
  Lock lock(handoff_->mutex);
  // Either condition ends the wait, so listening is tested again below; a stop wins over requests
  // still queued.
  handoff_->ready.wait(lock, [&] { return !handoff_->listening || !handoff_->contexts.empty(); });
  if (!handoff_->listening) throw HttpListenerError("The listener is not listening");
  std::unique_ptr<HttpListenerContext> context = std::move(handoff_->contexts.front());
  handoff_->contexts.pop_front();
  return context;
}

}  // namespace engine
