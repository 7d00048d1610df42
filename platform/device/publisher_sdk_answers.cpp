// The publisher SDK stand-in's own answers: what each API the game sends gets back, and which
// APIs each channel has.
#include <array>
#include <filesystem>
#include <utility>

#include "platform/core/application.h"
#include "platform/device/device_settings.h"
#include "platform/device/publisher_sdk_device.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

/// An answer that needs nothing of the call: its code and its data as JSON text (empty: none).
struct PlainAnswer {
  std::string_view api;
  int code;
  // A view, not a copy, so it must point at text that outlives the table, as string literals do.
  // OwnAnswer parses it anew for each call.
  std::string_view data;
};

constexpr std::string_view kNoData;
// DefaultMessage (publisher_sdk_device.cpp) words these same three codes as "succ", "fail" and
// "cancel"; a code added here is sent as its number until it has a case there.
constexpr int kSucc = 1, kFail = -1, kCancel = -2;

// Serves two questions: Supported asks whether a name is listed, OwnAnswer what it answers. A row
// with kFail therefore still counts as an API the SDK has: "hasCutout" is supported and fails.
// Keep names unique, as the search stops at the first match.
constexpr auto kPlainAnswers = std::to_array<PlainAnswer>({
    // Start-up and the account.
    {"setCallbackInitState", kSucc, kNoData},
    {"checkUpdate", kSucc, kNoData},  // no newer version
    {"setOauthData", kSucc, kNoData},
    {"showExitDialog", kSucc, kNoData},  // the player confirms leaving
    {"release", kSucc, kNoData},
    {"hasCutout", kFail, kNoData},  // a desktop screen has no notch
    // Role and custom logs.
    {"logLoginFinish", kSucc, kNoData},
    {"logSelectServer", kSucc, kNoData},
    {"logCreateRole", kSucc, kNoData},
    {"logEnterGame", kSucc, kNoData},
    {"logRoleLevel", kSucc, kNoData},
    {"tlog", kSucc, kNoData},
    {"tlogSetDebug", kSucc, kNoData},
    // The community platform's services.
    {"Zorvhub_reportAchievement", kSucc, kNoData},
    {"Zorvhub_share", kSucc, kNoData},
    {"Zorvhub_qvrOpenBillboard", kSucc, kNoData},
    {"Zorvhub_openPageDetail", kSucc, kNoData},
    {"Zorvhub_joinQQGroup", kSucc, kNoData},
    // The store's.
    {"nodnod_unlockAchievement", kSucc, kNoData},
    {"nodnod_incrementAchievement", kSucc, kNoData},
    {"nodnod_openReview", kSucc, kNoData},
    // The test pages' calls. A desktop has no file, picture or camera picker.
    {"pickImageFromLocal", kCancel, kNoData},
    {"pickImageFromCamera", kCancel, kNoData},
    {"pickImageFromCrop", kCancel, kNoData},
    {"pickFileFromLocal", kCancel, kNoData},
    {"loadShareConfig", kSucc, kNoData},
    {"createShareImage", kSucc, kNoData},
    {"mergeTextToImage", kSucc, kNoData},
    {"getSharePriceConfig", kSucc, kNoData},
    {"opSharePrice", kSucc, kNoData},
    {"upFCode", kSucc, kNoData},
    {"shareTo", kSucc, kNoData},
    {"shareToList", kSucc, kNoData},
    {"checkImage", kSucc, R"({"state":"1"})"},
    {"pcmToMp3", kFail, kNoData},  // no encoder on a desktop
    {"pcmToMp3Adv", kFail, kNoData},
    {"openFileWith3rd", kFail, kNoData},
    {"downloadVoice", kFail, kNoData},
    {"showPopPage", kSucc, kNoData},
    {"tenloc_registerLocationListener", kSucc,
     R"({"latitude":"0","longitude":"0","altitude":"0","accuracy":"0","name":"","address":"","nation":"",)"
     R"("province":"","city":"","district":"","town":"","village":"","street":"","streetNo":"","poiList":[]})"},
    {"tenloc_unregisterLocationListener", kSucc, kNoData},
});

