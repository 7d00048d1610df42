#pragma once
// The rows of the SDK test pages, each drawn by the developer GUI in its page's left column:
// labels, spaces, a line of buttons, a toggle, and a line of label, text field and button whose
// text is remembered across launches.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk_demo {

/// Rows live with their page; a reply that outlives the page finds them gone (weak_from_this).
class ITestRow : public std::enable_shared_from_this<ITestRow> {
 public:
  virtual ~ITestRow() = default;
  virtual void OnGUI() = 0;
};

class TestLabel : public ITestRow {
 public:
  explicit TestLabel(std::string text = {}) : _text(std::move(text)) {}
  void SetText(std::string text) { _text = std::move(text); }
  [[nodiscard]] const std::string& text() const noexcept { return _text; }
  void OnGUI() override;

 private:
  std::string _text;
};

class TestSpace : public ITestRow {
 public:
  explicit TestSpace(float height);
  TestSpace();
  void OnGUI() override;

 private:
  float _height;
};

class TestButtons : public ITestRow {
 public:
  TestButtons(std::vector<std::string> buttons, std::function<void(int)> onClick)
      : _btnText(std::move(buttons)), OnClick(std::move(onClick)) {}
  void OnGUI() override;

 private:
  std::vector<std::string> _btnText;
  std::function<void(int)> OnClick;
};

class TestToggle : public ITestRow {
 public:
  TestToggle(std::string text, bool on, std::function<void(bool)> onChange)
      : _text(std::move(text)), _last(on), IsSelect(on), OnChange(std::move(onChange)) {}
  void OnGUI() override;

 private:
  std::string _text;
  bool _last;

 public:
  bool IsSelect;

 private:
  std::function<void(bool)> OnChange;
};

class TestLine : public ITestRow {
 public:
  using Action = std::function<void(const std::string&)>;

  /// A line whose field shows what was last typed under this label and button.
  TestLine(std::string label, std::string button, Action onClick);
  /// The same, with `defaultText` when nothing was typed yet.
  TestLine(std::string label, std::string defaultText, std::string button, Action onClick);

  [[nodiscard]] const std::string& GetText() const noexcept { return _inputText; }
  /// A new text is remembered and announced; the same text again does nothing.
  void SetText(const std::string& text);
  Action OnClick;
  Action OnTextChange;
  void OnGUI() override;

 private:
  [[nodiscard]] std::string StorageKey() const { return _labelText + "#" + _buttonText; }

  std::string _labelText;
  std::string _buttonText;
  std::string _inputText;
  std::string _lastInputText;
};

}  // namespace sdk_demo
