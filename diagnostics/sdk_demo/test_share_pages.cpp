/*
 * Builds the two sharing pages and sends their requests to the SDK. The event page's buttons fill
 * a VXParam, mostly from ShareRecord, and pass it through one local send helper; replies with a
 * link go on to ShowShareData, which logs its texts and pictures. The other page reads its rows
 * when a button is pressed, makes a ShareItem of the chosen kind and sends it with either a list
 * of targets or one fixed target. Its row pointers are set in OnInitPage, which has to run before
 * Share.
 */
#include "diagnostics/sdk_demo/test_share_pages.h"

#include <map>

#include "diagnostics/sdk_demo/demo_env.h"
#include "diagnostics/sdk_demo/demo_util.h"
#include "diagnostics/sdk_demo/pick_file_util.h"
#include "platform/storage/files.h"
#include "publisher/vx_json_util.h"
#include "publisher/vx_code.h"
#include "publisher/vx_param.h"
#include "publisher/vx_sdk.h"
#include "publisher/vx_share.h"
#include "publisher/vx_state_codes.h"

namespace sdk_demo {
namespace {

using Data = std::optional<std::string>;

constexpr const char* kCallbackInfo = "sdk_demo_callback_info";

std::string Text(const VXText& text) { return text.value_or(""); }

}  // namespace

VXParam TestShareEvent::ShareRecord(bool callbackInfo) {
  const VXUser& user = DemoEnv::User();
  const VXRole& role = DemoEnv::Role();
  VXParam record;
  // Absent fields are sent as empty strings, so all six keys are present in each record.
  record.put("uid", Text(user.uid))
      .put("roleId", Text(role.roleId))
      .put("roleName", Text(role.roleName))
      .put("roleLevel", Text(role.roleLevel))
      .put("serverId", Text(role.serverId))
      .put("serverName", Text(role.serverName));
  if (callbackInfo) record.put("callbackInfo", kCallbackInfo);
  return record;
}

void TestShareEvent::ShowShareData(const Data& data) {
  const ShareData share(data.value_or(""));
  Trace("title: " + Text(share.title));
  Trace("desc: " + Text(share.desc));
  Trace("url: " + Text(share.url));
  // With no texture Trace writes nothing, so the caption never stands alone.
  Trace("二维码", DemoUtil::Base64ToTexture(Text(share.qrdata)));
  if (Text(share.iconurl).empty()) return;
  DemoUtil::DownLoadImage(*this, Text(share.iconurl), "", [](std::shared_ptr<engine::Texture2D> icon) { Trace("图标", std::move(icon)); });
}

void TestShareEvent::OnInitPage() {
  SetTitle("运营分享活动");
  const auto send = [this](const char* api, VXParam param, VXBack back = {}) {
    // A handler may use the page, as showLink does, so it is wrapped by Reply and dropped once the
    // page is gone. Calls without one get an empty callback and leave no result in the log.
    VXSDK::invoke(api, param, back ? Reply(std::move(back)) : VXBack([](int, const Data&, const Data&) {}));
  };
  const auto showLink = [this](int code, const Data&, const Data& data) {
    if (code == VXCode::SUCC) ShowShareData(data);
  };

  Add<TestLabel>("炫耀图合成");
  Add<TestButtons>(std::vector<std::string>{"加载分享配置", "合成炫耀图", "合成文字图片"}, [send](int index) {
    if (index == 0) {
      send("loadShareConfig", ShareRecord(false));
      return;
    }
    VXParam param;
    if (index == 1) {
      // Kept in a variable because the reply loads the picture from the same path the request
      // named.
      const std::string savePath = DemoEnv::GetTestFilePath("test_share_merge_image.jpg");
      param.put("action", "exit_game")
          .put("savePath", savePath)
          .put("kill", "10000")
          .put("length", "1234888")
          .put("rank_text", "排名")
          .put("rank_number", "1")
          .put("new_score_icon", "")
          .put("shot", DemoEnv::GetTestFilePath("game_shot.jpg"))
          .put("placeholder", "");
      send("createShareImage", param, [savePath](int code, const Data&, const Data&) {
        if (code == VXCode::SUCC) Trace("炫耀图", DemoUtil::LoadImage(savePath));
      });
      return;
    }
    param.put("savePath", DemoEnv::GetTestFilePath("test_share_merge_text.jpg"))
        .put("shareBgPath", DemoEnv::GetTestFilePath("2.jpg"))
        .put("shareImagePath", DemoEnv::GetTestFilePath("1.jpg"))
        .put("maxTextCount", "6")
        .put("type", "0")
        .put("action", "exit_game");
    send("mergeTextToImage", param);
  });
  Add<TestLabel>("分享奖励");
  AddButton("获取分享链接", [send, showLink] { send("getShareUrl", ShareRecord(true), showLink); });
  Add<TestLabel>("砍价分享");
  Add<TestButtons>(std::vector<std::string>{"获取砍价配置", "砍价操作"}, [send](int index) {
    VXParam param = ShareRecord(true);
    if (index == 0) {
      param.put("action", "price").put("savePath", DemoEnv::GetTestFilePath("test_share_price.jpg"));
      send("getSharePriceConfig", param);
    } else {
      param.put("type", "init");
      send("opSharePrice", param);
    }
  });
  Add<TestLabel>("邀请");
  Add<TestButtons>(std::vector<std::string>{"邀请好友", "邀请组队"}, [send, showLink](int index) {
    VXParam param = ShareRecord(true);
    // Both buttons use the same call; the second differs just by this key.
    if (index == 1) param.put("inviteType", "team");
    send("getInviteUrl", param, showLink);
  });
  Add<TestLabel>("拼图分享");
  AddButton("获取拼图链接", [send, showLink] {
    VXParam param = ShareRecord(true);
    param.put("puzzleType", "1");
    send("getPuzzleUrl", param, showLink);
  });
  Add<TestLabel>("预约码");
  AddButton("上传预约码", [send] {
    VXParam param = ShareRecord(false);
    param.put("fCode", "TESTFCODE");
    send("upFCode", param);
  });
}

const std::vector<std::string>& TestShareTo::SupportList() {
  // Asks the SDK on every call and replaces the stored list, so a reference returned earlier shows
  // the newest answer too. No answer is parsed as empty text.
  _supportList = VXJsonUtil::parseList<std::string>(VXSDK::invoke("getShareToSupportList").value_or(""));
  return _supportList;
}

void TestShareTo::OnInitPage() {
  SetTitle("分享到第三方平台");
  // The pointers refer to rows that _rowList owns and are valid as long as those rows. The last
  // text argument is the button's; left empty, the line has no button and a wider field.
  _shareTitle = Add<TestLine>("title", "Satchel Deep 测试分享", "", nullptr);
  _desc = Add<TestLine>("desc", "这是一条测试分享的描述", "", nullptr);
  _link = Add<TestLine>("link", "https://share.invalid/sdk-demo", "", nullptr);
  _imageUrl = Add<TestLine>("imageUrl", "https://images.invalid/1.jpg", "", nullptr);
  _imagePath = Add<TestLine>("imagePath", DemoEnv::GetTestFilePath("1.jpg"), "浏览", nullptr);
  _thumbPath = Add<TestLine>("thumbPath", DemoEnv::GetTestFilePath("2.jpg"), "浏览", nullptr);
  // Set after construction because the handler passes on the very row it belongs to.
  _imagePath->OnClick = [this](const std::string&) { PickFileUtil::DoPickImageFromLocal(*_imagePath); };
  _thumbPath->OnClick = [this](const std::string&) { PickFileUtil::DoPickImageFromLocal(*_thumbPath); };
  AddButton("获取支持的分享列表", [this] {
    std::string list;
    for (const std::string& name : SupportList()) list += (list.empty() ? "" : ", ") + name;
    Trace("支持的分享列表: " + list);
  });
  _toList = Add<TestToggle>("分享到列表", true, nullptr);
  Add<TestButtons>(std::vector<std::string>{"分享文本", "分享链接"}, [this](int index) { Share(index); });
  // The offset turns this row's 0 and 1 into kinds 2 and 3, picture and picture with text; the row
  // above gives 0 for text and 1 for a link.
  Add<TestButtons>(std::vector<std::string>{"分享本地图片", "分享图文"}, [this](int index) { Share(2 + index); });
}

void TestShareTo::Share(int kind) {
  const std::string imagePath = _imagePath->GetText();
  // Kinds 2 and 3 are built from the picture file, so a missing file stops the request here; text
  // and link do not use it.
  if (kind >= 2 && !engine::File::Exists(imagePath)) {
    Trace("分享取消，图片不存在：" + imagePath);
    return;
  }
  ShareItem item = kind == 0   ? ShareFactory::createText(_desc->GetText())
                   : kind == 1 ? ShareFactory::createLink(_shareTitle->GetText(), _desc->GetText(), _link->GetText(),
                                                          _thumbPath->GetText())
                   : kind == 2 ? ShareFactory::createImage(imagePath)
                               : ShareFactory::createImageWithText(imagePath, _desc->GetText());
  const VXRole& role = DemoEnv::Role();
  item.uid = DemoEnv::User().uid;
  item.roleId = role.roleId;
  item.roleName = role.roleName;
  item.serverId = role.serverId;
  item.put("action", "test").put("fightmode", "0").put("shareScene", "fight_over");
  // Copied so that the reply is read in the mode the request was sent in, even if the toggle has
  // changed since.
  const bool toList = _toList->IsSelect;
  if (toList) {
    VXListValue list{VXTypes::String(), {}};
    // Reuses the list fetched earlier, by the list button or a previous share; an empty one is
    // asked for again.
    for (const std::string& name : _supportList.empty() ? SupportList() : _supportList) list.items.emplace_back(name);
    item.putObj("shareToList", std::move(list));
  } else {
    item.put("shareTo", "wechat_friends");
  }
  static const std::map<int, std::string> kTexts{
      {ShareStateCode::SHARE_SUCC, "分享成功"},
      {ShareStateCode::SHARE_CANCEL, "分享取消"},
      {ShareStateCode::SHARE_FAIL, "分享失败"},
      {ShareStateCode::SHARE_DIALOG_ON_SHOW_SUCC, "打开分享列表对话框成功"},
      {ShareStateCode::SHARE_DIALOG_ON_SHOW_FAIL, "打开分享列表对话框失败"},
      {ShareStateCode::SHARE_DIALOG_ON_CANCEL_SHARE, "取消分享对话框"},
  };
  VXSDK::invoke(toList ? "shareToList" : "shareTo", item, [toList](int code, const Data&, const Data& data) {
    // The chosen target is named in the reply's data, and this code counts in list mode alone.
    // Outside list mode a text from the table is logged just for codes below 2; codes that match
    // nothing are silent.
    if (code == ShareStateCode::SHARE_DIALOG_ON_CLICK_SHARE_TO && toList) {
      Trace("点击分享到 " + VXParam(data.value_or("")).get("shareTo").value_or(""));
    } else if (const auto text = kTexts.find(code); text != kTexts.end() && (toList || code < 2)) {
      Trace(text->second);
    }
  });
}

}  // namespace sdk_demo
