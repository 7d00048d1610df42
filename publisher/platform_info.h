#pragma once
// The SDK's platform records: the platform the game was started from (the answer of
// "getPlatformInfo"; the game tells the distribution channels apart by `vxpid`), the device, an
// account, the game server's authorisation answer and the player's role.
#include <memory>
#include <optional>
#include <string>

#include "publisher/vx_param.h"

using VXText = std::optional<std::string>;

class PlatformInfo : public VXParam {
 public:
  VX_RECORD(PlatformInfo)
  VXText vxgid;
  /// The distribution channel: the community platform, the store, the game-box client.
  VXText vxpid;
  VXText vxpidraw;
  VXText vxptag;
  VXText vxptagraw;
  VXText channelVX;
  VXText channelSY;
};

class DeviceInfo : public VXParam {
 public:
  VX_RECORD(DeviceInfo)
  VXText deviceId;
  VXText deviceName;
  VXText deviceType;
  VXText appVersion;
  VXText sdkVersion;
  VXText osVersion;
  VXText networkName;
  VXText operatorName;
  VXText packageName;
};

class VXUser : public VXParam {
 public:
  VX_RECORD(VXUser)
  VXText uid;
  VXText name;
  /// An account with a uid.
  [[nodiscard]] bool IsAvail() const { return uid && !uid->empty(); }
};

class OauthInfo : public VXParam {
 public:
  VX_RECORD(OauthInfo)
  int code = 0;
  VXText msg;
  std::shared_ptr<VXUser> content;
  /// The server accepted the account: code 1 and an account with a uid.
  [[nodiscard]] bool isOauthSucc() const { return code == 1 && content && content->IsAvail(); }
};

class VXRole : public VXParam {
 public:
  VX_RECORD(VXRole)
  VXText roleId;
  VXText roleName;
  VXText roleLevel;
  VXText serverId;
  VXText serverName;
};
