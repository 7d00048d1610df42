/*
 * Sends raw bytes over one TCP connection to loopback and collects what comes back until the peer
 * closes. The constructor connects, Send and ReadAll work on that socket, and the destructor
 * closes it; Exchange runs the whole sequence for one request. A socket value of -1 marks a failed
 * connection.
 */
#include "web/loopback_http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace engine::testing {

LoopbackHttpClient::LoopbackHttpClient(int port, double timeoutSeconds) {
  socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_ < 0) return;
  // The fraction becomes microseconds: 2.5 gives 2 s and 500000 µs. Both limits are set before
  // connect, which on Linux the send limit also bounds.
  const timeval timeout{time_t(timeoutSeconds), suseconds_t((timeoutSeconds - double(time_t(timeoutSeconds))) * 1e6)};
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
  setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(std::uint16_t(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) < 0) {
    close(socket_);
    socket_ = -1;
  }
}

LoopbackHttpClient::~LoopbackHttpClient() {
  if (socket_ >= 0) close(socket_);
}

bool LoopbackHttpClient::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take only part of the bytes, hence the loop. With MSG_NOSIGNAL a closed peer gives
    // an error return and not a SIGPIPE, which would end the test program.
    const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(std::size_t(sent));
  }
  return true;
}

std::string LoopbackHttpClient::ReadAll() {
  std::string answer;
  char buffer[4096];
  while (true) {
    const ssize_t got = recv(socket_, buffer, sizeof(buffer), 0);
    // A close, a time-out and an error all end the read alike, and whatever has arrived by then is
    // returned.
    if (got <= 0) return answer;
    answer.append(buffer, std::size_t(got));
  }
}

std::string LoopbackHttpClient::Request(std::string_view method, std::string_view path, std::string_view body) {
  return std::string(method) + " " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

std::string Exchange(int port, std::string_view method, std::string_view path, std::string_view body) {
  LoopbackHttpClient client(port);
  if (!client.connected() || !client.Send(LoopbackHttpClient::Request(method, path, body))) return "";
  return client.ReadAll();
}

}  // namespace engine::testing