/// Answered by the stand-in's own state or by the call's parameters (below).
constexpr auto kComputedApis = std::to_array<std::string_view>({
    "setCallbackLoginState", "login", "switchUser", "logout", "Zorvhub_saveGameData", "Zorvhub_getGameData",
    "Zorvhub_qvrGetBillboardMsg", "getShareUrl", "getInviteUrl", "getPuzzleUrl", "uploadImage", "uploadVoice",
});

/// Answered at once, by the call's text.
constexpr auto kImmediateApis = std::to_array<std::string_view>({
    "getPlatformInfo", "getDeviceInfo", "getStorageRoot", "getShareToSupportList",
});

template <class List>
bool Lists(const List& list, std::string_view api) {
  return std::ranges::find(list, api) != list.end();
}

// Null for a name without a row; otherwise a pointer into the constant table, which stays valid
// for the whole run. Names are matched exactly, letter case included.
const PlainAnswer* FindPlain(std::string_view api) {
  const auto it = std::ranges::find(kPlainAnswers, api, &PlainAnswer::api);
  return it == kPlainAnswers.end() ? nullptr : &*it;
}

// A missing member and one that is not a text both read as empty: a "uid" sent as the number 7
// gives "", not "7". Callers cannot tell the cases apart.
std::string Text(const OrderedJson& param, const char* key) {
  const auto it = param.find(key);
  return it != param.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The API's name ends both addresses and is the description, so a test can tell which of the three
// share calls a reply belongs to.
OrderedJson ShareData(std::string_view api) {
  return OrderedJson{{"url", "https://share.invalid/" + std::string(api)},
                     {"qrdata", ""},
                     {"qrcode", ""},
                     {"fullurl", "https://share.invalid/" + std::string(api)},
                     {"iconurl", ""},
                     {"title", "Satchel Deep"},
                     {"desc", std::string(api)}};
}

}  // namespace

// A name must stand in one of the three lists, so a new branch in OwnAnswer or ImmediateText also
// needs its name listed. A prefixed name must match the channel as well: "Zorvhub_share" is
// listed, yet gives false when the channel is not the community one. invoke does not ask this
// method, so a call to an unsupported API is still answered.
bool PublisherSdkDevice::Supported(std::string_view api) const {
  const bool known = FindPlain(api) || Lists(kComputedApis, api) || Lists(kImmediateApis, api);
  const DeviceSettings& settings = Device::Settings();
  if (api.starts_with("Zorvhub_")) return known && settings.channel == settings.communityChannel;
  if (api.starts_with("nodnod_")) return known && settings.channel == settings.storeChannel;
  return known;
}

// None means the API is not one answered at once. invoke returns this text to the caller and, when
// the call has an id, also parses it into the data of a reply.
std::optional<std::string> PublisherSdkDevice::ImmediateText(std::string_view api) const {
  const DeviceSettings& settings = Device::Settings();
  OrderedJson text;
  if (api == "getPlatformInfo") {
    text = {{"vxgid", settings.gameId},          {"vxpid", settings.channel}, {"vxpidraw", settings.channel},
            {"vxptag", "desktop"},               {"vxptagraw", "desktop"},    {"channelVX", "desktop"},
            {"channelSY", "desktop"}};
  } else if (api == "getDeviceInfo") {
    text = {{"deviceId", "desktop"},      {"deviceName", "desktop"}, {"deviceType", "desktop"},
            {"appVersion", settings.buildVersion}, {"sdkVersion", "desktop"}, {"osVersion", "Linux"},
            {"networkName", "wifi"},      {"operatorName", ""},      {"packageName", settings.packageName}};
  } else if (api == "getStorageRoot") {
    // Returned as the bare path, without the JSON writing that the other branches share at the
    // end.
    return Application::persistentDataPath().string();
  } else if (api == "getShareToSupportList") {
    // These are plain texts rather than name and value pairs, so the result is a JSON array,
    // unlike the objects above.
    text = {"wechat_friends", "wechat_timeline", "qq_friends"};
  } else {
    return std::nullopt;
  }
  return JsonText::Write(text, false);
}

// The uid and ext sent here are the ones the game server's CheckLogin compares, both read from the
// settings at the time of the call. Changing the account between a login and its check makes the
// check fail.
OrderedJson PublisherSdkDevice::LoginData() const {
  const DeviceAccount& account = Device::Settings().account;
  return {{"uid", account.uid}, {"name", account.name}, {"ext", account.ext}};
}

