#pragma once
// Credits: the long list of the project's names from "BackerList.txt", in the credits window the
// title opens or in the scene "Credits". Only a window of 36 rows around the visible position is
// ever built, four names to a row, and a name that repeats the one before it is skipped. The
// list file is read once into an index of its names, from which each window is cut as reading
// the file from its start would give it.
#include <istream>
#include <string>
#include <vector>

#include "frontend/command_button.h"
#include "platform/core/component.h"

namespace engine {
class Animator;
class RectTransform;
class TextLabel;
}  // namespace engine

class Credits : public engine::Cloneable<Credits> {
 public:
  static constexpr int kRowsPerWindow = 36;
  static constexpr int kNamesPerRow = 4;
  /// The manual scroll stops here.
  static constexpr float kScrollLimit = 388542.6f;

  float fontLineHeight = 41.4f;
  bool limit = true;
  /// The list's file; the shipped one unless the window names another.
  std::string path;
  int totalLines = 0;
  std::string lastLine;
  engine::Ref<engine::TextLabel> backerList;
  engine::Ref<engine::RectTransform> contentMaskTransform;
  engine::Ref<engine::GameObject> contentBox;
  engine::Ref<engine::Animator> eventBoxAnimator;
  engine::Ref<engine::GameObject> mask;
  engine::Ref<engine::GameObject> nextPartOfCredits;
  bool finished = false;

  Credits();

  /// Builds the window of rows around the scroll position.
  void UpdateText();
  /// `lineMax` rows, starting after the first `line` names of the file.
  [[nodiscard]] std::string GetLine(const std::string& fileName, int line, int lineMax);
  /// The same, reading the file from its start through GetNextName.
  [[nodiscard]] std::string GetLineByReading(const std::string& fileName, int line, int lineMax);
  /// The next name of the list that is not the one just returned; "" at the end.
  [[nodiscard]] std::string GetNextName(std::istream& sr);
  /// Closes the window, once.
  void EndEvent();

  /// The commands its buttons name.
  [[nodiscard]] static const CommandButton<Credits>::Commands& Commands();

 protected:
  void Start() override;
  void Update() override;

 private:
  /// The list's names, repeats of the name before taken out, each with the number of file lines
  /// read up to and with it.
  struct Index {
    std::string fileName;
    std::vector<std::string> names;
    std::vector<int> linesRead;
    /// False for a file that cannot be read or holds an empty line: such a list is read.
    bool exact = false;
  };
  /// The file indexed, read when first needed; false when its windows must be read instead.
  bool Indexed(const std::string& fileName);
  Index index_;
};
