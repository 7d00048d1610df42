#pragma once
// LoadingText: a start-up screen's loading caption. It loads the title scene, removes the
// start-up objects once the title is ready and lights its dots one after another until the
// language table has loaded.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
struct AsyncOperation;
class TextLabel;
}  // namespace engine

class LoadingText : public engine::Cloneable<LoadingText> {
 public:
  static constexpr float kDotSeconds = 0.5f;

  std::vector<engine::Ref<engine::TextLabel>> dots;
  /// Removed once the title scene has loaded.
  std::vector<engine::Ref<engine::GameObject>> objectsToDestroy;
  std::shared_ptr<engine::AsyncOperation> loading;

 protected:
  void Start() override;

 private:
  engine::Coroutine Load();
  /// Waits the seconds, or less once the table has loaded.
  engine::Coroutine WaitUnlessLoaded(float seconds);
};
