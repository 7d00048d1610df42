/*
 * Builds the mini-game dialogs from authored JSON. DialogReaders maps each key to a reader
 * function, which adds the matching component to the object at hand and fills its fields;
 * RegisterAll hands that table over for the "minigames" folder, and AddTo lends the
 * simpleClickItem key to another table. Readers of the game masters link to other parts of the
 * dialog by paths resolved from the root, and many readers finish with Done on their fields. What
 * depends on a running game, such as the prizes or the items on the cards, is left to the
 * components themselves.
 */
#include "dungeon/mini_game_templates.h"

#include <array>
#include <string>
#include <string_view>

#include "core/pixel_art_sprites.h"
#include "dungeon/dungeon_enum_names.h"
#include "dungeon/event_dialog_templates.h"
#include "dungeon/lady_luck_master.h"
#include "dungeon/match2_card.h"
#include "dungeon/match2_card_master.h"
#include "dungeon/mini_game_button.h"
#include "dungeon/plinko_ball.h"
#include "dungeon/plinko_master.h"
#include "dungeon/simple_click_item.h"
#include "dungeon/wheel_master.h"
#include "dungeon/wheel_slice.h"
#include "frontend/replacement_text.h"
#include "heroes/authored_fields.h"
#include "heroes/carving_templates.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

template <>
struct EnumNames<SimpleClickItem::Type> {
  // The names stand in for enumerators by position, so a reordered or extended enum needs the same
  // change here.
  static constexpr std::array<std::string_view, 7> names{"heal",        "xp",          "gold",       "createEventNextFloor",
                                                         "freeItem",    "getBackpack", "createCurse"};
};

template <>
struct EnumNames<MiniGameButton::Action> {
  // In the order of the enumerators, from Spin at 0 to Leave at 3; a new action needs its name at
  // the same position.
  static constexpr std::array<std::string_view, 4> names{"Spin", "Roll", "Drop", "Leave"};
};

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

using Ui::ComponentAt;

void ReadSimpleClickItem(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* click = object.AddComponent<SimpleClickItem>();
  fields.With("effects", [&](const OrderedJson& list) {
    authored::Fields::Each(list, [&](const OrderedJson& entry, size_t) {
      authored::Fields effectFields(entry);
      // The reference points into the vector and holds only until the next emplace_back, so it
      // must not be kept beyond this entry.
      SimpleClickItem::Effect& effect = click->effects.emplace_back();
      effectFields.Read("type", effect.type);
      effectFields.Read("num", effect.num);
      effectFields.Done();
    });
  });
  // The JSON gives a sprite name, which is resolved to the sprite while the template is read.
  fields.With("animationSpriteOverride", [&](const OrderedJson& name) {
    click->animationSpriteOverride = PixelArtSprites::Get(name.get<std::string>());
  });
  fields.With("dungeonProperty", [&](const OrderedJson& json) {
    authored::Fields propertyFields(json);
    propertyFields.Read("type", click->dungeonProperty.type);
    propertyFields.Read("length", click->dungeonProperty.length);
    propertyFields.Read("value", click->dungeonProperty.value);
    propertyFields.Done();
  });
  fields.Done();
}

void ReadWheelMaster(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* wheel = object.AddComponent<WheelMaster>();
  // Found from the root and not from the object that carries the wheel, so the path is written as
  // seen from the top of the dialog.
  fields.With("wheelParent", [&](const OrderedJson& path) { wheel->wheelParent = &Ui::Find(root, path.get<std::string>()).transform(); });
  fields.With("eventBoxAnimator", [&](const OrderedJson& path) { wheel->eventBoxAnimator = ComponentAt<engine::Animator>(root, path); });
  fields.With("spinButtonText", [&](const OrderedJson& path) { wheel->spinButtonText = ComponentAt<engine::TextLabel>(root, path); });
  fields.Done();
}

void ReadLadyLuckMaster(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* board = object.AddComponent<LadyLuckMaster>();
  fields.With("dice", [&](const OrderedJson& path) { board->dice = ComponentAt<engine::Image>(root, path); });
  fields.With("barsParent", [&](const OrderedJson& path) { board->barsParent = &Ui::Find(root, path.get<std::string>()).transform(); });
  fields.With("replacementText", [&](const OrderedJson& path) {
    auto& caption = Ui::Find(root, path.get<std::string>());
    board->replacementText = caption.GetComponent<ReplacementText>();
    // A caption without a ReplacementText gets one here, because RollDice changes the caption
    // through it and skips the change when there is none.
    if (!board->replacementText) board->replacementText = caption.AddComponent<ReplacementText>();
  });
  fields.With("uiImages", [&](const OrderedJson& paths) {
    // The order of the paths is the prize order: the first frame belongs to the prize for a total
    // of 12, the fifth to totals from 1 to 4.
    authored::Fields::Each(paths, [&](const OrderedJson& path, size_t) { board->uiImages.emplace_back(ComponentAt<engine::Image>(root, path)); });
  });
  fields.With("diceSprites", [&](const OrderedJson& names) {
    authored::Fields::Each(names, [&](const OrderedJson& name, size_t) {
      // The names must run from one pip to six, since the board takes the sprite at index k for k
      // + 1 pips.
      board->diceSprites.push_back(PixelArtSprites::Get(name.get<std::string>()));
    });
  });
  fields.Done();
}

