/*
 * Draws the rows and reports through their callbacks what the user did with them. Widgets are
 * drawn anew on each GUI pass, and a press or edit is handled in the pass that returns it. A text
 * line also keeps its content in TestStorage under a key made of its label and button.
 */
#include "diagnostics/sdk_demo/test_rows.h"

#include "diagnostics/sdk_demo/test_page.h"
#include "diagnostics/sdk_demo/test_storage.h"
#include "platform/imgui/gui.h"

namespace sdk_demo {

namespace Gui = engine::Gui;

void TestLabel::OnGUI() {
  if (!_text.empty()) Gui::Label(_text);
}

TestSpace::TestSpace(float height) : _height(height) {}
TestSpace::TestSpace() : _height(TestPage::LINE_H / 3.0f) {}
void TestSpace::OnGUI() { Gui::Space(_height); }

void TestButtons::OnGUI() {
  Gui::BeginHorizontal();
  for (size_t i = 0; i < _btnText.size(); ++i) {
    // The button is tested first because that call also draws it; an absent OnClick must not hide
    // it.
    if (Gui::Button(_btnText[i], {0, float(TestPage::LINE_H)}) && OnClick) OnClick(int(i));
  }
  Gui::EndHorizontal();
}

void TestToggle::OnGUI() {
  Gui::Toggle(IsSelect, _text);
  // Compared with the last announced state, so setting the public IsSelect from code is announced
  // at the next draw too.
  if (IsSelect == _last) return;
  _last = IsSelect;
  if (OnChange) OnChange(IsSelect);
}

TestLine::TestLine(std::string label, std::string button, Action onClick)
    : OnClick(std::move(onClick)), _labelText(std::move(label)), _buttonText(std::move(button)) {
  // Both texts start equal, so loading is not taken for an edit and saved again.
  _inputText = _lastInputText = TestStorage::Get(StorageKey());
}

TestLine::TestLine(std::string label, std::string defaultText, std::string button, Action onClick)
    : OnClick(std::move(onClick)), _labelText(std::move(label)), _buttonText(std::move(button)) {
  _inputText = _lastInputText = TestStorage::Get(StorageKey(), defaultText);
}

void TestLine::SetText(const std::string& text) {
  _inputText = text;
  if (text == _lastInputText) return;
  _lastInputText = text;
  TestStorage::Save(StorageKey(), text);
  if (OnTextChange) OnTextChange(text);
}

void TestLine::OnGUI() {
  if (_labelText.empty() && _buttonText.empty()) {
    Gui::Space(TestPage::LINE_H / 3.0f);
    return;
  }
  Gui::BeginHorizontal();
  if (!_labelText.empty()) Gui::Label(" " + _labelText + " ");
  // On a 1920-wide screen the column is 960: the field gets 640 alone, 384 beside a button.
  const float share = _buttonText.empty() ? 2.0f / 3.0f : 2.0f / 5.0f;
  std::string field = _inputText;
  if (Gui::TextField(field, TestPage::LINE_W() * share)) SetText(field);
  // Comes after the field, so a press passes on text typed in the same pass.
  if (!_buttonText.empty() && Gui::Button(_buttonText, {0, float(TestPage::LINE_H)}) && OnClick) OnClick(_inputText);
  Gui::EndHorizontal();
}

}  // namespace sdk_demo
