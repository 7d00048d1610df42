/*
 * Serves requests one at a time on a thread of its own. Start opens the listener and launches
 * ListenLoop, which waits for a request and hands it to Process; Process parks it in infoList or
 * answers it at once. The parked list is shared between that thread and the callers of Stop and
 * parkedCount, so it is touched only under infoListLock. Log lines travel the other way, through
 * the dispatcher taken at construction.
 */
#include "diagnostics/threaded_http_server.h"

#include <sstream>
#include <thread>

#include "core/singleton.h"
#include "platform/core/log.h"
#include "platform/thread/main_thread_dispatcher.h"

namespace {

// The text must hold "{0}": without it find gives npos and replace throws std::out_of_range.
// Count("a {0}", 2) gives "a 2".
std::string Count(std::string_view text, std::size_t count) {
  std::string line(text);
  line.replace(line.find("{0}"), 3, std::to_string(count));
  return line;
}

}  // namespace

ThreadedHttpServer::ThreadedHttpServer() : dispatcher_(engine::MainThreadDispatcher::Current()) {}

ThreadedHttpServer::~ThreadedHttpServer() { Stop(); }

bool ThreadedHttpServer::Start(const std::string& url) {
  // A developer's tool: a player's build opens no port.
  if (!Singleton::Instance || !Singleton::Instance->developmentMode) {
    engine::Debug::LogWarning("ssss The HTTP listener starts only in development mode");
    return false;
  }
  // Stop leaves _listener set, so an object that has started once refuses every later Start, even
  // after Stop.
  if (_listener) {
    engine::Debug::LogWarning("ssss The HTTP listener was started already; a new server is needed");
    return false;
  }
  engine::Debug::Log("ssss 服务器启动 (URL: " + url + ")");
  try {
    engine::HttpListenerSettings settings;
    settings.maxBodyBytes = kMaxNicknameBytes;
    // Kept in a local until its Start has succeeded: a throw leaves _listener empty, and a later
    // call may try again, for instance with another port.
    auto listener = std::make_unique<engine::HttpListener>(url, settings);
    listener->Start();
    _listener = std::move(listener);
  } catch (const engine::HttpListenerError& error) {
    engine::Debug::LogError(std::string("ssss The HTTP listener cannot start: ") + error.what());
    return false;
  }
  // Set before the thread exists, because ListenLoop tests it first and would end at once on
  // false.
  _isRunning = true;
  _serverThread = engine::NamedThread("HttpServer", [this](std::stop_token stop) { ListenLoop(stop); });
  return true;
}

// The lock covers just the clearing. Process takes the same lock on the server thread, so holding
// it through Join could leave each thread waiting for the other.
void ThreadedHttpServer::Stop() {
  {
    engine::Lock lock(infoListLock);
    infoList.clear();  // their connections close unanswered
  }
  _isRunning = false;
  // Must come before Join: the loop may be waiting inside GetContext, and it leaves by the
  // HttpListenerError it catches there.
  if (_listener) _listener->Stop();
  _serverThread.Join();
}

int ThreadedHttpServer::port() const { return _listener ? _listener->port() : 0; }

std::size_t ThreadedHttpServer::parkedCount() const {
  engine::Lock lock(infoListLock);
  return infoList.size();
}

void ThreadedHttpServer::Log(std::string line, bool error) const {
  // The line is moved into the posted action, since that may run after this call has returned.
  dispatcher_->Post([line = std::move(line), error] {
    if (error) {
      engine::Debug::LogError(line);
    } else {
      engine::Debug::Log(line);
    }
  });
}

void ThreadedHttpServer::ListenLoop(const std::stop_token& stop) {
  std::ostringstream id;
  id << std::this_thread::get_id();
  Log("ssss 服务器线程已启动 (ID: " + id.str() + ")");
  while (_isRunning && !stop.stop_requested()) {
    std::unique_ptr<engine::HttpListenerContext> context;
    try {
      context = _listener->GetContext();
    } catch (const engine::HttpListenerError&) {
      break;  // stopped
    }
    try {
      Process(std::move(context));
    } catch (const std::exception& error) {
      // One client's failed exchange does not end the server for the others.
      Log(std::string("ssss A request failed: ") + error.what(), true);
    }
  }
}

void ThreadedHttpServer::Process(std::unique_ptr<engine::HttpListenerContext> context) {
  // Copied out first, because the context that holds the body is moved away below.
  std::string nickname = context->request().body;
  const HttpResponse::Clock::time_point now = utcNow();
  engine::Lock lock(infoListLock);
  Log("服务器接收到消息（原始数据）: " + nickname);
  bool matched = false;
  for (HttpResponse& parked : infoList) {
    // A returning client replaces only the connection. utcNewTime stays, so coming back does not
    // renew the 20 seconds.
    if (parked.playerNickName != nickname) continue;
    // The client came back on a new connection: the old one closes unanswered.
    parked.context = std::move(context);
    matched = true;
    Log(Count("ssss 服务器接受到消息，消息数量：{0}", infoList.size()));
  }
  if (matched) return;
  Log(Count("缓存消息数量：{0}", infoList.size()));
  // With a request parked at second 0, another nickname at second 12 is told to wait (12 < 20),
  // while one at second 20 takes the place.
  if (!infoList.empty() && std::chrono::duration<double>(now - infoList.front().utcNewTime).count() < kParkSeconds) {
    HttpResponse busy(std::move(context), nickname, now);
    busy.isFinish = 3;
    busy.Send();
  } else {
    infoList.clear();  // older than the wait: their connections close unanswered
    // Added only after the clear above, which keeps the list at one entry at most; front() is
    // therefore the parked request.
    infoList.emplace_back(std::move(context), std::move(nickname), now);
  }
  Log(Count("ssss 服务器接受到消息，消息数量：{0}", infoList.size()));
}
