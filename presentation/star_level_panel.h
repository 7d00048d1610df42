#pragma once
// The five-star rating prompt. Hovering a star previews the rating (that star and every one
// before it light up); a click rates: below 4 the prompt just closes, from 4 up it opens the
// store's review page through the publisher SDK and closes once the SDK answers.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "platform/ui/event_handlers.h"

namespace engine {
class Image;
}

class StarLevelPanel;

class StarLevel : public engine::Cloneable<StarLevel>, public engine::IPointerEnterHandler,
                  public engine::IPointerClickHandler {
 public:
  engine::Ref<StarLevelPanel> starLevelPanel;
  engine::Ref<engine::Image> image;
  /// The rating this star stands for.
  int score = 0;

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
};

class StarLevelPanel : public engine::Cloneable<StarLevelPanel> {
 public:
  /// The community platform's and the store's review calls, tried in this order.
  static constexpr const char* kCommunityReview = "Zorvhub_openPageDetail";
  static constexpr const char* kStoreReview = "nodnod_openReview";

  engine::SpritePtr star_Dark;
  engine::SpritePtr star_Light;
  /// In display order.
  std::vector<engine::Ref<StarLevel>> starLevels;

  /// Lights the stars up to `score`; with `upload` the rating is given.
  void SetStars(int score, bool upload);
};
