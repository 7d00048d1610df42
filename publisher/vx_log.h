#pragma once
// VLog: the role and login events the game reports to the SDK (no callback). TLog: the SDK's own
// custom log calls.
#include <string>

#include "publisher/vx_invoker.h"

class VLog {
 public:
  static void logLoginFinish(const std::string& uid);
  static void logSelectServer(const std::string& roleLevel, const std::string& userName, const std::string& serverId);
  /// The role with its level "0".
  static void logCreateRole(const std::string& roleId, const std::string& roleName, const std::string& serverId,
                            const std::string& serverName);
  static void logEnterGame(const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
                           const std::string& serverId, const std::string& serverName);
  static void logRoleLevel(const std::string& roleLevel, const std::string& serverId);
};

class TLog {
 public:
  static void SendLog(int code) { SendLog(code, "", {}); }
  /// "tlog" with the code and value; the reply goes to `back` when one is given.
  static void SendLog(int code, const std::string& value, VXBack back);
  /// "tlogSetDebug" with "True" or "False"; the reply is ignored.
  static void SetDebug(bool isDebug);
};