// None means there is no answer of this kind, and invoke then falls back on the immediate text or
// on code -1. The login calls do not get here, as invoke handles them first. Saves and uploads
// take effect even for a call without an id, because invoke asks for the answer before it looks at
// the id.
std::optional<PublisherSdkDevice::Answer> PublisherSdkDevice::OwnAnswer(const Call& call) {
  const std::string& api = call.api;
  if (api == "Zorvhub_saveGameData") return SaveGameData(call.param);
  if (api == "Zorvhub_getGameData") return GetGameData(call.param);
  // Compared exactly by its reader: the text "true" or "false".
  if (api == "Zorvhub_qvrGetBillboardMsg") return Answer{kSucc, OrderedJson{{"unread", billboardUnread ? "true" : "false"}}};
  if (api == "getShareUrl" || api == "getInviteUrl" || api == "getPuzzleUrl") return Answer{kSucc, ShareData(api)};
  if (api == "uploadImage") return UploadImage(call.param);
  // invoke has already journaled this call, so the count includes it: a call after two earlier
  // journal entries gives "desktop-3".
  if (api == "uploadVoice") return Answer{kSucc, OrderedJson{{"vcode", "desktop-" + std::to_string(journal_.size())}}};
  if (const PlainAnswer* plain = FindPlain(api)) {
    Answer answer{plain->code, std::nullopt};
    if (!plain->data.empty()) answer.data = JsonText::Parse(plain->data);
    return answer;
  }
  return std::nullopt;
}

PublisherSdkDevice::Answer PublisherSdkDevice::SaveGameData(const OrderedJson& param) {
  // The SDK reads and uploads the file itself, so what counts is the file as it is now.
  std::optional<std::string> document = File::ReadAllText(Text(param, "filePath"));
  // Fails before the id is taken, so an unreadable file uses up no save id.
  if (!document) return {kFail, std::nullopt};
  const long long saveId = nextSaveId_++;
  // Inserted at the front to keep the newest save first: after saves 4 and 5 the order is 5, 4,
  // and GetGameData builds its listing in that order.
  cloudSaves_.insert(cloudSaves_.begin(), {saveId, Text(param, "uid"), std::move(*document)});
  return {kSucc, OrderedJson{{"saveId", saveId}}};
}

// Pictures are kept by file name alone. Two files named "a.png" from different folders share one
// entry and one address, and the later upload replaces the earlier.
PublisherSdkDevice::Answer PublisherSdkDevice::UploadImage(const OrderedJson& param) {
  const std::filesystem::path file = Text(param, "imagePath");
  std::optional<std::string> bytes = File::ReadAllText(file);
  // A path ending in a slash has no file name, which would leave nothing to keep the picture under
  // or to end its address with.
  if (!bytes || file.filename().empty()) return {kFail, std::nullopt};
  const std::string name = file.filename().string();
  uploadedImages_[name] = std::move(*bytes);
  return {kSucc, OrderedJson{{"url", Device::Settings().imageUrl + name}}};
}

// Points at the kept bytes themselves, not at a copy; null when no picture of that name was
// uploaded. The picture server's answer looks up what follows its address here.
const std::string* PublisherSdkDevice::UploadedImage(std::string_view name) const {
  const auto found = uploadedImages_.find(name);
  return found == uploadedImages_.end() ? nullptr : &found->second;
}

PublisherSdkDevice::Answer PublisherSdkDevice::GetGameData(const OrderedJson& param) const {
  const std::string uid = Text(param, "uid");
  // Starts as an object so that an account without saves gets an empty listing, still with the
  // success code, rather than a null.
  OrderedJson listing = OrderedJson::object();
  for (const SdkCloudSave& save : cloudSaves_) {
    // A save made without a uid was kept under the empty text, so a query without a uid finds just
    // those.
    if (save.uid != uid) continue;
    const std::string id = std::to_string(save.saveId);
    // The cloud's web answer reads the id back from this file name: save 12 is listed as
    // "12.json", and CloudFile parses 12 out of it.
    listing[id] = {{"fileUrl", Device::Settings().cloudFileUrl + id + ".json"},
                   {"customName", ""},
                   {"customData", ""},
                   {"uid", save.uid},
                   {"roleId", ""}};
  }
  return {kSucc, OrderedJson{{"result", std::move(listing)}}};
}

}  // namespace engine
