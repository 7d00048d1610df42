#include "presentation/item_atlas_button.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

void ItemAtlasButton::SetSprite(const engine::SpriteRenderer& renderer, std::string newKey) {
  key = std::move(newKey);
  if (!itemImage) return;
  itemImage->sprite = renderer.sprite;
  itemImage->color = renderer.color;
  engine::Transform& icon = itemImage->transform();
  const engine::Vector3 scale = icon.localScale();
  icon.SetLocalScale({renderer.flipX ? -std::fabs(scale.x) : std::fabs(scale.x), scale.y, scale.z});
  itemImage->SetNativeSize();
  auto* rect = itemImage->GetComponent<engine::RectTransform>();
  if (!rect) return;
  const engine::Vector2 size = rect->sizeDelta();
  const float diagonal = std::hypot(size.x, size.y);
  if (diagonal > 0) rect->SetSizeDelta({size.x * kIconLength / diagonal, size.y * kIconLength / diagonal});
}
