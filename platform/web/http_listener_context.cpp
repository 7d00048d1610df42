/*
 * Builds HTTP answers, writes them to a socket and owns the connection of one request until it
 * closes. Respond sends the whole answer and then goes through Release, the one place where a
 * context closes its descriptor and leaves the shared count; the destructor ends there too.
 */
#include "platform/web/http_listener_context.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace HttpWire {
namespace {
std::string_view Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    // A status not listed still gets a complete status line, such as HTTP/1.1 418 Status.
    default: return "Status";
  }
}
}  // namespace

std::string Response(int status, std::string_view body, std::string_view contentType) {
  std::string text = "HTTP/1.1 " + std::to_string(status) + " " + std::string(Reason(status)) + "\r\n";
  text += "Content-Type: " + std::string(contentType) + "\r\n";
  text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  text += "Connection: close\r\n\r\n";
  text += body;
  return text;
}

bool SendAll(int connection, std::string_view bytes) noexcept {
  // One send may take only part of the bytes, so the loop goes on with the rest. A time-out ends
  // it like a lost peer, perhaps with some bytes already sent.
  while (!bytes.empty()) {
    // MSG_NOSIGNAL: a client that has gone fails the write instead of ending the program.
    const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(std::size_t(sent));
  }
  return true;
}
}  // namespace HttpWire

HttpListenerContext::HttpListenerContext(int connection, HttpRequest request, ConnectionCount openConnections)
    : connection_(connection), request_(std::move(request)), openConnections_(std::move(openConnections)) {}

HttpListenerContext::~HttpListenerContext() { Release(); }

void HttpListenerContext::Respond(int status, std::string_view body, std::string_view contentType) {
  if (!open()) throw HttpListenerError("The request's connection is closed");
  const bool sent = HttpWire::SendAll(connection_, HttpWire::Response(status, body, contentType));
  if (sent) shutdown(connection_, SHUT_WR);  // the answer is whole: the client reads it to the end
  // Comes before the throw, so a failed answer closes the connection too.
  Release();
  if (!sent) throw HttpListenerError("The client closed the connection before the answer");
}

void HttpListenerContext::Release() noexcept {
  if (!open()) return;
  close(connection_);
  // Marks the context closed: the destructor's Release after a Respond then neither closes a
  // reused descriptor nor lowers the count twice.
  connection_ = -1;
  --*openConnections_;
}

}  // namespace engine
