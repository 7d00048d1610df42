#pragma once
// The publisher's game server, as a desktop stands in for it: small, local, deterministic. It
// answers the game's login check, "LoginAndroid" under its address (a build setting), inside
// the process (platform/web/web_answerers.h), so nothing is sent anywhere. The check is the
// minimal one a server makes: the posted login data must be a JSON object whose "uid" and "ext"
// are those of the account the SDK stand-in signs in (the device settings' account); then it
// answers code 1 with that account's "uid" and "name" in "content". A malformed body is
// refused with code -1, another account or session with code 0; both with status 200, as the
// answer's code is the server's verdict. Another path is 404, another method 405.
//
// Tests script another answer (`script`) and read every request it received (`journal`).
#include <optional>
#include <string_view>
#include <vector>

#include "platform/web/web_answerers.h"

namespace engine {

class GameServerDevice {
 public:
  /// The login check's path under the server's address.
  static constexpr std::string_view kLoginPath = "LoginAndroid";

  /// Answers a request under its address; `path` is what follows the address.
  InProcessAnswer Answer(const InProcessRequest& request, std::string_view path);

  /// Tests: the answer every login check gets instead of the stand-in's own.
  std::optional<InProcessAnswer> script;
  [[nodiscard]] const std::vector<InProcessRequest>& journal() const noexcept { return journal_; }

 private:
  [[nodiscard]] static InProcessAnswer CheckLogin(const InProcessRequest& request);

  std::vector<InProcessRequest> journal_;
};

namespace Device {
/// The running engine's game-server stand-in (an engine service).
[[nodiscard]] GameServerDevice& GameServer();
}  // namespace Device

}  // namespace engine
