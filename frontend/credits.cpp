// Credits: the window of rows, read from the list file, and the manual scroll.
#include "frontend/credits.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/digital_cursor.h"
#include "core/singleton.h"
#include "platform/animation/animator.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

namespace {
/// How far a full pad deflection scrolls the list in a frame.
constexpr float kPadScroll = 300;
constexpr float kPadSensitivity = 0.05f;
/// The highest name the window may start at.
constexpr int kFurthestStart = 100000;
}  // namespace

const CommandButton<Credits>::Commands& Credits::Commands() {
  static const CommandButton<Credits>::Commands commands{{"EndEvent", [](Credits& window, const std::string&) { window.EndEvent(); }}};
  return commands;
}

Credits::Credits() : path((engine::Application::contentPath() / "BackerList.txt").string()) {}

void Credits::Start() {
  if (mask) mask->SetActive(true);
}

void Credits::Update() {
  // A window closes by its box's "Out" and goes once the box is off.
  if (finished && eventBoxAnimator && !eventBoxAnimator->gameObject().activeInHierarchy()) {
    // EndEvent only starts the closing animation; the window is destroyed here, once that
    // animation has led to the box being inactive.
    engine::Destroy(&gameObject());
    return;
  }
  const DigitalCursor* cursor = DigitalCursor::main;
  if (!cursor || !contentMaskTransform) return;
  const float v = cursor->GetHighestVector(DigitalCursor::VectorType::locked, kPadSensitivity).y;
  engine::Vector2 at = contentMaskTransform->anchoredPosition();
  // A full downward push, v = -1, adds 300 in a frame whatever the frame's length. With the limit
  // on, x is also held at 0.
  at.y += -kPadScroll * v;
  if (limit) at = {0, std::clamp(at.y, 0.0f, kScrollLimit)};
  contentMaskTransform->SetAnchoredPosition(at);
}

void Credits::UpdateText() {
  if (!backerList || !contentMaskTransform) return;
  const auto* parent = backerList->transform().parent()
                           ? backerList->transform().parent()->gameObject().GetComponent<engine::RectTransform>()
                           : nullptr;
  // A scroll of 500 at 41.4 a line gives row 12, so the text skips 12 names and hangs at y =
  // -496.8. Rows 12 to 15 all give 12, so the text changes only every fourth row.
  const float scrolled = contentMaskTransform->anchoredPosition().y + (parent ? parent->anchoredPosition().y : 0) - 100;
  const int row = int(std::nearbyint(scrolled / fontLineHeight));  // halves to even
  const int first = kNamesPerRow * (row / kNamesPerRow);
  backerList->SetText(GetLine(path, first, kRowsPerWindow));
  // A scroll far enough above the top makes `first` negative; the text then stays at 0, and
  // GetLine likewise starts at the first name.
  backerList->transform().SetLocalPosition({0, std::min(0.0f, -fontLineHeight * float(first)), 0});
}

// The result is kept by file name, failures included, so a file is not opened again for its index
// while the same name is asked for. The lines A, A, B give the names A, B with line counts 1 and
// 3.
bool Credits::Indexed(const std::string& fileName) {
  if (index_.fileName == fileName) return index_.exact;
  // Starting as inexact means that every early return below leaves the list marked for direct
  // reading.
  index_ = {fileName, {}, {}, false};
  std::ifstream reader(fileName);
  if (!reader) return false;
  int read = 0;
  for (std::string name; std::getline(reader, name);) {
    ++read;
    // An empty line ends the list or is skipped as a repeat, by what came before: read it.
    if (name.empty()) return false;
    if (!index_.names.empty() && name == index_.names.back()) continue;
    index_.names.push_back(std::move(name));
    index_.linesRead.push_back(read);
  }
  index_.exact = true;
  return true;
}

std::string Credits::GetLine(const std::string& fileName, int line, int lineMax) {
  if (!Indexed(fileName)) return GetLineByReading(fileName, line, lineMax);
  totalLines = 0;
  const std::vector<std::string>& names = index_.names;
  // As when read from the start: a first name equal to the one last returned is a repeat.
  const size_t first = !names.empty() && names.front() == lastLine ? 1 : 0;
  const size_t wanted = size_t(std::clamp(line, 0, kFurthestStart));
  // A start past the end gives no rows, yet the last name and its line count are still recorded
  // below, as if the file had been read through.
  const size_t skipped = std::min(wanted, names.size() - first);
  size_t next = first + skipped;
  std::string rows;
  if (skipped == wanted) {
    for (int row = 0; row < lineMax && next < names.size(); ++row) {
      rows += names[next++];
      // A last row may be short: six names give one row of four and one of two.
      for (int more = 1; more < kNamesPerRow && next < names.size(); ++more) rows += ",  " + names[next++];
      rows += "\n";
    }
  }
  if (next > first) {
    lastLine = names[next - 1];
    totalLines = index_.linesRead[next - 1];
  }
  return rows;
}

std::string Credits::GetLineByReading(const std::string& fileName, int line, int lineMax) {
  totalLines = 0;
  const int start = std::clamp(line, 0, kFurthestStart);
  std::ifstream reader(fileName);
  if (!reader) {
    engine::Debug::LogWarning("The credits list " + fileName + " cannot be read");
    return "";
  }
  for (int skipped = 0; skipped < start; ++skipped) {
    if (GetNextName(reader).empty()) return "";
  }
  std::string rows;
  for (int row = 0; row < lineMax; ++row) {
    std::string name = GetNextName(reader);
    if (name.empty()) break;
    rows += name;
    for (int more = 1; more < kNamesPerRow; ++more) {
      name = GetNextName(reader);
      // The short row still gets its line break; the next pass then finds no name and ends the
      // list.
      if (name.empty()) break;
      rows += ",  " + name;
    }
    rows += "\n";
  }
  return rows;
}

// After A was returned, the lines A, A, B give B and add 3 to totalLines. An empty line returns ""
// just as the end does, so callers stop there, unless lastLine is empty too and the line is
// skipped as a repeat.
std::string Credits::GetNextName(std::istream& sr) {
  std::string name;
  if (!std::getline(sr, name)) return "";
  ++totalLines;
  while (name == lastLine) {
    if (!std::getline(sr, name)) return "";
    ++totalLines;
  }
  lastLine = name;
  return name;
}

void Credits::EndEvent() {
  if (finished) return;
  // Set first, so a second press neither replays the animation nor touches the shared state again.
  finished = true;
  if (eventBoxAnimator) eventBoxAnimator->Play("Out");
  if (Singleton::Instance) Singleton::Instance->showingOptions = false;
  if (GameManager::main) GameManager::main->SetAllItemColliders(true);
}
