// ChestPouch: pressing the pouch front of an event figure.
#include "dungeon/chest_pouch.h"

#include "backpack/item_pouch.h"
#include "core/digital_cursor.h"
#include "core/input_handler.h"
#include "heroes/parcel.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

void ChestPouch::Start() { pouch = GetComponent<ItemPouch>(); }

// Keeps the input handler on just while the pouch is closed. The comparison comes first, so
// SetEnabled is called only when the two are out of step.
void ChestPouch::Update() {
  if (inputHandler && pouch && inputHandler->enabled() == pouch->open) inputHandler->SetEnabled(!pouch->open);
}

void ChestPouch::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  if (keyName == "confirm" || overrideKeyName) OpenEvent();
}

void ChestPouch::OnColliderClicked() {
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) OpenEvent();
}

// Presses and clicks both come through here, so neither works while the figure is leaving or an
// event is being viewed.
void ChestPouch::OpenEvent() {
  if (isLeaving || (GameManager::main && GameManager::main->viewingEvent)) return;
  if (SoundManager::main) SoundManager::main->PlaySFX("moveHere");
  TogglePouch();
}

void ChestPouch::TogglePouch() {
  if (!pouch) return;
  // Must come before Toggle, since it passes on the state from before the press: false when the
  // pouch is about to open, true when it is about to close.
  if (Parcel* parcel = GetComponent<Parcel>()) parcel->HideText(pouch->open);
  pouch->Toggle(false);
  pouch->OpenedViaClick();
}
