/*
 * Packs game events into records and sends each as a named SDK call. VLog fills a parameter record
 * or a role and sends it through VXSDKApi without a callback; TLog goes through VXSDK and can pass
 * one on. The records are locals that live until the call returns.
 */
#include "publisher/vx_log.h"

#include "publisher/platform_info.h"
#include "publisher/vx_sdk.h"

namespace {
// All five arguments are strings, so a swapped pair still compiles; keep the order of id, name,
// level, server id and server name.
VXRole Role(const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
            const std::string& serverId, const std::string& serverName) {
  VXRole role;
  role.roleId = roleId;
  role.roleName = roleName;
  role.roleLevel = roleLevel;
  role.serverId = serverId;
  role.serverName = serverName;
  return role;
}
}  // namespace

void VLog::logLoginFinish(const std::string& uid) {
  VXParam param;
  param.put("uid", uid);
  VXSDKApi<VXSDKClient>::invoke("logLoginFinish", param);
}

void VLog::logSelectServer(const std::string& roleLevel, const std::string& userName, const std::string& serverId) {
  VXParam param;
  // The user name travels under the key "name", not "userName".
  param.put("roleLevel", roleLevel).put("name", userName).put("serverId", serverId);
  VXSDKApi<VXSDKClient>::invoke("logSelectServer", param);
}

void VLog::logCreateRole(const std::string& roleId, const std::string& roleName, const std::string& serverId,
                         const std::string& serverName) {
  VXRole role = Role(roleId, roleName, "0", serverId, serverName);
  VXSDKApi<VXSDKClient>::invoke("logCreateRole", role);
}

void VLog::logEnterGame(const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
                        const std::string& serverId, const std::string& serverName) {
  VXRole role = Role(roleId, roleName, roleLevel, serverId, serverName);
  VXSDKApi<VXSDKClient>::invoke("logEnterGame", role);
}

void VLog::logRoleLevel(const std::string& roleLevel, const std::string& serverId) {
  VXParam param;
  param.put("roleLevel", roleLevel).put("serverId", serverId);
  VXSDKApi<VXSDKClient>::invoke("logRoleLevel", param);
}

void TLog::SendLog(int code, const std::string& value, VXBack back) {
  VXParam param;
  // put stores text, so the code goes out as a string: 5 is sent as "5".
  param.put("code", std::to_string(code)).put("value", value);
  VXSDK::invoke("tlog", param, std::move(back));
}

void TLog::SetDebug(bool isDebug) {
  VXParam param;
  // The flag is sent as text, in the same spelling JsonImpl::ValueText gives booleans.
  param.put("debug", isDebug ? "True" : "False");
  VXSDK::invoke("tlogSetDebug", param);
}
