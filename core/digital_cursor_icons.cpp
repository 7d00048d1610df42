// The cursor's button pictures: one icon set for touch and mouse and one per kind of pad,
// chosen every frame from the control style and the player's icon option; picture lookups by
// logical button; icon objects for interface controls and world objects; the hint bar's rows.
#include <algorithm>
#include <initializer_list>

#include "core/context_controls_display.h"
#include "core/digital_cursor.h"
#include "core/digital_input_select_on_button.h"
#include "core/input_handler.h"
#include "core/pixel_art_sprites.h"
#include "core/singleton.h"
#include "backpack/level_up_manager.h"
#include "cards/context_menu_manager.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "dungeon/dungeon_room.h"
#include "items/item2.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/input/input_system.h"
#include "platform/json/json.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/files.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "run/game_manager.h"

namespace {
// Trims and folds a name, so that stray blanks or capitals in the icon data or in a request do not
// prevent a match.
std::string Key(std::string_view s) {
  std::string out(engine::Text::Trim(s));
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}
}  // namespace

// Sets are appended in file order, and that order carries meaning: SetControlIcons picks a set by
// its index, with touch and mouse at 0. If the text cannot be parsed as an array, the error is
// logged and controllerImages stays unchanged.
void DigitalCursor::LoadControllerImages() {
  const auto path = engine::Application::contentPath() / "input" / "ControllerImages.json";
  std::string error;
  auto sets = engine::JsonText::Parse(engine::File::ReadAllText(path).value_or(""), &error);
  if (!sets || !sets->is_array()) {
    engine::Debug::LogError("Cannot read the button icons of " + path.string() + ": " + error);
    return;
  }
  // A field this reader does not know is refused, so a misspelt one is not silently lost.
  auto unknownField = [&](const engine::OrderedJson& record, std::initializer_list<std::string_view> known) {
    for (const auto& [field, value] : record.items()) {
      if (std::find(known.begin(), known.end(), field) == known.end()) {
        engine::Debug::LogError(path.string() + ": unknown field \"" + field + "\"");
        return true;
      }
    }
    return false;
  };
  for (const auto& set : *sets) {
    // A refused set takes no slot, so the sets after it move down by one index.
    if (!set.is_object() || unknownField(set, {"controlName", "buttonImages"})) continue;
    ControllerImage images;
    images.controlName = set.value("controlName", "");
    for (const auto& entry : set.value("buttonImages", engine::OrderedJson::array())) {
      // Only the offending picture is dropped here; the rest of its set is kept.
      if (!entry.is_object() || unknownField(entry, {"name", "sprite"})) continue;
      // The pictures are pixel art that the build turns into images.
      images.buttonImages.push_back({entry.value("name", ""), PixelArtSprites::Get(entry.value("sprite", ""))});
    }
    controllerImages.push_back(std::move(images));
  }
}

// Gives null for the initial -1 and for an index beyond the loaded sets, so every caller must
// handle having no set. The pointer is into controllerImages and is invalid once that vector
// changes.
const DigitalCursor::ControllerImage* DigitalCursor::chosenSet() const {
  if (choseControllerIamge < 0 || choseControllerIamge >= int(controllerImages.size())) return nullptr;
  return &controllerImages[size_t(choseControllerIamge)];
}

void DigitalCursor::UseSet(int index) {
  // The index is stored before the refresh so that lookups made while the icons update already see
  // the new set.
  choseControllerIamge = index;
  SetAllIcons();
}

// Refreshes the icons only when the wanted set differs from the current one, which makes it cheap
// to call every frame. Cursor style always means set 0, whatever the player's option says.
void DigitalCursor::SetControlIcons() {
  Singleton* options = Singleton::Instance;
  if (options && options->chosenControllerIcons == -1 && controlStyle == ControlStyle::controller) {
    AutoDetectController();
  }
  if (controlStyle == ControlStyle::cursor) {
    if (choseControllerIamge != 0) UseSet(0);
    return;
  }
  // With the option still undetected (no pad) the touch set serves.
  int wanted = (options ? options->chosenControllerIcons : -1) + 1;
  if (choseControllerIamge != wanted) UseSet(wanted);
}

// Writes its finding into the player's option itself, so SetControlIcons stops asking once a pad
// has been seen. Without a pad the option stays at -1 and detection is tried again on the next
// call.
void DigitalCursor::AutoDetectController() {
  const engine::Gamepad* pad = engine::Input::system().currentGamepad();
  if (!pad || !Singleton::Instance) return;
  Singleton::Instance->chosenControllerIcons = pad->kind == engine::GamepadKind::DualShock ? 2
                                               : pad->kind == engine::GamepadKind::XInput  ? 1
                                                                                           : 0;
}

