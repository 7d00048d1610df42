/*
 * Wraps the channel's extra SDK calls so that callers see one table of result codes. Each request
 * passes its callback through WithRawCode, which translates the code with GetRawSpecialCode and
 * forwards message and data untouched. The platform check is separate: the request methods don't
 * make it themselves, so a caller that needs it asks Is7162jm first.
 */
#include "publisher/special_api_7162jm.h"

#include "publisher/platform_info.h"
#include "publisher/vx_sdk.h"

namespace {
/// The callback with the reply's code converted to the channel's table.
VXBack WithRawCode(VXBack callback) {
  // The lambda owns the callback, since the reply may come after the requesting method has
  // returned. An empty callback is accepted and the reply dropped.
  return [callback = std::move(callback)](int code, const std::optional<std::string>& msg,
                                          const std::optional<std::string>& data) {
    if (callback) callback(SpecialApiUtil::GetRawSpecialCode(code), msg, data);
  };
}
}  // namespace

bool SpecialApiUtil::IsVXPidRaw(const std::string& vxpidraw) {
  if (_vxpidraw.empty()) {
    // An answer without a raw id leaves the cache empty, so the next call asks again; until an id
    // is known, nothing matches.
    if (const auto answer = VXSDKApi<VXSDKClient>::invoke("getPlatformInfo")) _vxpidraw = PlatformInfo(*answer).vxpidraw.value_or("");
  }
  return !_vxpidraw.empty() && _vxpidraw == vxpidraw;
}

// For example, -1 becomes 0 and -2 becomes 2. Codes already in the table, such as 0, 2, 4 or 5,
// pass through, so converting a code twice gives the same result.
int SpecialApiUtil::GetRawSpecialCode(int code) {
  switch (code) {
    case 1: return SpecialApi7162jm::CODE_SUCCEED;
    case -1: return SpecialApi7162jm::CODE_FAILED;
    case -2: return SpecialApi7162jm::CODE_CANCLE;
    default: return code;
  }
}

std::string SpecialApi7162jm::AssiFunc::getNameById(int id) {
  switch (id) {
    case SHARE_GAME: return "分享游戏";
    case SHARE_IMG: return "分享图片";
    case NOTICE: return "通知";
    case SHOW_PIC: return "图片";
    case SHOW_OCS: return "客服";
    case WEB_USER: return "个人中心";
    case WEB_BBS: return "论坛";
    case WEB_CHARGE: return "充值";
    case WEB_HOME: return "官网";
    case WEB_ACTIVITY: return "活动";
    case WEB_GIFT: return "礼包";
    case MENU_HIDE: return "隐藏";
    case SHOW_SOCIETY: return "圈子";
    default: return "新东西?";
  }
}

void SpecialApi7162jm::ShowAssiFunc(int assiFunc, VXBack callback) {
  VXParam param;
  // The id travels as decimal text: SHOW_OCS is sent as "2003".
  param.put(KEY_ASSI_FUNCS, std::to_string(assiFunc));
  VXSDK::invoke(API_7162AssiSupportFunc, param, WithRawCode(std::move(callback)));
}

void SpecialApi7162jm::ShowAccountSetting(VXBack callback) {
  VXSDKApi<VXSDKClient>::invoke(API_7162SenselessAccountSetFunc, WithRawCode(std::move(callback)));
}

void SpecialApi7162jm::GetBindInfo(VXBack callback) {
  VXSDKApi<VXSDKClient>::invoke(API_7162SenselessGetBindInfo, WithRawCode(std::move(callback)));
}
