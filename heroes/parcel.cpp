/*
 * Runs the visit of a character whose pouch can take items to be stored. Start leaves the pouch
 * and input switched off and begins the footsteps; animation events later stop the steps and
 * activate both. Goodbye switches them off again and sends the character away. The items are
 * handed to the meta progress only in OnDestroy, so they must still be in the pouch then.
 */
#include "heroes/parcel.h"

#include "backpack/item_pouch.h"
#include "core/custom_input_handler.h"
#include "dungeon/chest_pouch.h"
#include "dungeon/dungeon_event.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "presentation/sound_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Switch(engine::Component* component, bool on) {
  if (component) component->SetEnabled(on);
}

void PlaySound(const char* name) {
  if (SoundManager::main) SoundManager::main->PlaySFX(name);
}

}  // namespace

void Parcel::Awake() {
  if (!main) main = this;
}

void Parcel::Start() {
  // Awake lets the first instance claim main; a later one removes itself here, before it records
  // the meeting or starts any sound.
  if (main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  Switch(chestPouch.get(), false);
  Switch(inputHandler.get(), false);
  Show(text, false);
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->AddRunEvent(MetaProgressSaveManager::LastRun::RunEvents::metParcel);
  StartFootsteps();
}

void Parcel::OnDestroy() {
  if (main == this) main = nullptr;
  if (!PouchHoldsSomething() || !MetaProgressSaveManager::main) return;
  MetaProgressSaveManager& meta = *MetaProgressSaveManager::main;
  meta.AddMetaProgressMarker(MetaProgressSaveManager::Marker::storedAnItemWithParcel);
  std::vector<Item2*> items;
  // PouchHoldsSomething has already shown that the ItemPouch exists, so it is used without a
  // check; entries that are null or carry no Item2 are skipped.
  for (const engine::Ref<engine::GameObject>& object : GetComponent<ItemPouch>()->itemsInside) {
    if (Item2* item = object ? object->GetComponent<Item2>() : nullptr) items.push_back(item);
  }
  meta.StoreItems(items);
}

bool Parcel::PouchHoldsSomething() const {
  const ItemPouch* pouch = GetComponent<ItemPouch>();
  return pouch && !pouch->itemsInside.empty();
}

// Never ends by itself: it asks for the sound every frame until StopCoroutine is called on it.
engine::Coroutine Parcel::Footsteps() {
  for (;;) {
    PlaySound("footstep");  // the sound manager lets one through every 0.15 s
    co_await engine::NextFrame();
  }
}

void Parcel::StartFootsteps() {
  // Ends an earlier loop first, so that two never run side by side.
  if (sfxCoroutine) StopCoroutine(sfxCoroutine);
  sfxCoroutine = StartCoroutine(Footsteps());
}

void Parcel::StopFootsteps() {
  if (sfxCoroutine) StopCoroutine(sfxCoroutine);
  PlaySound("dodge");
}

void Parcel::ParcelActivate() {
  Switch(chestPouch.get(), true);
  Switch(inputHandler.get(), true);
  // Placed far away before it is shown, so it does not appear at its former position.
  if (text) text->transform().SetPosition({-999, -999, 0});
  Show(text, true);
}

void Parcel::OnAnimationEvent(const engine::AnimationEventInfo& event) {
  // The names must match the animation's events exactly; any other event is ignored.
  if (event.functionName == "StopFootsteps") StopFootsteps();
  if (event.functionName == "ParcelActivate") ParcelActivate();
}

void Parcel::HideText(bool) { Show(text, false); }

void Parcel::Goodbye() {
  if (ChestPouch* front = GetComponent<ChestPouch>()) {
    front->GoodBye();
    front->SetEnabled(false);
  }
  // An empty pouch leaves the event unfinished here, while the departure below plays either way.
  if (PouchHoldsSomething() && dungeonEvent) dungeonEvent->FinishEvent();
  if (positionAnimator) positionAnimator->Play("dungeonEventDespawn");
  Switch(inputHandler.get(), false);
  Show(text, false);
  if (spriteAnimator) spriteAnimator->Play("RunNoStop");
  StartFootsteps();
}
