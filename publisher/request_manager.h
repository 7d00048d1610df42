#pragma once
// RequestManager: asks the game's own server to confirm an account the SDK has logged in. The
// SDK's login data goes unchanged, as the body of an HTTPS POST to the server's "/LoginAndroid";
// the server answers with its authorisation record. The address and the time-out are build
// settings.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

class RequestManager : public engine::Cloneable<RequestManager> {
 public:
  static inline RequestManager* Instance = nullptr;
  /// The game server's login address.
  static inline std::string LoginUrl = SATCHEL_GAME_SERVER_LOGIN_URL;
  /// Seconds a login check may take.
  static inline double LoginTimeoutSeconds = SATCHEL_GAME_SERVER_TIMEOUT;

  /// Posts the login data; `succAc` gets the answer of a request that succeeded, whatever it says.
  /// A failed request only writes its error line.
  engine::Coroutine LoginCallBack(std::string msg, std::function<void(const std::string&)> succAc);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
