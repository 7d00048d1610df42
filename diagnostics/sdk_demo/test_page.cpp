#include "diagnostics/sdk_demo/test_page.h"

#include <chrono>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/imgui/gui.h"
#include "platform/input/input_system.h"
#include "platform/system/display.h"
#include "platform/text/date_time_format.h"

namespace sdk_demo {

float TestPage::LINE_W() { return float(engine::Screen::width()) / 2; }

std::map<std::string, TestPage::Factory>& TestPage::Factories() {
  static std::map<std::string, Factory> factories;
  return factories;
}

void TestPage::Start() {
  _isShow = true;
  _pageCache[PageName()] = this;
  _rowList.clear();
  _title = Add(std::make_unique<TestLabel>());
  OnInitPage();
}

void TestPage::SetTitle(std::string text) {
  if (_title) _title->SetText(std::move(text));
}

void TestPage::Update() {
  if (_isShow && engine::Input::GetKeyDown(engine::KeyCode::Escape)) Back();
}

void TestPage::Goto(const std::string& pageName) {
  const auto factory = Factories().find(pageName);
  if (factory == Factories().end()) {
    engine::Debug::Log("Goto(" + pageName + ") cancel: " + pageName + " Is Not Sub Class Of Component");
    return;
  }
  _pageStack.push_back(PageName());
  for (auto& [name, page] : _pageCache) {
    if (page) page->_isShow = false;
  }
  const auto cached = _pageCache.find(pageName);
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
  const std::string previous = _pageStack.back();
  _pageStack.pop_back();
  for (auto& [name, page] : _pageCache) {
    if (page) page->_isShow = name == previous;
  }
}

void TestPage::Trace(const std::string& text) {
  if (text.empty()) return;
  const std::string stamped =
      "[" + engine::FormatDateTime(std::chrono::system_clock::now(), "HH:mm:ss.fff", engine::DateTimeCulture::Invariant()) +
      "] " + text;
  messages.push_back(stamped);
  messagesPosition.y = 1e9f;  // beyond the end: the log shows its last line
  engine::Debug::Log(stamped);
}

void TestPage::OnGUI() {
  if (!_isShow) return;
  namespace Gui = engine::Gui;
  Gui::SetFontSize(TEXT_SIZE);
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
  for (const std::string& message : messages) Gui::Label(message);
  Gui::EndScrollView();
  Gui::EndVertical();
}

}  // namespace sdk_demo
