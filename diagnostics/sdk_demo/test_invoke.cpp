/*
 * Builds a form for calling an SDK API by name, and a minimal example page. The lines made in
 * OnInitPage are kept as pointers, and the button handler reads them at each press, so the call
 * uses the text as it stands then.
 */
#include "diagnostics/sdk_demo/test_invoke.h"

#include "publisher/vx_code.h"
#include "publisher/vx_param.h"
#include "publisher/vx_sdk.h"

namespace sdk_demo {
namespace {

using Data = std::optional<std::string>;

/// A line whose button empties it.
TestLine* ClearableLine(TestPage& page, const std::string& label) {
  // The handler needs the line's own pointer, which exists only after Add returns, so it is set
  // afterwards.
  TestLine* line = page.Add<TestLine>(label, "清除", nullptr);
  line->OnClick = [line](const std::string&) { line->SetText(""); };
  return line;
}

}  // namespace

void TestInvoke::OnInitPage() {
  SetTitle("自定义调用");
  _api = ClearableLine(*this, "api名称");
  for (size_t n = 0; n < _params.size(); ++n) {
    const std::string number = std::to_string(n + 1);
    // A braced list is evaluated left to right, so the key line is added before its value line.
    // Index 0 is labelled 1.
    _params[n] = {ClearableLine(*this, "参数key" + number), ClearableLine(*this, "参数value" + number)};
  }
  Add<TestButtons>(std::vector<std::string>{"调用 isSupport", "调用 invoke"}, [this](int index) {
    const std::string api = _api->GetText();
    if (api.empty()) {
      Trace("api名称为空，操作取消");
      return;
    }
    if (index == 0) {
      Trace(api + " isSupport: " + (VXSDK::isSupport(api) ? "True" : "False"));
      return;
    }
    VXParam param;
    for (const auto& [key, value] : _params) {
      // A pair with an empty key is left out, but a key with an empty value is still sent.
      if (!key->GetText().empty()) param.put(key->GetText(), value->GetText());
    }
    // `api` is copied, so the trace names the API that was called even if the line is edited
    // before the answer.
    VXSDK::invoke(api, param, [api](int code, const Data& msg, const Data& data) {
      Trace(api + "返回 " + std::to_string(code) + ", " + msg.value_or("") + ", " + data.value_or(""));
    });
  });
}

void TestPattern::OnInitPage() {
  SetTitle("页面标题");
  Add<TestLine>("label", "按钮", [](const std::string&) {
    VXParam param;
    param.put("key", "value");
    VXSDK::invoke("func", param, [](int code, const Data&, const Data& data) {
      if (code == VXCode::SUCC) Trace("func: " + VXParam(data.value_or("")).toJson());
    });
  });
}

}  // namespace sdk_demo
