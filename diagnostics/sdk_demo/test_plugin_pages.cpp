/*
 * Fills the plug-in menu and its two working pages with rows whose buttons call the SDK by API
 * name. The location page registers a listener, and each successful report is turned by Describe
 * into one multi-line log entry; another button unregisters it. Replies use just the static log
 * and captured copies, so they hold no page pointer.
 */
#include "diagnostics/sdk_demo/test_plugin_pages.h"

#include "publisher/vx_plugin_records.h"
#include "publisher/vx_code.h"
#include "publisher/vx_param.h"
#include "publisher/vx_sdk.h"

namespace sdk_demo {
namespace {

using Data = std::optional<std::string>;

std::string Text(const VXText& text) { return text.value_or(""); }

/// One position with its points of interest, a line each.
std::string Describe(const std::string& level, const TencentLocationData& where) {
  std::string text = "level: " + level + "\n经度: " + Text(where.longitude) + "\n纬度: " + Text(where.latitude) +
                     "\n国家: " + Text(where.nation) + "\n省份: " + Text(where.province) + "\n城市: " + Text(where.city) +
                     "\n区县: " + Text(where.district) + "\n街道: " + Text(where.street) + "\n名称: " + Text(where.name) +
                     "\n地址: " + Text(where.address);
  // Without a list of places, the position's own lines are the whole text.
  if (!where.poiList) return text;
  int number = 0;
  for (const auto& poi : *where.poiList) {
    // Skipped entries take no number: a list of place, null, place is numbered 1 and 2.
    if (!poi) continue;
    text += "\n" + std::to_string(++number) + ". " + Text(poi->name) + " " + Text(poi->address) + " " + Text(poi->distance) + "米";
  }
  return text;
}

}  // namespace

void TestPlugin::OnInitPage() {
  SetTitle("插件接口");
  AddButton("腾讯定位插件", [this] { Goto<TestPluginTencentLocation>(); });
  // The video, gamepad and QR-login plug-ins have no page in this build.
  Add<TestButtons>(std::vector<std::string>{"视频插件", "手柄插件"}, [](int) {});
  AddButton("7162视频活动页插件", [this] { Goto<TestPlugin7162VideoWeb>(); });
  AddButton("7162扫码登录插件", [] {});
}

void TestPluginTencentLocation::OnInitPage() {
  SetTitle("腾讯定位插件");
  Add<TestLine>("level", "4", "开始获取定位", [](const std::string& level) {
    // An emptied field asks for level 1, though the row itself starts from 4 when nothing is
    // stored.
    const std::string asked = level.empty() ? "1" : level;
    VXParam param;
    param.put("interval", "15000").put("level", asked).put("allowCache", "false").put(VXParam::KEY_KEEP, "true");
    // Holds a copy of the level asked for, so a later report is still labelled with it after the
    // field is edited.
    VXSDK::invoke("tenloc_registerLocationListener", param, [asked](int code, const Data&, const Data& data) {
      if (code == VXCode::SUCC) Trace(Describe(asked, TencentLocationData(data.value_or(""))));
    });
  });
  AddButton("取消定位监听", [] {
    VXParam param;
    VXSDK::invoke("tenloc_unregisterLocationListener", param, [](int, const Data&, const Data&) {});
  });
}

void TestPlugin7162VideoWeb::OnInitPage() {
  SetTitle("7162视频活动页插件");
  AddButton("打开视频活动页", [] {
    if (!VXSDK::isSupport("showPopPage")) {
      Trace("打开取消，不支持此功能");
      return;
    }
    VXParam param;
    VXSDK::invoke("showPopPage", param, [](int, const Data&, const Data&) {});
  });
}

}  // namespace sdk_demo
