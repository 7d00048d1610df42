/*
 * Sends picker requests to the SDK and writes the answered path into a line of the page. The four
 * methods differ in the API name and its parameters, and share FillLine, which builds the
 * callback.
 */
#include "diagnostics/sdk_demo/pick_file_util.h"

#include <optional>

#include "diagnostics/sdk_demo/demo_env.h"
#include "diagnostics/sdk_demo/test_page.h"
#include "diagnostics/sdk_demo/test_rows.h"
#include "publisher/vx_code.h"
#include "publisher/vx_param.h"
#include "publisher/vx_sdk.h"

namespace sdk_demo {
namespace {

/// The picked path goes into the line, while the line's page still lives.
VXBack FillLine(TestLine& line, const std::string& traceTitle = {}) {
  // An answer can come after the page has gone, so the callback holds the row weakly and does not
  // keep it alive.
  return [row = line.weak_from_this(), traceTitle](int code, const std::optional<std::string>& msg,
                                                   const std::optional<std::string>& data) {
    // Traced before the row is checked, so the answer shows even when the line is gone. An empty
    // title means no trace.
    if (!traceTitle.empty()) TestPage::Trace(traceTitle + std::to_string(code) + ", " + msg.value_or("") + " " + data.value_or(""));
    const std::shared_ptr<ITestRow> live = row.lock();
    if (code != 1 || !live) return;
    // The cast holds because `row` was taken from a TestLine. An answer without "outputPath"
    // empties the line.
    static_cast<TestLine&>(*live).SetText(VXParam(data.value_or("")).get("outputPath").value_or(""));
  };
}

}  // namespace

void PickFileUtil::DoPickImageFromLocal(TestLine& line) { VXSDK::invoke("pickImageFromLocal", FillLine(line)); }

void PickFileUtil::DoPickImageFromCamera(TestLine& line) {
  VXParam param;
  param.put("outputPath", DemoEnv::GetTestFilePath("game_capture.jpg"));
  VXSDK::invoke("pickImageFromCamera", param, FillLine(line));
}

// The line gets the path from the answer, not `outputPath` itself.
void PickFileUtil::DoPickImageFromCrop(const std::string& inputPath, const std::string& outputPath, TestLine& line) {
  VXParam param;
  param.put("inputPath", inputPath).put("outputPath", outputPath).put("aspectW", "1").put("aspectH", "1");
  VXSDK::invoke("pickImageFromCrop", param, FillLine(line));
}

void PickFileUtil::DoPickFileFromLocal(TestLine& line) {
  VXParam param;
  // The wildcard asks for files of any type.
  param.put("fileType", "*/*");
  VXSDK::invoke("pickFileFromLocal", param, FillLine(line, "pickFileFromLocal返回: "));
}

}  // namespace sdk_demo
