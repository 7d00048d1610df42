#pragma once
// MatchMenuAlpha: a sprite shown inside a fading menu: it stays flat on the menu and, while the
// menu's canvas group is not fully opaque, takes its alpha.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class CanvasGroup;
class SpriteRenderer;
}  // namespace engine

class MatchMenuAlpha : public engine::Cloneable<MatchMenuAlpha> {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::CanvasGroup> canvasGroup;

 protected:
  void LateUpdate() override;
};

/// Marks an authored text area and the encyclopedia's parent object; no behaviour of their own.
class TextArea : public engine::Cloneable<TextArea> {};
class AtlasParent : public engine::Cloneable<AtlasParent> {};
