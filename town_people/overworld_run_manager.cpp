/*
 * Opens the run menu under the canvas found at Start, after clearing away what the player was
 * doing in the town.
 */
#include "town_people/overworld_run_manager.h"

#include "core/digital_cursor.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "presentation/pulse_image.h"
#include "presentation/sound_manager.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_manager.h"
#include "town_people/overworld_dadod.h"

void Overworld_RunManager::Start() {
  if (engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas")) UICanvas = &canvas->transform();
}

void Overworld_RunManager::RunButton() {
  if (Overworld_CardManager::main) {
    if (Overworld_Dadod::main) Overworld_Dadod::main->StopMoving();
    Overworld_CardManager::main->RemoveCard();
  }
  // Checked after the card is removed and the avatar stopped, so both happen even when the menu is
  // then refused.
  if (!Overworld_Manager::IsFreeToMove() || (Overworld_Dadod::main && Overworld_Dadod::main->isLocked)) return;
  if (runButton) {
    // The first accepted press ends the button's pulsing for good; later presses find no pulse to
    // remove.
    if (auto* pulse = runButton->GetComponent<PulseImage>()) engine::DestroyImmediate(pulse);
  }
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
  if (DigitalCursor::main) DigitalCursor::main->Show();
  if (runMenuPrefab && UICanvas) engine::Instantiate(*runMenuPrefab, UICanvas.get());
}
