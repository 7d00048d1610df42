// Image sizing.
#include "platform/ui/image.h"

#include "platform/render/sprite.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Image::SetNativeSize() {
  // Without a sprite there is no size to copy; the rectangle stays unchanged.
  if (!sprite) return;
  rectTransform().SetSize(sprite->rect().size());
}

}  // namespace engine
