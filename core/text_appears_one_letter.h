#pragma once
// TextAppearsOneLetter: a typewriter that reveals a label letter by letter each time it is
// enabled, or with `invert` takes it away letter by letter.
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace engine {
class TextLabel;
}

class TextAppearsOneLetter : public engine::Cloneable<TextAppearsOneLetter> {
 public:
  bool invert = false;
  /// The label on the own object when unset.
  engine::Ref<engine::TextLabel> text;
  float timeBetweenLetters = 0.1f;

 protected:
  void OnEnable() override;

 private:
  /// Shows `from`, `from` + `step`, ... up to `to`, one count per wait.
  engine::Coroutine Type(int from, int to, int step);
  engine::CoroutineHandle running_;
};
