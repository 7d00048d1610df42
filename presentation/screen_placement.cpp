/*
 * Places objects once in Start, or watches another object every frame in Update; the three classes
 * share no state.
 */
#include "presentation/screen_placement.h"

#include "platform/core/object_registry.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"

void FindCanvas::Start() {
  const std::string tag = canvasTag.empty() ? "UI Canvas" : canvasTag;
  engine::GameObject* tagged = engine::GameObject::FindWithTag(tag);
  engine::Canvas* canvas = tagged ? tagged->GetComponent<engine::Canvas>() : nullptr;
  // Reached when no object has the tag or the tagged one carries no canvas.
  if (!canvas) canvas = engine::FindObjectOfType<engine::Canvas>();
  if (!canvas) return;
  transform().SetParent(&canvas->transform(), false);
  transform().SetLocalScale({1, 1, 1});
}

void SetPosY::Start() {
  const engine::Vector3 at = transform().localPosition();
  transform().SetLocalPosition({at.x, posY, at.z});
}

void DestroyIfGameObjectDisabled::Update() {
  // An inactive parent of the watched object counts as well.
  if (!gameObjectToCheck || !gameObjectToCheck->activeInHierarchy()) engine::Destroy(&gameObject());
}
