// Overworld_ResourceDisplayPanel: one display per amount.
#include "town/overworld_resource_display_panel.h"

#include <algorithm>
#include <string>

#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "town/overworld_resource_display.h"

// Keeps the filtered amounts so that Start can build the same row again: Food 3 and Treasure 0
// leave only Food 3. The argument must not be the panel's own list, which is cleared first.
void Overworld_ResourceDisplayPanel::SetupResources(const Resources& shown) {
  resources.clear();
  std::copy_if(shown.begin(), shown.end(), std::back_inserter(resources),
               [](const Overworld_ResourceManager::Resource& resource) { return resource.amount != 0; });
  Setup();
}

void Overworld_ResourceDisplayPanel::SetupResources(const Resources& shown, int populationRequirement) {
  SetupResources(shown);
  if (popRequirementText) popRequirementText->SetText(std::to_string(populationRequirement));
}

void Overworld_ResourceDisplayPanel::SetColor(engine::Color color) {
  if (backgroundImage) backgroundImage->color = color;
}

void Overworld_ResourceDisplayPanel::Setup() {
  engine::Transform& panel = transform();
  // Walks backward because each child is destroyed at once, which would shift the indices of those
  // after it. Children tagged "Ignorable" survive every rebuild.
  for (int i = panel.childCount() - 1; i >= 0; --i) {
    engine::GameObject& child = panel.GetChild(i)->gameObject();
    if (child.tag != "Ignorable") engine::DestroyImmediate(&child);
  }
  if (resources.empty()) {
    gameObject().SetActive(false);  // the caller shows it again
    return;
  }
  // Reset before the displays are set up, since one the store cannot pay turns the whole panel
  // red; a later reset would wipe that out.
  SetColor({1, 1, 1, 1});
  if (!resourcePrefab) return;
  for (const Overworld_ResourceManager::Resource& resource : resources) {
    // Made off screen, then handed to the panel's layout at its origin.
    engine::GameObject* made = engine::Instantiate(*resourcePrefab, {-9999, -9999, 0}, 0, &panel);
    made->transform().SetLocalPosition({0, 0, 0});
    if (auto* display = made->GetComponent<Overworld_ResourceDisplay>()) display->Setup(resource, showPlus, true, this);
  }
}
