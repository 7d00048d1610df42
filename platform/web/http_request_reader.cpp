/*
 * Assembles one HTTP request from pieces of whatever size the socket yields. Feed gathers the head
 * up to its blank line, has ReadHead parse it into request_ and bodyLength_, then fills the body
 * to that length. Once the state leaves Reading for Done or Refused it stays there, and further
 * bytes are ignored.
 */
#include "platform/web/http_request_reader.h"

#include <charconv>

#include "platform/text/text.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

HttpRequestReader::State HttpRequestReader::Refuse(int status) {
  refusal_ = status;
  return state_ = State::Refused;
}

HttpRequestReader::State HttpRequestReader::Feed(std::string_view bytes) {
  if (state_ != State::Reading) return state_;
  if (!inBody_) {
    head_.append(bytes);
    const std::size_t end = head_.find("\r\n\r\n");
    // Stops a head that grows without a blank line; the next check catches one whose end arrives
    // in the very piece that passes the cap.
    if (end == std::string::npos) return head_.size() > kMaxHeadBytes ? Refuse(431) : state_;
    if (end > kMaxHeadBytes) return Refuse(431);
    if (const int refusal = ReadHead(std::string_view(head_).substr(0, end))) return Refuse(refusal);
    inBody_ = true;
    // These bytes now lie inside head_, so it may be cleared only after the body has copied them.
    bytes = std::string_view(head_).substr(end + 4);
    if (bytes.size() > bodyLength_) bytes = bytes.substr(0, bodyLength_);  // one request a connection
    request_.body.append(bytes);
    head_.clear();
  } else {
    request_.body.append(bytes.substr(0, bodyLength_ - request_.body.size()));
  }
  // A body of length 0 is done in the call that ends the head; one of length 5 sent as hel and lo
  // is done at the second piece.
  if (request_.body.size() == bodyLength_) state_ = State::Done;
  return state_;
}

// Returns 0, or the status to refuse with.
int HttpRequestReader::ReadHead(std::string_view head) {
  const std::size_t lineEnd = head.find("\r\n");
  const std::string_view line = head.substr(0, lineEnd);
  const std::size_t first = line.find(' ');
  const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
  if (second == std::string_view::npos) return 400;
  const std::string_view version = line.substr(second + 1);
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return 505;
  request_.method = line.substr(0, first);
  // GET /ssss/a?x=1 HTTP/1.1 has its spaces at 3 and 15, so the target is 11 characters from 4,
  // giving the path /ssss/a and the query x=1.
  const std::string_view target = line.substr(first + 1, second - first - 1);
  if (request_.method.empty() || !target.starts_with('/')) return 400;
  const std::size_t question = target.find('?');
  request_.path = target.substr(0, question);
  if (question != std::string_view::npos) request_.query = target.substr(question + 1);

  std::string_view rest = lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);
  while (!rest.empty()) {
    const std::size_t end = rest.find("\r\n");
    const std::string_view header = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    const std::size_t colon = header.find(':');
    if (colon == std::string_view::npos || colon == 0) return 400;
    request_.headers.emplace_back(header.substr(0, colon), Trim(header.substr(colon + 1)));
  }
  for (const auto& [name, value] : request_.headers) {
    if (Text::EqualsIgnoreCase(name, "Transfer-Encoding")) return 411;
    if (!Text::EqualsIgnoreCase(name, "Content-Length")) continue;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), bodyLength_);
    // The whole value must be a number: 12x stops early and an overflowing one fails, both
    // answered 400.
    if (failure != std::errc() || end != value.data() + value.size()) return 400;
  }
  // Told before the body is sent: a body over the cap is never read.
  if (bodyLength_ > maxBodyBytes_) return 413;
  return 0;
}

}  // namespace engine
