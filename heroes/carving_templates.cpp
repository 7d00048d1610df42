// CarvingTemplates: the deck's tiles, slots, pile buttons and windows from their authored files.
#include "heroes/carving_templates.h"

#include <stdexcept>

#include "core/pixel_art_sprites.h"
#include "dungeon/save_an_item_on_loss.h"
#include "frontend/replacement_text.h"
#include "heroes/deck_button.h"
#include "heroes/select_item_dialogue.h"
#include "heroes/ui_carving_indicator.h"
#include "heroes/ui_carving_spacer.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_template_reader.h"
#include "presentation/toye_carving_card.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

// The path is looked up from the template's root, not from the object that carries the key. A
// missing image throws here, so callers can take the address of the result without a check.
engine::Image& ImageAt(GameObject& root, const OrderedJson& path) {
  auto* image = Ui::Find(root, path.get<std::string>()).GetComponent<engine::Image>();
  if (!image) throw std::invalid_argument(path.dump() + " has no image");
  return *image;
}

// Has the signature shared by the readers in this file: `object` carries the key, `value` is what
// the file wrote under it, and `root` is where paths start. AddTileKeys hands this reader to other
// reader sets as well, so a change here reaches their templates too.
void ReadIndicator(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* tile = object.AddComponent<UICarvingIndicator>();
  for (const auto& [key, field] : value.items()) {
    if (key == "carvingImage") {
      tile->carvingImage = &ImageAt(root, field);
    } else if (key == "isPlinko") {
      tile->isPlinko = field.get<bool>();
    } else if (key == "isWheel") {
      tile->isWheel = field.get<bool>();
    } else if (key == "typeOfButton") {
      const std::string type = field.get<std::string>();
      // Names are compared exactly, case included: "clickCarving" is accepted, "clickcarving"
      // throws. A new button type needs its own branch here before a file can use it.
      if (type == "clickCarving") {
        tile->typeOfButton = UICarvingIndicator::TypeOfButton::clickCarving;
      } else if (type == "chooseFromLimitedMenu") {
        tile->typeOfButton = UICarvingIndicator::TypeOfButton::chooseFromLimitedMenu;
      } else {
        throw std::invalid_argument("unknown button type \"" + type + "\"");
      }
    } else {
      throw std::invalid_argument("unknown key \"" + key + "\"");
    }
  }
}

void ReadSpacer(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* spacer = object.AddComponent<UICarvingSpacer>();
  // Keys are optional: one left out keeps the component's own default, so {"speed": 2} sets the
  // speed and leaves the image reference as it was.
  for (const auto& [key, field] : value.items()) {
    if (key == "speed") {
      spacer->speed = field.get<float>();
    } else if (key == "carvingImage") {
      spacer->carvingImage = &ImageAt(root, field);
    } else {
      throw std::invalid_argument("unknown key \"" + key + "\"");
    }
  }
}

void ReadDeckButton(GameObject& object, const OrderedJson& value, GameObject&) {
  auto* button = object.AddComponent<DeckButton>();
  for (const auto& [key, field] : value.items()) {
    // With a single legal key, the check comes first and whatever passes it is the type. An empty
    // object adds a button with its default type.
    if (key != "type") throw std::invalid_argument("unknown key \"" + key + "\"");
    button->type = field.get<int>();
  }
}

// The value is the tag itself, a bare string, not an object of keys as for most readers here.
void ReadTag(GameObject& object, const OrderedJson& value, GameObject&) { object.tag = value.get<std::string>(); }

/// A canvas standing in the world (beside the backpack), drawn among the world's sprites.
void ReadWorldCanvas(GameObject& object, const OrderedJson& value, GameObject&) {
  auto* canvas = object.AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::WorldSpace;
  for (const auto& [key, field] : value.items()) {
    if (key != "sortingOrder") throw std::invalid_argument("unknown key \"" + key + "\"");
    canvas->SetSortingOrder(field.get<int>());
  }
  // Lets the pointer reach the graphics on this canvas; without it, buttons standing in the world
  // would be drawn but not clickable.
  object.AddComponent<engine::GraphicRaycaster>();
}

void ReadScrollRect(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* scroll = object.AddComponent<engine::ScrollRect>();
  for (const auto& [key, field] : value.items()) {
    if (key == "content") {
      auto* content = Ui::Find(root, field.get<std::string>()).GetComponent<engine::RectTransform>();
      // The scroll area moves its content as a rectangle, so an object without a RectTransform is
      // refused while the file is read, not left as an empty reference to be met when scrolling.
      if (!content) throw std::invalid_argument(field.dump() + " has no rectangle");
      scroll->content = content;
    } else if (key == "horizontal") {
      scroll->horizontal = field.get<bool>();
    } else if (key == "vertical") {
      scroll->vertical = field.get<bool>();
    } else {
      throw std::invalid_argument("unknown key \"" + key + "\"");
    }
  }
}

// Takes exactly two entries, x first: [1.5, 2] gives x 1.5 and y 2. A list of one or three, or an
// object such as {"x": 1, "y": 2}, throws.
engine::Vector2 PairOf(const OrderedJson& value) {
  if (!value.is_array() || value.size() != 2) throw std::invalid_argument("expected [x, y]");
  return {value[0].get<float>(), value[1].get<float>()};
}