void DigitalCursor::SetAllIcons() {
  // Works on a copy of weak references because UpdateIcon may add, remove or destroy controls
  // while the loop runs; the test inside skips those that have gone.
  std::vector<engine::Ref<DigitalInputSelectOnButton>> bound(DigitalInputSelectOnButton::all.begin(),
                                                             DigitalInputSelectOnButton::all.end());
  for (const auto& control : bound) {
    if (control) control->UpdateIcon();
  }
  std::vector<engine::Ref<InputHandler>> handlers(InputHandler::inputHandlers.begin(), InputHandler::inputHandlers.end());
  for (const auto& handler : handlers) {
    if (handler && handler->enabled()) handler->UpdateIcon();
  }
}

// Returns the first picture whose trimmed, case-folded name matches, or null when there is no set
// or no match.
const DigitalCursor::ButtonImage* DigitalCursor::FindImage(std::string_view name) const {
  const ControllerImage* set = chosenSet();
  if (!set) return nullptr;
  std::string wanted = Key(name);
  for (const ButtonImage& image : set->buttonImages) {
    if (Key(image.name) == wanted) return &image;
  }
  return nullptr;
}

engine::SpritePtr DigitalCursor::GetSprite(std::string_view name) {
  // Before the first choice this settles on the touch set, without refreshing the icons already
  // shown.
  if (choseControllerIamge < 0) choseControllerIamge = 0;
  const ButtonImage* image = FindImage(name);
  return image ? image->sprite : nullptr;
}

// Being const, this lookup does not settle on a set as GetSprite does: before the first choice it
// finds nothing and returns null.
engine::SpritePtr DigitalCursor::GetSpriteForKey(std::string_view keyName) const {
  const ButtonImage* image = FindImage(keyName);
  return image ? image->sprite : nullptr;
}

// Builds the inline sprite tag for rich text from the picture's own name, not from the button's.
// The result is empty when the button has no picture, so callers can join it to a text without a
// check.
std::string DigitalCursor::GetSpriteAtlasForKey(std::string_view keyName) const {
  const ButtonImage* image = FindImage(keyName);
  if (!image || !image->sprite) return "";
  return "<sprite name=\"" + image->sprite->name + "\">";
}

std::string DigitalCursor::GetCurrentImageNameForButtonName(std::string_view name) {
  engine::SpritePtr sprite = GetSprite(name);
  return sprite ? sprite->name : "";
}

// Returns null when icons are not wanted for the mouse, when the set is absent or empty, or when
// there is no prefab. The icon is created without a parent, and with a null rect it stays at the
// origin.
engine::GameObject* DigitalCursor::GetControllerImage(std::string_view name, engine::RectTransform* rect,
                                                      bool showIconWithMouse) {
  if (choseControllerIamge < 0) choseControllerIamge = 0;
  if (!showIconWithMouse && controlStyle == ControlStyle::cursor) return nullptr;
  const ControllerImage* set = chosenSet();
  if (!set || set->buttonImages.empty() || !buttonIconPrefab) return nullptr;
  // Any case matches, and an unknown name still gets a picture: the set's first.
  const ButtonImage* image = FindImage(name);
  engine::SpritePtr sprite = image ? image->sprite : set->buttonImages.front().sprite;
  engine::GameObject* icon = engine::Instantiate(*buttonIconPrefab, engine::Vector3{}, 0);
  if (rect) icon->transform().SetPosition(rect->GetWorldCorners()[2]);
  if (auto* picture = icon->GetComponentInChildren<engine::Image>()) picture->sprite = sprite;
  return icon;
}

engine::GameObject* DigitalCursor::GetControllerImage(std::string_view name, engine::SpriteRenderer* renderer,
                                                      bool showIconWithMouse) {
  if (choseControllerIamge < 0) choseControllerIamge = 0;
  // Here the mouse test looks at the chosen set, not at controlStyle as the interface version
  // does, so a pad that falls back to set 0 also gets no icon.
  if (!showIconWithMouse && choseControllerIamge == 0) return nullptr;
  const ControllerImage* set = chosenSet();
  if (!set || !renderer || !spriteButtonIconPrefab) return nullptr;
  // World icons need the exact name.
  auto entry = std::find_if(set->buttonImages.begin(), set->buttonImages.end(),
                            [&](const ButtonImage& b) { return b.name == name; });
  if (entry == set->buttonImages.end()) return nullptr;
  engine::Transform& owner = renderer->transform();
  engine::Vector3 corner = owner.position();
  // Finds the sprite's upper right corner from its pivot. A sprite 2 wide and 1 high with its
  // pivot at (0.5, 0.5) and scale 1 puts the corner 1 to the right of and 0.5 above the owner's
  // position. Without a sprite the owner's position serves.
  if (renderer->sprite) {
    engine::Vector2 size = renderer->sprite->size(), pivot = renderer->sprite->pivot();
    engine::Vector3 scale = owner.localScale();
    corner.x += (1 - pivot.x) * size.x * scale.x;
    corner.y += (1 - pivot.y) * size.y * scale.y;
  }
  engine::GameObject* icon = engine::Instantiate(*spriteButtonIconPrefab, corner, 0, &owner);
  // The shift is in the owner's local space, so it grows with the owner's scale. It pulls the icon
  // in from the corner and to a lower z.
  icon->transform().SetLocalPosition(icon->transform().localPosition() + engine::Vector3{-0.25f, -0.25f, -1});
  if (auto* picture = icon->GetComponentInChildren<engine::SpriteRenderer>()) {
    picture->sprite = entry->sprite;
    picture->sortingOrder = renderer->sortingOrder;
  }
  return icon;
}

