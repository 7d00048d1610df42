/*
 * Pointer events on a star become one SetStars call on its panel, carrying the star's own score;
 * only a click sets upload. SetStars first repaints the whole row, so every call fully replaces
 * the previous picture. On upload it then either hides the prompt at once or leaves that to the
 * SDK's answer.
 */
#include "presentation/star_level_panel.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "publisher/vx_param.h"
#include "publisher/vx_sdk.h"

void StarLevel::OnPointerEnter(engine::PointerEventData&) {
  if (starLevelPanel) starLevelPanel->SetStars(score, false);
}

void StarLevel::OnPointerClick(engine::PointerEventData&) {
  engine::Debug::Log("上传评价" + std::to_string(score) + "1");
  if (starLevelPanel) starLevelPanel->SetStars(score, true);
}

void StarLevelPanel::SetStars(int score, bool upload) {
  for (size_t i = 0; i < starLevels.size(); ++i) {
    // Scores count from 0 here: score 2 lights indices 0, 1 and 2, so score 4 means five lit
    // stars.
    if (starLevels[i] && starLevels[i]->image) starLevels[i]->image->sprite = int(i) <= score ? star_Light : star_Dark;
  }
  if (!upload) return;
  if (score < 4) {
    gameObject().SetActive(false);
    return;
  }
  // Whatever the SDK answers, the prompt has done its work.
  auto close = [panel = engine::Ref<engine::GameObject>(&gameObject())](int, const auto&, const auto&) {
    // The answer can arrive after the prompt is gone, hence the check.
    if (panel) panel->SetActive(false);
  };
  if (VXSDK::isSupport(kCommunityReview)) {
    VXParam param;
    param.put("biz", "1");
    VXSDK::invoke(kCommunityReview, param, close);
  } else if (VXSDK::isSupport(kStoreReview)) {
    VXSDK::invoke(kStoreReview, close);
  }
  // An SDK with neither call leaves the prompt open: the player may rate again.
}
