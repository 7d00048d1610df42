// ConversationTemplates: the conversation panels from their authored files.
#include "town_people/conversation_templates.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "core/input_handler.h"
#include "core/pixel_art_sprites.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json_keys.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_template_reader.h"
#include "town_people/overworld_conversation_button.h"
#include "town_people/overworld_conversation_manager.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

GameObject& At(GameObject& root, const OrderedJson* value) {
  // Take gives null for an absent key. Throwing here makes each path read through At or
  // ComponentAt a required one, and no null is dereferenced.
  if (!value) throw std::invalid_argument("a path is missing");
  return Ui::Find(root, value->get<std::string>());
}

template <class T>
T* ComponentAt(GameObject& root, const OrderedJson* value) {
  if (!value) throw std::invalid_argument("a path is missing");
  return Ui::ComponentAt<T>(root, *value);
}

engine::DialogueActor ReadActor(const OrderedJson& value) {
  engine::DialogueActor actor;
  engine::JsonKeys keys(value, "defaultActor");
  keys.Read("asset", actor.assetName);
  keys.Read("displayName", actor.displayName);
  keys.Read("talkPitch", actor.talkPitch);
  keys.Done();
  return actor;
}

// Adds the manager to `object` but resolves every path from `root`, so the panels, labels and
// images it drives may sit anywhere in the template and not just below the manager. A missing path
// throws and ends the reading of the template's manager part-way, with the later fields not yet
// set.
void ReadConversationManager(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* manager = object.AddComponent<Overworld_ConversationManager>();
  engine::JsonKeys keys(value, "conversationManager");
  manager->littleConversationPanel = &At(root, keys.Take("littleConversationPanel"));
  manager->bigConversationPanel = &At(root, keys.Take("bigConversationPanel"));
  manager->bigConversationPanelAnimator = ComponentAt<engine::Animator>(root, keys.Take("bigConversationPanelAnimator"));
  manager->conversationPanelCanvasGroup = ComponentAt<engine::CanvasGroup>(root, keys.Take("conversationPanelCanvasGroup"));
  manager->conversationText = ComponentAt<engine::TextLabel>(root, keys.Take("conversationText"));
  manager->bigConversationText = ComponentAt<engine::TextLabel>(root, keys.Take("bigConversationText"));
  manager->leftPortait = &At(root, keys.Take("leftPortait"));
  manager->rightPortait = &At(root, keys.Take("rightPortait"));
  manager->rightPortaitImage = ComponentAt<engine::Image>(root, keys.Take("rightPortaitImage"));
  manager->rightPortaitName = ComponentAt<engine::TextLabel>(root, keys.Take("rightPortaitName"));
  manager->conversationPanelDingTop = ComponentAt<engine::RectTransform>(root, keys.Take("conversationPanelDingTop"));
  manager->conversationPanelDingBottom = ComponentAt<engine::RectTransform>(root, keys.Take("conversationPanelDingBottom"));
  manager->conversationOptionsPanel = &At(root, keys.Take("conversationOptionsPanel"));
  manager->overworldConversationOptionsCanvasGroup =
      ComponentAt<engine::CanvasGroup>(root, keys.Take("overworldConversationOptionsCanvasGroup"));
  manager->inputHandlerBig = ComponentAt<InputHandler>(root, keys.Take("inputHandlerBig"));
  // The button template and the default actor are the two optional keys: their pointers are tested
  // here instead of going through At. Without them the manager keeps the values it was constructed
  // with.
  if (const OrderedJson* button = keys.Take("conversationOptionButtonPrefab")) manager->conversationOptionButtonPrefab = Ui::TemplateOf(*button);
  if (const OrderedJson* actor = keys.Take("defaultActor")) manager->defaultActor = ReadActor(*actor);
  keys.Done();
  // The big panel is the one in use at the start. This has to come after bigConversationPanel is
  // read, since it copies that value.
  manager->conversationPanel = manager->bigConversationPanel;
}

// Adds the handler that ReadConversationManager can point to with its inputHandlerBig path. The
// authored key is checked, not mapped: "A" is the one accepted value, and a block that leaves it
// out is refused as well.
void ReadInputHandler(GameObject& object, const OrderedJson& value, GameObject&) {
  auto* handler = object.AddComponent<InputHandler>();
  engine::JsonKeys keys(value, "inputHandler");
  std::string key;
  keys.Read("key", key);
  keys.Done();
  if (key != "A") throw std::invalid_argument("inputHandler: only the key \"A\" advances a conversation");
  handler->key = InputHandler::Key::A;
  handler->showIcon = InputHandler::ShowIcon::ControllerOnly;
  // The handler starts switched off, so whoever shows a conversation has to enable it before
  // relying on its input.
  handler->SetEnabled(false);
}

void ReadConversationButton(GameObject& object, const OrderedJson& value, GameObject&) {
  // The block is a mere marker, written as an empty object. Refusing anything inside it keeps an
  // author from setting options that would have no effect.
  if (!value.empty()) throw std::invalid_argument("conversationButton takes no keys");
  // The click is bound to PressButton on each copy, when the manager makes it.
  object.AddComponent<Overworld_ConversationButton>();
  auto* button = object.AddComponent<engine::Button>();
  // The image is looked up once, at this moment, so it must already be on the object; one added
  // later would not become the button's target.
  button->targetGraphic = object.GetComponent<engine::Image>();
}

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. The strings are the block names that authored files use; a new kind of block needs a
// reader function with the same three parameters and a row in this table.
const Ui::Readers& Readers() {
  static const Ui::Readers readers{[](std::string_view name) { return PixelArtSprites::Get(name); },
                                   {{"conversationManager", ReadConversationManager},
                                    {"inputHandler", ReadInputHandler},
                                    {"conversationButton", ReadConversationButton}}};
  return readers;
}

}  // namespace

// Readers is passed as a function and not called here, which leaves it to RegisterFolder when the
// table is first built.
void ConversationTemplates::RegisterAll() { Ui::RegisterFolder("town_people", Readers); }

void ConversationTemplates::InstallConversations() {
  // Registration comes before the lookup because "ConversationPanels" is found by name among the
  // registered templates.
  RegisterAll();
  GameObject* canvas = GameObject::FindWithTag("UI Canvas");
  GameObject* panels = engine::Templates::Get("ConversationPanels");
  // Either one missing is logged and the scene goes on without conversations; nothing is thrown.
  // Code that uses Overworld_ConversationManager::main therefore has to allow for null, as
  // ConversationLauncher does.
  if (!canvas || !panels) {
    engine::Debug::LogError("Conversations: no \"UI Canvas\" or no ConversationPanels template; the scene holds no conversations");
    return;
  }
  // The scene gets its own copy under the canvas, so changes made during play do not touch the
  // template.
  engine::Instantiate(*panels, &canvas->transform());
}
