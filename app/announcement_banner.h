#pragma once
// AnnouncementBanner: shows the run director's banners (battle start, enemy turn, player turn)
// one at a time for a moment each, in the current language.
#include <cstddef>

#include "platform/core/component.h"

namespace engine {
class TextLabel;
}

class AnnouncementBanner : public engine::Cloneable<AnnouncementBanner> {
 public:
  engine::Ref<engine::TextLabel> label;
  /// Seconds a banner stays.
  float duration = 1.0f;

 protected:
  void Update() override;

 private:
  size_t shown_ = 0;
  float left_ = 0;
};