// Works down a list of situations, and the first that applies decides the hints: levelling up, an
// attached panel, a dragged item, then what lies under the cursor. The early returns keep a later
// case from overwriting an earlier one.
void DigitalCursor::UpdateContextControls() {
  using Phase = GameManager::InventoryPhase;
  ContextControlsDisplay* bar = ContextControlsDisplay::main;
  // In cursor style the bar is left untouched, not cleared.
  if (!bar || controlStyle == ControlStyle::cursor) return;
  if (LevelUpManager::main && LevelUpManager::main->levelingUp) {
    bar->ClearAllControls();
    return;
  }
  if (digitalCursorInterface) {
    // Storage entries show their own hints once the town's storage exists.
    for (const char* button : {"x", "lt", "rt", "y", "a", "b"}) bar->ClearControl(button);
    return;
  }
  GameManager* run = GameManager::main;
  const bool viewingCard = ContextMenuManager::main && ContextMenuManager::main->IsViewingCard();
  if (run && run->draggingItem) {
    if (viewingCard) {
      bar->ClearControl("x");
    } else {
      bar->ShowControl("x", "cpExamine");
    }
    bar->ShowControl("a", run->inventoryPhase == Phase::locked ? "cpUse" : "cpPlace");
    bar->ShowControl("b", "cpDrop");
    // The vector is spelled out because a bare pair of string literals can also be taken as the
    // two iterators of a string constructor.
    bar->ShowControl(std::vector<std::string>{"lt", "rt"}, "cpRotate");
    return;
  }
  const GameFlowManager* flow = GameFlowManager::main;
  // One living enemy leaves nothing to choose between, so the hint needs at least two. There is no
  // return here: "lt" and "rt" are settled now, and the code below decides the other buttons
  // separately.
  if (flow && flow->battlePhase != GameFlowManager::BattlePhase::outOfBattle && Enemy::EnemiesAliveCount() >= 2 &&
      !(run && run->dead)) {
    bar->ShowControl(std::vector<std::string>{"lt", "rt"}, "cpSelect Enemy");
  } else {
    bar->ClearControl("lt");
    bar->ClearControl("rt");
  }
  // Hits are taken in the order the physics query returns them, without comparing depth, and the
  // first recognised one sets the hints.
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(currentPosition)) {
    engine::GameObject& object = hit->gameObject();
    // In the notInteractable phase an item skips this branch and is still tested as part of a room
    // below.
    if (object.CompareTag("Item") && run && run->inventoryPhase != Phase::notInteractable) {
      if (Item2* item = object.GetComponent<Item2>()) {
        bool movable = item->CheckForStatusEffect(Item2::ItemStatusEffect::Type::canBeMovedInCombat) ||
                       item->CheckForStatusEffect(Item2::ItemStatusEffect::Type::canBeMovedInCombatButReturnsToOriginalPosition);
        // In the locked phase an item with either movable effect offers "cpPick Up" and any other
        // "cpUse". The choose phase offers "cpSelect", and the remaining phases "cpPick Up".
        const char* use = run->inventoryPhase == Phase::locked ? (movable ? "cpPick Up" : "cpUse")
                          : run->inventoryPhase == Phase::choose ? "cpSelect"
                                                                 : "cpPick Up";
        bar->ShowControl("a", use);
        bar->ShowControl("x", viewingCard ? "cpContext Menu" : "cpExamine");
        return;
      }
      // An object tagged as an item but lacking the component is passed over entirely, without the
      // room test.
      continue;
    }
    if (object.GetComponentInParent<DungeonRoom>()) {
      bar->ClearControl("b");
      bar->ClearControl("x");
      bar->ShowControl("a", "cpMove Here");
      return;
    }
  }
  // Reached only when nothing under the cursor was recognised. "lt" and "rt" are left out because
  // the enemy test above has already set or cleared them.
  for (const char* button : {"a", "b", "x", "y"}) bar->ClearControl(button);
}
