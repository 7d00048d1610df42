/*
 * Sets up a scene's shared pieces in one call: it registers the window templates, hands two to the
 * global state if there is one, builds the hint bar under the given canvas, and puts the item
 * toggler and tutorial manager on an object of their own. Registration comes first because the
 * later Get calls ask for templates by the names it registers.
 */
#include "core/core_services.h"

#include "core/context_controls_display.h"
#include "core/core_templates.h"
#include "core/item_toggler_for_controller.h"
#include "core/singleton.h"
#include "core/tutorial_pop_up_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace {
using engine::GameObject;

/// The hint bar in the lower left corner: one row a line, the "a" row at the bottom.
void BuildHintBar(engine::Transform& canvas) {
  GameObject& bar = *GameObject::Create("ContextControls", &canvas);
  auto* rect = bar.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({320, 200});
  // The point is the bar's middle: at 320 by 200 it spans -630 to -310 across and -350 to -150 in
  // height.
  rect->SetAnchoredPosition({-470, -250});
  auto* layout = bar.AddComponent<engine::VerticalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::LowerLeft;
  layout->spacing = 4;
  // Lets the pointer through to controls under the bar.
  bar.AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  bar.AddComponent<ContextControlsDisplay>();
}
}  // namespace

void InstallCoreServices(engine::Transform& uiCanvas) {
  CoreTemplates::Register();
  if (Singleton* state = Singleton::Instance) {
    state->messageBox = engine::Templates::Get("MessageBox");
    state->netAbnormalPanel = engine::Templates::Get("NetAbnormalPanel");
  }
  BuildHintBar(uiCanvas);

  GameObject* services = GameObject::Create("CoreServices");
  services->AddComponent<ItemTogglerForController>();
  auto* tutorials = services->AddComponent<TutorialPopUpManager>();
  tutorials->tutorialPopUpPrefab = engine::Templates::Get("TutorialWindow");
  tutorials->tutorialPopUps = TutorialPopUpManager::ReadTutorialPopUps(TutorialPopUpManager::ShippedTutorialList());
}
