#pragma once
// ConversationText: on the text of an event character's speech bubble (a child of the bubble's
// root, `master`): the bubble stands on the primary canvas at the character's anchor, as opaque
// as the character is wide (its x scale), unseen while a pouch window is open, and goes when the
// character goes.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class ConversationText : public engine::Cloneable<ConversationText> {
 public:
  /// Authored, read by nothing.
  engine::Ref<engine::Image> textBoxImage;
  engine::Ref<engine::GameObject> master;
  std::vector<engine::SpritePtr> sprites;
  engine::Ref<engine::Transform> positonForText;
  engine::Ref<engine::GameObject> frog;
  engine::Ref<engine::CanvasGroup> canvasGroup;

 protected:
  void Start() override;
  void Update() override;
};
