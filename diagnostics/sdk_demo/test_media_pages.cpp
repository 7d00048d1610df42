/*
 * Sends picture and voice files through the SDK and shows the answers. The lines act as the state
 * between steps: an upload writes its result into the line that the next step reads, so upload,
 * then check or download, works without typing. TestVoice derives its file names from the
 * recording's path, and Convert and Upload find the same files through Output. The role and server
 * ids come from DemoEnv.
 */
#include "diagnostics/sdk_demo/test_media_pages.h"

#include <map>

#include "diagnostics/sdk_demo/demo_env.h"
#include "diagnostics/sdk_demo/demo_util.h"
#include "diagnostics/sdk_demo/pick_file_util.h"
#include "platform/storage/files.h"
#include "publisher/vx_code.h"
#include "publisher/vx_param.h"
#include "publisher/vx_sdk.h"
#include "publisher/vx_state_codes.h"

namespace sdk_demo {
namespace {

using Data = std::optional<std::string>;

// Missing data and a missing key both give empty text.
std::string DataText(const Data& data, const char* key) { return VXParam(data.value_or("")).get(key).value_or(""); }

}  // namespace

void TestImage::OnInitPage() {
  SetTitle("图片上传和审核");
  _imagePath = Add<TestLine>("imagePath", DemoEnv::GetTestFilePath("1.jpg"), "浏览", nullptr);
  _imagePath->OnClick = [this](const std::string&) { PickFileUtil::DoPickImageFromLocal(*_imagePath); };
  // The handler uses `_imageUrl`, which is made further down. That works because it runs at a
  // press, after OnInitPage has set both lines.
  AddButton("图片上传", [this] {
    VXParam param;
    param.put("imagePath", _imagePath->GetText());
    VXSDK::invoke("uploadImage", param, Reply([this](int code, const Data& msg, const Data& data) {
                    if (code != VXCode::SUCC) {
                      Trace("图片上传失败: " + msg.value_or(""));
                      return;
                    }
                    const std::string url = DataText(data, "url");
                    _imageUrl->SetText(url);
                    // The empty save path means the picture is shown but not stored. On a failed
                    // download `image` is null, and the address is still traced.
                    DemoUtil::DownLoadImage(*this, url, "", [url](std::shared_ptr<engine::Texture2D> image) {
                      Trace(url, std::move(image));
                    });
                  }));
  });
  _imageUrl = Add<TestLine>("imageUrl", "https://images.invalid/1.jpg", "查询审核", [](const std::string& url) {
    VXParam param;
    param.put("imageUrl", url);
    VXSDK::invoke("checkImage", param, [](int code, const Data&, const Data& data) {
      if (code != VXCode::SUCC) return;
      static const std::map<int, std::string> kStates{
          {ImageStateCode::NOT_CHECK, "图片未审核"},
          {ImageStateCode::CHECK_PASS, "图片审核通过"},
          {ImageStateCode::CHECK_NOT_PASS, "图片已删除或已审核但不通过"},
          {ImageStateCode::PARAM_ERROR, "图片URL传入不正确"},
          {ImageStateCode::TIMEOUT, "图片查询超时，需要再尝试"},
      };
      // A state that the table does not hold gives the text for an unknown error.
      const auto state = kStates.find(VXParam(data.value_or("")).get<int>("state", 99999));
      Trace(state != kStates.end() ? state->second : "图片查询超时失败：未知错误");
    });
  });
}

void TestVoice::OnInitPage() {
  SetTitle("语音转换和上传");
  _voicePath = Add<TestLine>("voicePath", DemoEnv::GetTestFilePath("t1.pcm"), "浏览pcm文件", nullptr);
  _voicePath->OnClick = [this](const std::string&) { PickFileUtil::DoPickFileFromLocal(*_voicePath); };
  _channelCount = Add<TestLine>("channelCount", "1", "", nullptr);
  // This button converts with the channel count and sample rate; the one on the quality line also
  // sends brate, mode and quality.
  _sampleRate = Add<TestLine>("sampleRate", "8000", "pcm转mp3", [this](const std::string&) { Convert(false); });
  _brate = Add<TestLine>("brate", "24", "", nullptr);
  _mode = Add<TestLine>("mode", "3", "", nullptr);
  _quality = Add<TestLine>("quality", "2", "pcm转mp3高级", [this](const std::string&) { Convert(true); });
  AddButton("语音上传", [this] { Upload(); });
  _vcode = Add<TestLine>("vcode", "语音下载", [this](const std::string&) { Download(); });
}

std::string TestVoice::Output(bool advanced) const {
  // The ending is added to the whole path: "/a/t1.pcm" gives "/a/t1.pcm_convert.mp3" or
  // "/a/t1.pcm_convert_adv.mp3". The two conversions thus do not overwrite each other.
  return _voicePath->GetText() + (advanced ? "_convert_adv.mp3" : "_convert.mp3");
}

void TestVoice::Convert(bool advanced) {
  const std::string source = _voicePath->GetText();
  if (!engine::File::Exists(source)) {
    Trace("转mp3取消，文件不存在: " + source);
    return;
  }
  const std::string output = Output(advanced);
  VXParam param;
  param.put("voicePath", source)
      .put("channelCount", _channelCount->GetText())
      .put("sampleRate", _sampleRate->GetText())
      .put("outputPath", output);
  if (advanced) param.put("brate", _brate->GetText()).put("mode", _mode->GetText()).put("quality", _quality->GetText());
  // `output` is copied, so the trace and the player use the file that was asked for even if the
  // path line changes before the answer.
  VXSDK::invoke(advanced ? "pcmToMp3Adv" : "pcmToMp3", param, [output](int code, const Data& msg, const Data&) {
    if (code != VXCode::SUCC) {
      Trace("转换失败 " + msg.value_or(""));
      return;
    }
    Trace("转换成功 " + output);
    VXParam open;
    open.put("filePath", output);
    VXSDK::invoke("openFileWith3rd", open, [](int opened, const Data&, const Data&) {
      if (opened == VXCode::SUCC) Trace("试听转换后的文件");
    });
  });
}

void TestVoice::Upload() {
  std::string file;
  // The first file that exists is sent: the plain conversion, then the advanced one, then the
  // recording itself. With both conversions present the plain one goes, even if the other is
  // newer.
  for (const std::string& candidate : {Output(false), Output(true), _voicePath->GetText()}) {
    if (engine::File::Exists(candidate)) {
      file = candidate;
      break;
    }
  }
  if (file.empty()) {
    Trace("上传取消，上传文件不存在: " + _voicePath->GetText());
    return;
  }
  // The ids are those the first page's lines keep in the shared role. Missing ones are sent as
  // empty text.
  const VXRole& role = DemoEnv::Role();
  VXParam param;
  param.put("roleId", role.roleId.value_or("")).put("serverId", role.serverId.value_or("")).put("voicePath", file);
  VXSDK::invoke("uploadVoice", param, Reply([this](int code, const Data& msg, const Data& data) {
                  if (code != VXCode::SUCC) {
                    Trace("上传失败 " + msg.value_or(""));
                    return;
                  }
                  const std::string vcode = DataText(data, "vcode");
                  Trace("上传成功 " + vcode);
                  // Puts the code where Download reads it, so the voice just uploaded can be
                  // fetched back at once.
                  _vcode->SetText(vcode);
                }));
}

void TestVoice::Download() {
  const std::string vcode = _vcode->GetText();
  if (vcode.empty()) {
    Trace("下载取消，vcode 为空");
    return;
  }
  // "/a/t1.pcm" gives "/a/t1.pcm_down.mp3", a name Output does not produce, so a download leaves
  // the converted files alone.
  const std::string savePath = _voicePath->GetText() + "_down.mp3";
  VXParam param;
  param.put("vcode", vcode).put("serverId", DemoEnv::Role().serverId.value_or("")).put("savePath", savePath);
  // Captures just the path, so the result can be traced without the page.
  VXSDK::invoke("downloadVoice", param, [savePath](int code, const Data& msg, const Data&) {
    Trace(code == VXCode::SUCC ? "下载成功 " + savePath : "下载失败 " + msg.value_or(""));
  });
}

}  // namespace sdk_demo