void ReadMatch2CardMaster(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* cards = object.AddComponent<Match2CardMaster>();
  // Only the parent is linked. Deal reaches the cards by their child index, so this parent should
  // hold the twelve cards as its direct children.
  fields.With("cardParent", [&](const OrderedJson& path) { cards->cardParent = &Ui::Find(root, path.get<std::string>()).transform(); });
  fields.With("text", [&](const OrderedJson& path) { cards->text = ComponentAt<engine::TextLabel>(root, path); });
  fields.With("eventBoxAnimator", [&](const OrderedJson& path) { cards->eventBoxAnimator = ComponentAt<engine::Animator>(root, path); });
  fields.Done();
}

void ReadPlinkoMaster(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* board = object.AddComponent<PlinkoMaster>();
  // One path fills two fields, the ball's object and the PlinkoBall on it, so the two cannot point
  // at different balls.
  fields.With("plinkoBall", [&](const OrderedJson& path) {
    board->plinkoBall = &Ui::Find(root, path.get<std::string>());
    board->plinkoBallScript = ComponentAt<PlinkoBall>(root, path);
  });
  fields.With("eventBoxAnimator", [&](const OrderedJson& path) { board->eventBoxAnimator = ComponentAt<engine::Animator>(root, path); });
  fields.Done();
}

/// The ball waits without gravity until it is dropped.
void ReadPlinkoBall(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  // This radius applies when the template gives none.
  float radius = 0.5f;
  fields.Read("radius", radius);
  fields.Done();
  object.AddComponent<PlinkoBall>();
  auto* body = object.AddComponent<engine::Rigidbody2D>();
  body->gravityScale = 0;
  object.AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
}

/// A slice stands turned by its place on the wheel.
void ReadWheelSlice(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  float rotation = 0;
  fields.Read("rotation", rotation);
  fields.Done();
  object.AddComponent<WheelSlice>();
  // The angle is in degrees around the z axis, relative to the parent, so a slice keeps its place
  // on the wheel when the wheel itself turns.
  object.transform().SetLocalEulerAngles({0, 0, rotation});
}

/// A label shown in the current language from its key.
void ReadTextKey(GameObject& object, const OrderedJson& value, GameObject&) {
  ReplacementText::Show(object, value.get<std::string>());
}

void ReadMiniGameButton(GameObject& object, const OrderedJson& value, GameObject&) {
  // The value is the bare action name, such as "Roll", and not an object with fields. The game it
  // acts on is not linked here, as Press looks it up.
  object.AddComponent<MiniGameButton>()->action = ReadEnum<MiniGameButton::Action>(value);
}

void ReadTrigger(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* collider = object.AddComponent<engine::BoxCollider2D>();
  // A trigger reports what enters it but does not stop it, so a body passes through instead of
  // bouncing off.
  collider->isTrigger = true;
  fields.With("size", [&](const OrderedJson& size) { collider->SetSize(authored::Fields::ToVector(size)); });
  fields.Done();
}

void ReadMatch2Card(GameObject& object, const OrderedJson& value, GameObject&) {
  // A card has no authored fields: it finds its animator and its master in Start, and its item
  // comes from Deal.
  authored::Fields(value).Done();
  object.AddComponent<Match2Card>();
}

const Ui::Readers& DialogReaders() {
  // Built on the first call and shared by every later one. The tile keys are added inside the
  // lambda because the finished table is const.
  static const Ui::Readers readers = [] {
    Ui::Readers made{[](std::string_view name) { return PixelArtSprites::Get(name); },
                     {{"randomEventMaster", EventDialogTemplates::ReadRandomEventMaster},
                      {"wheelMaster", ReadWheelMaster},
                      {"wheelSlice", ReadWheelSlice},
                      {"ladyLuckMaster", ReadLadyLuckMaster},
                      {"match2CardMaster", ReadMatch2CardMaster},
                      {"match2Card", ReadMatch2Card},
                      {"plinkoMaster", ReadPlinkoMaster},
                      {"plinkoBall", ReadPlinkoBall},
                      {"miniGameButton", ReadMiniGameButton},
                      {"trigger", ReadTrigger},
                      {"textKey", ReadTextKey}}};
    CarvingTemplates::AddTileKeys(made);
    return made;
  }();
  return readers;
}

}  // namespace

// Adds the key to the caller's own table, so other templates can use click items without the rest
// of the mini-game keys.
void MiniGameTemplates::AddTo(Ui::Readers& readers) { readers.extraKeys.emplace("simpleClickItem", ReadSimpleClickItem); }

// DialogReaders is passed as a function and not called here, so registering does not itself build
// the table.
void MiniGameTemplates::RegisterAll() { Ui::RegisterFolder("minigames", DialogReaders); }
