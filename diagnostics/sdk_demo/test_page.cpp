/*
 * Runs the life of a test page: starting builds its rows, each GUI pass draws them beside the
 * shared log, and navigation switches which page is shown. Goto looks the name up among the
 * registered factories, pushes the current page, then re-shows a cached page or has the factory
 * add one; Back pops that stack. The stack, page cache and log are static, so a change made
 * through one page is seen by the others. Text is masked and stamped before Append puts it in the
 * log.
 */
#include "diagnostics/sdk_demo/test_page.h"

#include <algorithm>
#include <chrono>

#include "diagnostics/sdk_demo/demo_env.h"
#include "diagnostics/sdk_demo/demo_util.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/imgui/gui.h"
#include "platform/input/input_system.h"
#include "platform/system/display.h"
#include "platform/text/date_time_format.h"

namespace sdk_demo {

float TestPage::LINE_W() { return float(engine::Screen::width()) / 2; }
float TestPage::IMAGE_H() { return float(engine::Screen::height()) / 3; }

std::map<std::string, TestPage::Factory>& TestPage::Factories() {
  static std::map<std::string, Factory> factories;
  return factories;
}

void TestPage::Start() {
  if (!DemoEnv::IsDebug()) return;
  _isShow = true;
  _pageCache[PageName()] = this;
  _rowList.clear();
  // The title is added first to be the top row, and before OnInitPage, whose SetTitle call would
  // otherwise find no label and do nothing.
  _title = Add(std::make_unique<TestLabel>());
  OnInitPage();
}

VXBack TestPage::Reply(VXBack callback) {
  // The Ref is tested when the reply arrives; a page that is merely hidden still passes, since
  // hiding only clears _isShow.
  return [page = engine::Ref<TestPage>(this), callback = std::move(callback)](
             int code, const std::optional<std::string>& msg, const std::optional<std::string>& data) {
    if (page && callback) callback(code, msg, data);
  };
}

TestButtons* TestPage::AddButton(std::string text, std::function<void()> onClick) {
  return Add<TestButtons>(std::vector<std::string>{std::move(text)}, [onClick = std::move(onClick)](int) { onClick(); });
}

void TestPage::SetTitle(std::string text) {
  if (_title) _title->SetText(std::move(text));
}

void TestPage::Update() {
  if (!_isShow || !DemoEnv::IsDebug()) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) || engine::Input::GetKeyDown(engine::KeyCode::Home)) Back();
}

void TestPage::Goto(const std::string& pageName) {
  const auto factory = Factories().find(pageName);
  if (factory == Factories().end()) {
    engine::Debug::Log("Goto(" + pageName + ") cancel: " + pageName + " Is Not Sub Class Of Component");
    return;
  }
  // Pushed after the lookup succeeded, so a refused name leaves the way back as it was.
  _pageStack.push_back(PageName());
  for (auto& [name, page] : _pageCache) {
    if (page) page->_isShow = false;
  }
  const auto cached = _pageCache.find(pageName);
  // An entry whose page is gone tests false, and the factory then adds a new one, shown by its
  // default _isShow.
  if (cached != _pageCache.end() && cached->second) {
    cached->second->_isShow = true;
  } else {
    factory->second(gameObject());
  }
}

void TestPage::Back() {
  if (_pageStack.empty()) {
    OnExitApp();
    return;
  }
  // Copied before the pop destroys it. After A to B to C the stack is [A, B]: Back shows B, then
  // A, and a third call reaches OnExitApp.
  const std::string previous = _pageStack.back();
  _pageStack.pop_back();
  for (auto& [name, page] : _pageCache) {
    if (page) page->_isShow = name == previous;
  }
}

namespace {
std::string Stamped(const std::string& text) {
  return "[" + engine::FormatDateTime(std::chrono::system_clock::now(), "HH:mm:ss.fff", engine::DateTimeCulture::Invariant()) +
         "] " + text;
}
}  // namespace

void TestPage::Append(TestMessage message) {
  if (!message.image) engine::Debug::Log(message.text);
  else engine::Debug::Log("[image " + std::to_string(message.image->width()) + "x" + std::to_string(message.image->height()) + "]");
  messages.push_back(std::move(message));
  messagesPosition.y = 1e9f;  // beyond the end: the log shows its last line
}

void TestPage::Trace(const std::string& text) {
  if (text.empty()) return;
  Append({Stamped(DemoUtil::MaskSecrets(text)), nullptr});
}

void TestPage::Trace(const std::string& title, std::shared_ptr<engine::Texture2D> image) {
  if (!image) return;
  Append({Stamped(DemoUtil::MaskSecrets(title)), nullptr});
  Append({{}, std::move(image)});
}

void TestPage::OnGUI() {
  if (!_isShow || !DemoEnv::IsDebug()) return;
  namespace Gui = engine::Gui;
  Gui::SetFontSize(TEXT_SIZE);
  // A page that draws itself gets neither rows nor the log column with its back button; Escape and
  // Home still work through Update.
  if (OnCustomGUI()) return;
  const float height = float(engine::Screen::height());
  Gui::BeginHorizontal();
  Gui::BeginScrollView(_rowListPosition, {LINE_W(), height});
  for (const auto& row : _rowList) row->OnGUI();
  Gui::EndScrollView();
  DrawMessages(float(engine::Screen::width()) - LINE_W());
  Gui::EndHorizontal();
}

void TestPage::DrawMessages(float width) {
  namespace Gui = engine::Gui;
  const float bar = TEXT_SIZE + 6;
  Gui::BeginVertical(width);
  Gui::BeginHorizontal();
  Gui::FlexibleSpace();
  if (Gui::Button("清屏", {0, bar})) messages.clear();
  Gui::Space(TEXT_SIZE / 3.0f);
  if (Gui::Button(_pageStack.empty() ? "退出" : "返回", {0, bar})) Back();
  Gui::EndHorizontal();
  Gui::BeginScrollView(messagesPosition, {width, float(engine::Screen::height()) - bar});
  for (const TestMessage& message : messages) {
    if (!message.image) {
      Gui::Label(message.text);
      continue;
    }
    // Pictures shrink in proportion and are not enlarged: on a 1080-high screen the limit is 360,
    // so 1280x720 shows as 640x360 and 100x50 keeps its size. The max below prevents a division by
    // zero height.
    const float h = std::min(float(message.image->height()), IMAGE_H());
    Gui::Image(*message.image, {float(message.image->width()) * h / float(std::max(message.image->height(), 1)), h});
  }
  Gui::EndScrollView();
  Gui::EndVertical();
}

}  // namespace sdk_demo
