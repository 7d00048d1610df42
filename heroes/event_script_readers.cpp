/*
 * Attaches event scripts to objects while an authored template is being read. Each Read function
 * gets the object that carries the key, the key's JSON value and the template's root; it adds one
 * component to the object and fills that component's references from the value. AddTo puts these
 * functions into the reader table under their keys and then lets three dungeon modules add theirs.
 * Paths are looked up from the root, not from the object with the key, while sprites and other
 * templates are found by name.
 */
#include "heroes/event_script_readers.h"

#include <stdexcept>
#include <string>

#include "core/pixel_art_sprites.h"
#include "dungeon/chest_and_store_readers.h"
#include "dungeon/chest_pouch.h"
#include "dungeon/door_and_prize_readers.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_event_reader.h"
#include "dungeon/vaduzur_event.h"
#include "heroes/authored_fields.h"
#include "heroes/item_template_reader.h"
#include "heroes/locket.h"
#include "heroes/parcel.h"
#include "heroes/vision_sprite.h"
#include "heroes/zizar_defeated.h"
#include "presentation/animation_visibility.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "town_people/conversation_launcher.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

using Ui::ComponentAt;

// The reader mixes both kinds of reference: the sprite and the enemy are names, the two animators
// are paths below the root.
void ReadLocket(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* locket = object.AddComponent<Locket>();
  fields.With("locketSprite", [&](const OrderedJson& name) { locket->locketSprite = PixelArtSprites::Get(name.get<std::string>()); });
  fields.With("enemyToCreate", [&](const OrderedJson& name) {
    locket->enemyToCreate = engine::Templates::Get(name.get<std::string>());
    // An unknown enemy stops the reading here, with the name in the message, instead of leaving a
    // null reference to be met during the event.
    if (!locket->enemyToCreate) throw std::invalid_argument("no enemy named " + name.dump());
  });
  fields.With("animator", [&](const OrderedJson& path) { locket->animator = ComponentAt<engine::Animator>(root, path); });
  fields.With("parentAnimator", [&](const OrderedJson& path) { locket->parentAnimator = ComponentAt<engine::Animator>(root, path); });
  fields.Done();
}

// The root goes unused because this script refers to nothing in its own tree; the parameter stays
// so the signature matches the other readers.
void ReadVaduzurEvent(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* stranger = object.AddComponent<VaduzurEvent>();
  fields.With("enemyToCreate", [&](const OrderedJson& name) {
    stranger->enemyToCreate = engine::Templates::Get(name.get<std::string>());
    if (!stranger->enemyToCreate) throw std::invalid_argument("no enemy named " + name.dump());
  });
  fields.Done();
}

void ReadParcel(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* parcel = object.AddComponent<Parcel>();
  // text is the object itself, so its address is taken from Find; the other fields need a
  // component and go through ComponentAt.
  fields.With("text", [&](const OrderedJson& path) { parcel->text = &Ui::Find(root, path.get<std::string>()); });
  fields.With("positionAnimator", [&](const OrderedJson& path) { parcel->positionAnimator = ComponentAt<engine::Animator>(root, path); });
  fields.With("spriteAnimator", [&](const OrderedJson& path) { parcel->spriteAnimator = ComponentAt<engine::Animator>(root, path); });
  fields.With("chestPouch", [&](const OrderedJson& path) { parcel->chestPouch = ComponentAt<ChestPouch>(root, path); });
  fields.With("dungeonEvent", [&](const OrderedJson& path) { parcel->dungeonEvent = ComponentAt<DungeonEvent>(root, path); });
  fields.Done();
}

void ReadZizarDefeated(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* boss = object.AddComponent<ZizarDefeated>();
  fields.With("zizarSprite", [&](const OrderedJson& path) { boss->zizarSprite = ComponentAt<engine::SpriteRenderer>(root, path); });
  // The cinematic is a separate template found by name, unlike zizarSprite, which is a path in
  // this tree.
  fields.With("endingCinematic", [&](const OrderedJson& name) {
    boss->endingCinematic = engine::Templates::Get(name.get<std::string>());
    if (!boss->endingCinematic) throw std::invalid_argument("no template named " + name.dump());
  });
  fields.Done();
}

// For scripts without settings: no field is read before Done(), and Done() comes ahead of
// AddComponent, so if it throws, the object gets no component.
template <class T>
void ReadComponent(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields(value).Done();
  object.AddComponent<T>();
}

}  // namespace

void EventScriptReaders::AddTo(Ui::Readers& readers) {
  readers.extraKeys.emplace("locket", ReadLocket);
  readers.extraKeys.emplace("vaduzurEvent", ReadVaduzurEvent);
  readers.extraKeys.emplace("conversationLauncher", ReadComponent<ConversationLauncher>);
  readers.extraKeys.emplace("parcel", ReadParcel);
  readers.extraKeys.emplace("zizarDefeated", ReadZizarDefeated);
  readers.extraKeys.emplace("chestPouch", ReadComponent<ChestPouch>);
  // ReadItemPouch takes the value first and needs no root, so a lambda adapts it to the readers'
  // signature.
  readers.extraKeys.emplace("itemPouch", [](GameObject& object, const OrderedJson& value, GameObject&) {
    ItemTemplateReader::ReadItemPouch(value, object);
  });
  readers.extraKeys.emplace("visionSprite", ReadComponent<VisionSprite>);
  readers.extraKeys.emplace("animationVisibility", ReadComponent<AnimationVisibility>);
  ChestAndStoreReaders::AddTo(readers);
  DungeonEventReader::AddTo(readers);
  DoorAndPrizeReaders::AddTo(readers);
}
