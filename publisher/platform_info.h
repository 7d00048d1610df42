#pragma once
// PlatformInfo: what the publisher SDK says about the platform the game was started from. The
// game tells the distribution channels apart by `vxpid` (publisher_channels.h).
#include <string>

struct PlatformInfo {
  std::string vxgid;
  /// The distribution channel: the community platform, the store, the game-box client.
  std::string vxpid;
  std::string vxpidraw;
  std::string vxptag;
  std::string vxptagraw;
  std::string channelVX;
  std::string channelSY;
};
