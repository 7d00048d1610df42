/*
 * Builds a menu whose buttons lead to the sharing and media pages, and a small page that drives
 * TLog.
 */
#include "diagnostics/sdk_demo/test_function_pages.h"

#include "diagnostics/sdk_demo/test_media_pages.h"
#include "diagnostics/sdk_demo/test_share_pages.h"
#include "publisher/vx_log.h"
#include "publisher/vx_code.h"
#include "publisher/vx_param.h"
#include "publisher/vx_sdk.h"

namespace sdk_demo {

void TestFunction::OnInitPage() {
  SetTitle("功能接口");
  AddButton("运营分享活动", [this] { Goto<TestShareEvent>(); });
  AddButton("分享到第三方平台", [this] { Goto<TestShareTo>(); });
  AddButton("图片上传和审核", [this] { Goto<TestImage>(); });
  AddButton("语音转换和上传", [this] { Goto<TestVoice>(); });
  AddButton("自定义日志采集", [this] { Goto<TestTLog>(); });
  AddButton("手机是否为刘海屏", [] {
    VXParam param;
    // The code itself is the answer: SUCC reads as yes and any other code as no. The lambda
    // captures nothing, so it does not depend on this page.
    VXSDK::invoke("hasCutout", param, [](int code, const auto&, const auto&) {
      Trace(code == VXCode::SUCC ? "手机是否为刘海屏：是" : "手机是否为刘海屏：否");
    });
  });
}

void TestTLog::OnInitPage() {
  SetTitle("游戏自定义日志采集接口");
  AddButton("发送测试日志", [] { TLog::SendLog(7999, "这是一条测试日志 test log", {}); });
  // No button on this page turns the debug mode off again.
  AddButton("打开调试模式", [] { TLog::SetDebug(true); });
}

}  // namespace sdk_demo
