#pragma once
// The special API of the publisher's own channel (raw platform id "274"): its assistant
// functions, account settings and phone binding. Nothing in the game calls it; the SDK's test
// pages do.
#include <functional>
#include <optional>
#include <string>

#include "publisher/vx_invoker.h"

class SpecialApiUtil {
 public:
  /// The raw platform id, cached once the platform named one.
  static inline std::string _vxpidraw;

  /// Whether the platform's raw id is exactly `vxpidraw`; asks the platform until it names one.
  [[nodiscard]] static bool IsVXPidRaw(const std::string& vxpidraw);
  /// A reply code in the channel's own table: success 1, failure 0, cancel 2; others unchanged.
  [[nodiscard]] static int GetRawSpecialCode(int code);
};

class SpecialApi7162jm {
 public:
  static constexpr const char* API_7162CheckAssiSupportFunc = "7162CheckAssiFupportFunc";
  static constexpr const char* API_7162LoginByQRCodeFunc = "7162LoginByQRCodeFunc";
  static constexpr const char* API_7162ConfirmQRCodeLoginFunc = "7162ConfirmQRCodeLoginFunc";
  static constexpr const char* API_7162Share = "7162Share";
  static constexpr const char* API_7162UploadPictureFunc = "7162UploadPictureFunc";
  static constexpr const char* API_7162AssiSupportFunc = "7162AssiSupportFunc";
  static constexpr const char* API_7162SenselessAccountSetFunc = "7162SenselessAccountSetFunc";
  static constexpr const char* API_7162SenselessGetBindInfo = "7162SenselessGetBindInfo";

  static constexpr const char* KEY_ASSI_FUNCS = "7162_api_assi_funcs";
  static constexpr const char* KEY_UPLOAD_LOADING_TOTAL_FUNCS = "7162_api_upload_loading_total_funcs";
  static constexpr const char* KEY_UPLOAD_LOADING_CURRENT_FUNCS = "7162_api_upload_loading_current_funcs";
  static constexpr const char* PARAM_KEY_QRC_URL = "7162_param_qrc_url";
  static constexpr const char* PARAM_KEY_SHARE_ITEM_TITLE = "7162_param_share_item_title";
  static constexpr const char* PARAM_KEY_SHARE_ITEM_DESC = "7162_param_share_item_desc";
  static constexpr const char* PARAM_KEY_SHARE_ITEM_LINK = "7162_param_share_item_link";
  static constexpr const char* PARAM_KEY_SHARE_ITEM_IMAGE_PATH = "7162_param_share_item_image_path";
  static constexpr const char* PARAM_KEY_SHARE_ITEM_IS_ADD_PARMS = "7162_param_share_item_is_add_params";
  static constexpr const char* PARAM_KEY_SHARE_TYPE = "7162_param_share_type";
  static constexpr const char* PARAM_KEY_UPLOAD_PICTURE = "7162_param_upload_picture";
  static constexpr const char* PARAM_KEY_UPLOAD_IS_SHRINK = "7162_param_upload_is_shrink";
  static constexpr const char* PARAM_KEY_SENSELESS_GET_BINDINFO = "7162_param_get_bindinfo";

  static constexpr int CODE_7162_GET_ASSI_SUPPORT_LIST_SUCCEED = 1;
  static constexpr int CODE_7162_GET_ASSI_SUPPORT_LIST_FAILED = 0;
  static constexpr int CODE_SUCCEED = 1;
  static constexpr int CODE_FAILED = 0;
  static constexpr int CODE_CANCLE = 2;
  static constexpr int CODE_LOADING = 3;
  static constexpr int CODE_SUCCESS_SENSELESS_UNBIND = 4;
  static constexpr int CODE_SUCCESS_SENSELESS_BINDED = 5;

  /// The channel's assistant functions by id.
  class AssiFunc {
   public:
    static constexpr int SHARE_GAME = 1001;
    static constexpr int SHARE_IMG = 1002;
    static constexpr int NOTICE = 2001;
    static constexpr int SHOW_PIC = 2002;
    static constexpr int SHOW_OCS = 2003;
    static constexpr int WEB_USER = 3001;
    static constexpr int WEB_BBS = 3002;
    static constexpr int WEB_CHARGE = 3003;
    static constexpr int WEB_HOME = 3004;
    static constexpr int WEB_ACTIVITY = 3005;
    static constexpr int WEB_GIFT = 3006;
    static constexpr int MENU_HIDE = 4001;
    static constexpr int SHOW_SOCIETY = 5001;
    /// The function's display name; "新东西?" for an id the table lacks.
    [[nodiscard]] static std::string getNameById(int id);
  };

  [[nodiscard]] static bool Is7162jm() { return SpecialApiUtil::IsVXPidRaw("274"); }
  /// Opens an assistant function; the callback gets the reply with its code in the channel's table.
  static void ShowAssiFunc(int assiFunc, VXBack callback);
  static void ShowOCS(VXBack callback) { ShowAssiFunc(AssiFunc::SHOW_OCS, std::move(callback)); }
  static void ShowWebUser(VXBack callback) { ShowAssiFunc(AssiFunc::WEB_USER, std::move(callback)); }
  static void ShowWebBBS(VXBack callback) { ShowAssiFunc(AssiFunc::WEB_BBS, std::move(callback)); }
  static void ShowWebHome(VXBack callback) { ShowAssiFunc(AssiFunc::WEB_HOME, std::move(callback)); }
  static void ShowWebGift(VXBack callback) { ShowAssiFunc(AssiFunc::WEB_GIFT, std::move(callback)); }
  static void ShowSociety(VXBack callback) { ShowAssiFunc(AssiFunc::SHOW_SOCIETY, std::move(callback)); }
  static void ShowAccountSetting(VXBack callback);
  /// The bound phone comes under "7162_param_get_bindinfo"; code 4 not bound, 5 bound, 0 failure.
  static void GetBindInfo(VXBack callback);
};