/// The pile view's tiles in rows of `columns`.
void ReadGridLayout(GameObject& object, const OrderedJson& value, GameObject&) {
  auto* grid = object.AddComponent<engine::GridLayoutGroup>();
  for (const auto& [key, field] : value.items()) {
    if (key == "cellSize") {
      grid->cellSize = PairOf(field);
    } else if (key == "spacing") {
      grid->spacing = PairOf(field);
    } else if (key == "columns") {
      // The count has an effect only under the fixed-column constraint, so one key sets both. With
      // "columns": 4, ten tiles fall into rows of 4, 4 and 2. Without the key, the group keeps its
      // default constraint.
      grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
      grid->constraintCount = field.get<int>();
    } else {
      throw std::invalid_argument("unknown key \"" + key + "\"");
    }
  }
}

/// The pile view window and its close button.
void ReadPileView(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* window = object.AddComponent<ToyeCarvingCard>();
  for (const auto& [key, field] : value.items()) {
    if (key != "closeButton") throw std::invalid_argument("unknown key \"" + key + "\"");
    // The button is added here, not looked up as images and labels are, so the named object should
    // not bring a Button of its own.
    window->closeButton = Ui::Find(root, field.get<std::string>()).AddComponent<engine::Button>();
  }
}

/// The item choice dialog: its title, tile parent, tile template, done button and window.
void ReadSelectItemDialogue(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* dialogue = object.AddComponent<SelectItemDialogue>();
  for (const auto& [key, field] : value.items()) {
    if (key == "titleText") {
      dialogue->titleText = Ui::Find(root, field.get<std::string>()).GetComponent<engine::TextLabel>();
      // GetComponent yields null when the object exists but has no label, so the result is checked
      // at once and the error names the path.
      if (!dialogue->titleText) throw std::invalid_argument(field.dump() + " has no text");
    } else if (key == "itemParent") {
      // Needs no check of its own: Find returns a reference, and each object has a transform.
      dialogue->itemParent = &Ui::Find(root, field.get<std::string>()).transform();
    } else if (key == "itemUIStandIn") {
      // This name is looked up among the registered templates, not below `root`, so the tile
      // template has to be available by the time this dialog is read.
      dialogue->itemUIStandIn = engine::Templates::Get(field.get<std::string>());
      if (!dialogue->itemUIStandIn) throw std::invalid_argument("no tile template " + field.dump());
    } else if (key == "doneButton") {
      dialogue->doneButton = &Ui::Find(root, field.get<std::string>());
    } else if (key == "eventBoxAnimator") {
      dialogue->eventBoxAnimator = Ui::Find(root, field.get<std::string>()).GetComponent<engine::Animator>();
      if (!dialogue->eventBoxAnimator) throw std::invalid_argument(field.dump() + " has no animator");
    } else {
      throw std::invalid_argument("unknown key \"" + key + "\"");
    }
  }
}

/// A label shown in the current language from its key.
void ReadTextKey(GameObject& object, const OrderedJson& value, GameObject&) {
  // The value is the text key, not the text to show; ReplacementText turns it into the label's
  // wording.
  ReplacementText::Show(object, value.get<std::string>());
}

/// The panel of a lost story run: the item icon template, where it is shown and the hint.
void ReadSaveAnItemOnLoss(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* panel = object.AddComponent<SaveAnItemOnLoss>();
  for (const auto& [key, field] : value.items()) {
    if (key == "itemUIStandIn") {
      // Resolved by template name, while the other two keys are paths inside this panel.
      panel->itemUIStandIn = engine::Templates::Get(field.get<std::string>());
      if (!panel->itemUIStandIn) throw std::invalid_argument("no tile template " + field.dump());
    } else if (key == "itemParent") {
      panel->itemParent = &Ui::Find(root, field.get<std::string>()).transform();
    } else if (key == "text") {
      // Keeps the whole object and not its label, unlike the dialog's titleText, so no text
      // component is demanded here.
      panel->text = &Ui::Find(root, field.get<std::string>());
    } else {
      throw std::invalid_argument("unknown key \"" + key + "\"");
    }
  }
}

const Ui::Readers& DeckReaders() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. The first member finds pictures by name; the second maps each extra key to its reader,
  // and a new key works in the deck's files only once it is listed here.
  static const Ui::Readers readers{[](std::string_view name) { return PixelArtSprites::Get(name); },
                                   {{"carvingIndicator", ReadIndicator},
                                    {"carvingSpacer", ReadSpacer},
                                    {"deckButton", ReadDeckButton},
                                    {"tag", ReadTag},
                                    {"worldCanvas", ReadWorldCanvas},
                                    {"scrollRect", ReadScrollRect},
                                    {"gridLayout", ReadGridLayout},
                                    {"pileView", ReadPileView},
                                    {"selectItemDialogue", ReadSelectItemDialogue},
                                    {"saveAnItemOnLoss", ReadSaveAnItemOnLoss},
                                    {"textKey", ReadTextKey}}};
  return readers;
}

}  // namespace

// Passes the function itself and not its result, so the reader set is built when the registration
// first calls it.
void CarvingTemplates::RegisterAll() { Ui::RegisterFolder("carvings", DeckReaders); }

// Lends the tile keys to another reader set. As emplace does not overwrite, a set that already has
// its own "tag" reader keeps it.
void CarvingTemplates::AddTileKeys(Ui::Readers& readers) {
  readers.extraKeys.emplace("carvingIndicator", ReadIndicator);
  readers.extraKeys.emplace("tag", ReadTag);
  readers.extraKeys.emplace("worldCanvas", ReadWorldCanvas);
}
