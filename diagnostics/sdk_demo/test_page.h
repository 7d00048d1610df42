#pragma once
// TestPage: one page of the SDK test pages, drawn with the developer GUI: its rows in a
// scrolled left column, and beside them the message log shared by every page with its two
// buttons ("清屏" empties it, "返回" / "退出" goes back). Pages sit on one scene object: created
// on first visit, then kept and shown or hidden; a stack of page types remembers the way back.
// Escape and Home go back too. The pages act only in development mode: otherwise they neither
// draw nor call anything.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/sdk_demo/test_rows.h"
#include "platform/core/math.h"
#include "platform/imgui/gui_behaviour.h"
#include "platform/render/texture.h"
#include "publisher/vx_invoker.h"

namespace sdk_demo {

/// One entry of the message log: a text, or a picture.
struct TestMessage {
  std::string text;
  std::shared_ptr<engine::Texture2D> image;
};

/// Base of every page; a page type derives as `TestPageOf<Page>` and names itself in
/// `kPageName`.
class TestPage : public engine::GuiBehaviour {
 public:
  TestPage() = default;
  /// A copy builds its own rows when it starts.
  TestPage(const TestPage& other) : engine::GuiBehaviour(other) {}

  using Factory = std::function<TestPage*(engine::GameObject&)>;

  static constexpr int TEXT_SIZE = 30;
  static constexpr int LINE_H = 50;
  /// The left column's width: half the screen.
  [[nodiscard]] static float LINE_W();
  /// The tallest a logged picture shows: a third of the screen.
  [[nodiscard]] static float IMAGE_H();

  /// Shared by every page for the life of the process.
  static inline std::vector<TestMessage> messages;
  static inline engine::Vector2 messagesPosition;
  static inline std::vector<std::string> _pageStack;
  static inline std::map<std::string, engine::Ref<TestPage>> _pageCache;

  /// Makes a page type reachable by `Goto(name)`.
  template <class Page>
  static void Register() {
    Factories()[Page::kPageName] = [](engine::GameObject& object) -> TestPage* { return object.AddComponent<Page>(); };
  }

  /// The page's type name.
  [[nodiscard]] virtual std::string PageName() const = 0;

  template <class Row>
  Row* Add(std::unique_ptr<Row> row) {
    Row* added = row.get();
    if (row) _rowList.push_back(std::move(row));
    return added;
  }
  template <class Row, class... Args>
  Row* Add(Args&&... args) {
    return Add(std::make_unique<Row>(std::forward<Args>(args)...));
  }
  /// A row of one button.
  TestButtons* AddButton(std::string text, std::function<void()> onClick);
  void SetTitle(std::string text);
  [[nodiscard]] bool isShown() const noexcept { return _isShow; }

  /// Shows the page of that type, made on the first visit; a name no page type carries is refused.
  void Goto(const std::string& pageName);
  template <class Page>
  void Goto() {
    Goto(Page::kPageName);
  }
  /// Back to the page before; on the first page, its exit.
  void Back();

  /// A line of the message log, stamped "[HH:mm:ss.fff] ", also written to the engine log.
  static void Trace(const std::string& text);
  static void Trace(std::shared_ptr<engine::Texture2D> image) { Trace("", std::move(image)); }
  /// The stamped title, then the picture; nothing without a picture.
  static void Trace(const std::string& title, std::shared_ptr<engine::Texture2D> image);

 protected:
  virtual void OnInitPage() {}
  /// True: the page drew itself.
  virtual bool OnCustomGUI() { return false; }
  virtual void OnExitApp() {}

  void Start() override;
  void Update() override;
  void OnGUI() override;

  /// A callback that reaches the page's code only while the page lives.
  [[nodiscard]] VXBack Reply(VXBack callback);

  std::vector<std::shared_ptr<ITestRow>> _rowList;
  engine::Vector2 _rowListPosition;
  bool _isShow = true;
  TestLabel* _title = nullptr;

 private:
  static std::map<std::string, Factory>& Factories();
  void DrawMessages(float width);
  static void Append(TestMessage message);
};

template <class Page>
class TestPageOf : public engine::Cloneable<Page, TestPage> {
 public:
  [[nodiscard]] std::string PageName() const override { return Page::kPageName; }
};

}  // namespace sdk_demo
