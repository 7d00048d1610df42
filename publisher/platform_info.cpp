/*
 * Describes the members of each SDK record in a table that pairs a name with a pointer to the
 * member. Every table starts from VXParam's own and is built once, on the first call of its
 * Table(); later calls return the same object. A field added to a record in the header needs an
 * entry here too, or its table does not list it.
 */
#include "publisher/platform_info.h"

const VXMemberTable& PlatformInfo::Table() {
  // A local static is built when first asked for, so it does not depend on the order in which
  // source files initialise their globals, and the returned reference stays valid while the
  // program runs.
  static const VXMemberTable members = VXMembers<PlatformInfo>(VXParam::Table())
                                           .String("vxgid", &PlatformInfo::vxgid)
                                           .String("vxpid", &PlatformInfo::vxpid)
                                           .String("vxpidraw", &PlatformInfo::vxpidraw)
                                           .String("vxptag", &PlatformInfo::vxptag)
                                           .String("vxptagraw", &PlatformInfo::vxptagraw)
                                           .String("channelVX", &PlatformInfo::channelVX)
                                           .String("channelSY", &PlatformInfo::channelSY);
  return members;
}

const VXMemberTable& DeviceInfo::Table() {
  static const VXMemberTable members = VXMembers<DeviceInfo>(VXParam::Table())
                                           .String("deviceId", &DeviceInfo::deviceId)
                                           .String("deviceName", &DeviceInfo::deviceName)
                                           .String("deviceType", &DeviceInfo::deviceType)
                                           .String("appVersion", &DeviceInfo::appVersion)
                                           .String("sdkVersion", &DeviceInfo::sdkVersion)
                                           .String("osVersion", &DeviceInfo::osVersion)
                                           .String("networkName", &DeviceInfo::networkName)
                                           .String("operatorName", &DeviceInfo::operatorName)
                                           .String("packageName", &DeviceInfo::packageName);
  return members;
}

const VXMemberTable& VXUser::Table() {
  static const VXMemberTable members =
      VXMembers<VXUser>(VXParam::Table()).String("uid", &VXUser::uid).String("name", &VXUser::name);
  return members;
}

// The three kinds of entry follow the member types: Plain for the int, String for optional text,
// Record for the shared pointer to a VXUser. A code of 1 alone does not make isOauthSucc true;
// content must be present with a non-empty uid.
const VXMemberTable& OauthInfo::Table() {
  static const VXMemberTable members = VXMembers<OauthInfo>(VXParam::Table())
                                           .Plain("code", &OauthInfo::code)
                                           .String("msg", &OauthInfo::msg)
                                           .Record("content", &OauthInfo::content);
  return members;
}

// All five members are text, the level included: level 12 is held as "12", so it must be converted
// before it is compared as a number.
const VXMemberTable& VXRole::Table() {
  static const VXMemberTable members = VXMembers<VXRole>(VXParam::Table())
                                           .String("roleId", &VXRole::roleId)
                                           .String("roleName", &VXRole::roleName)
                                           .String("roleLevel", &VXRole::roleLevel)
                                           .String("serverId", &VXRole::serverId)
                                           .String("serverName", &VXRole::serverName);
  return members;
}
