// UiTemplateReader: authored JSON nodes into UI object trees.
#include "platform/ui/ui_template_reader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/json/json_keys.h"
#include "platform/core/templates.h"
#include "platform/storage/files.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace engine::UiTemplateReader {
namespace {

using Keys = JsonKeys;

// Exactly two entries pass: [4], [1, 2, 3] and a bare number are refused, with `where` naming the
// node and key in the message.
Vector2 ToVector(const OrderedJson& value, const std::string& where) {
  if (!value.is_array() || value.size() != 2) throw std::invalid_argument(where + ": expected [x, y]");
  return {value[0].get<float>(), value[1].get<float>()};
}

// The result is the name's position in the list, so the list must follow the enum's declaration
// order with values counting up from 0: "MiddleCenter" sits at index 4 of kAnchors and becomes
// TextAnchor(4). Reordering either side changes what authored files mean without a compile error.
// The match is exact, upper and lower case included.
template <class Enum, size_t N>
Enum ToEnum(const OrderedJson& value, const std::array<std::string_view, N>& names, const std::string& where) {
  const std::string text = value.get<std::string>();
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == text) return Enum(i);
  }
  throw std::invalid_argument(where + ": unknown value \"" + text + "\"");
}

constexpr std::array<std::string_view, 9> kAnchors{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                   "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
constexpr std::array<std::string_view, 9> kAlignments{"TopLeft", "Top", "TopRight", "Left", "Center",
                                                      "Right", "BottomLeft", "Bottom", "BottomRight"};
constexpr std::array<std::string_view, 3> kFits{"Unconstrained", "MinSize", "PreferredSize"};

// Adds an Image whose fields keep the component's own defaults where a key is absent. The sprite
// is resolved before "slice" is handled, because slicing starts from it; the order of the keys in
// the file does not matter.
void ReadImage(GameObject& object, const OrderedJson& json, const std::string& where, const Readers& readers) {
  Keys keys(json, where);
  auto* image = object.AddComponent<Image>();
  if (const OrderedJson* color = keys.Take("color")) image->color = ToColor(*color, where + ".color");
  if (const OrderedJson* sprite = keys.Take("sprite")) {
    const std::string name = sprite->get<std::string>();
    // A caller without a sprite resolver leaves the name unused, so its trees still build.
    if (readers.sprite) image->sprite = readers.sprite(name);
  }
  keys.Read("raycastTarget", image->raycastTarget);
  // A frame drawn nine-sliced: its outer `border` pixels stay at the edges, `scale` units each.
  if (const OrderedJson* slice = keys.Take("slice")) {
    Keys sliced(*slice, where + ".slice");
    float border = 0;
    sliced.Read("border", border);
    sliced.Read("scale", image->borderScale);
    sliced.Done();
    if (!image->sprite) throw std::invalid_argument(where + ".slice: a sliced image needs a sprite");
    // Held apart: the sliced copy replaces what may be the whole sprite's last reference.
    const SpritePtr whole = image->sprite;
    // The two borders together must be smaller than the shorter side. For a 32 by 20 sprite, a
    // border of 10 is refused since 2 * 10 >= 20, while 9 leaves a middle 2 pixels high. A missing
    // border stays 0 and is refused as well.
    if (border <= 0 || 2 * border >= std::min(whole->rect().width, whole->rect().height)) {
      throw std::invalid_argument(where + ".slice.border: must leave a middle in the sprite");
    }
    // The border is part of the sprite, so slicing makes a new one over the same texture and
    // rectangle. The resolver's sprite may be shared with other images and is left as it was.
    image->sprite = Sprite::Create(whole->texture(), whole->rect(), whole->pivot(), whole->pixelsPerUnit(), {border, border, border, border});
    image->sprite->name = whole->name;
    image->type = Image::Type::Sliced;
  }
  keys.Done();
}

void ReadText(GameObject& object, const OrderedJson& json, const std::string& where) {
  Keys keys(json, where);
  auto* label = object.AddComponent<TextLabel>();
  // Labels start with raycastTarget off whatever the component's default is. The "raycastTarget"
  // key is read further down and may turn it on again, so this assignment has to stay ahead of
  // that read.
  label->raycastTarget = false;
  std::string text;
  keys.Read("text", text);
  label->SetText(text);
  keys.Read("fontSize", label->fontSize);
  if (const OrderedJson* alignment = keys.Take("alignment")) label->alignment = ToEnum<TextAlignment>(*alignment, kAlignments, where);
  if (const OrderedJson* color = keys.Take("color")) label->color = ToColor(*color, where + ".color");
  keys.Read("lineSpacing", label->lineSpacing);
  keys.Read("wrap", label->enableWordWrapping);
  keys.Read("raycastTarget", label->raycastTarget);
  keys.Done();
}

// One body serves both directions: Group is VerticalLayoutGroup or HorizontalLayoutGroup, which
// therefore have to keep the same member names for these settings.
template <class Group>
void ReadAxisLayout(GameObject& object, const OrderedJson& json, const std::string& where) {
  Keys keys(json, where);
  auto* group = object.AddComponent<Group>();
  if (const OrderedJson* padding = keys.Take("padding")) {
    if (!padding->is_array() || padding->size() != 4) throw std::invalid_argument(where + ".padding: expected [left, right, top, bottom]");
    // The numbers fill the padding by position, so the member order of its type must stay left,
    // right, top, bottom as in the file.
    group->padding = {(*padding)[0].get<float>(), (*padding)[1].get<float>(), (*padding)[2].get<float>(), (*padding)[3].get<float>()};
  }
  keys.Read("spacing", group->spacing);
  if (const OrderedJson* anchor = keys.Take("childAlignment")) group->childAlignment = ToEnum<TextAnchor>(*anchor, kAnchors, where);
  keys.Read("controlWidth", group->childControlWidth);
  keys.Read("controlHeight", group->childControlHeight);
  keys.Read("expandWidth", group->childForceExpandWidth);
  keys.Read("expandHeight", group->childForceExpandHeight);
  keys.Done();
}

// A built object and the node it came from, kept until the caller's keys can run. Both pointers
// are borrowed: the JSON document and the object must outlive the list.
struct Pending {
  GameObject* object;
  const OrderedJson* json;
};

// Works depth first: the node's own keys, then its children, then the node joins `pending`, so
// children stand before their parent in that list. Known keys are taken one by one, and Done
// refuses what is left over. `where` grows by "/name" per level and gets the key appended, so a
// bad size is reported as "Card/Header.size".
void ReadNode(const OrderedJson& json, GameObject& object, const std::string& where, const Readers& readers,
              std::vector<Pending>& pending) {
  Keys keys(json, where);
  if (const OrderedJson* name = keys.Take("name")) object.name = name->get<std::string>();
  if (const OrderedJson* tag = keys.Take("tag")) object.tag = tag->get<std::string>();
  keys.Read("layer", object.layer);
  auto* rect = object.GetComponent<RectTransform>();
  // The root is handed in by the caller and may already have a RectTransform, which is then reused
  // instead of adding a second one.
  if (!rect) rect = object.AddComponent<RectTransform>();
  if (const OrderedJson* v = keys.Take("anchorMin")) rect->SetAnchorMin(ToVector(*v, where + ".anchorMin"));
  if (const OrderedJson* v = keys.Take("anchorMax")) rect->SetAnchorMax(ToVector(*v, where + ".anchorMax"));
  if (const OrderedJson* v = keys.Take("pivot")) rect->SetPivot(ToVector(*v, where + ".pivot"));
  if (const OrderedJson* v = keys.Take("size")) rect->SetSizeDelta(ToVector(*v, where + ".size"));
  if (const OrderedJson* v = keys.Take("position")) rect->SetAnchoredPosition(ToVector(*v, where + ".position"));
  if (const OrderedJson* v = keys.Take("scale")) {
    const Vector2 scale = ToVector(*v, where + ".scale");
    // Scale is authored for the plane only; depth keeps a factor of 1.
    object.transform().SetLocalScale({scale.x, scale.y, 1});
  }
  if (const OrderedJson* v = keys.Take("image")) ReadImage(object, *v, where + ".image", readers);
  if (const OrderedJson* v = keys.Take("text")) ReadText(object, *v, where + ".text");
  if (const OrderedJson* v = keys.Take("canvasGroup")) {
    // A nested block gets its own Keys and its own Done, so a misspelt field inside it is refused
    // with the block's path. Fields that are absent keep the component's defaults.
    Keys group(*v, where + ".canvasGroup");
    auto* canvasGroup = object.AddComponent<CanvasGroup>();
    group.Read("alpha", canvasGroup->alpha);
    group.Read("blocksRaycasts", canvasGroup->blocksRaycasts);
    group.Read("interactable", canvasGroup->interactable);
    group.Done();
  }
  if (const OrderedJson* v = keys.Take("verticalLayout")) ReadAxisLayout<VerticalLayoutGroup>(object, *v, where + ".verticalLayout");
  if (const OrderedJson* v = keys.Take("horizontalLayout")) ReadAxisLayout<HorizontalLayoutGroup>(object, *v, where + ".horizontalLayout");
  if (const OrderedJson* v = keys.Take("fitContent")) {
    Keys fit(*v, where + ".fitContent");
    auto* fitter = object.AddComponent<ContentSizeFitter>();
    if (const OrderedJson* h = fit.Take("horizontal")) fitter->horizontalFit = ToEnum<ContentSizeFitter::FitMode>(*h, kFits, where);
    if (const OrderedJson* h = fit.Take("vertical")) fitter->verticalFit = ToEnum<ContentSizeFitter::FitMode>(*h, kFits, where);
    fit.Done();
  }
  if (const OrderedJson* v = keys.Take("layoutElement")) {
    Keys element(*v, where + ".layoutElement");
    auto* layout = object.AddComponent<LayoutElement>();
    element.Read("minWidth", layout->minWidth);
    element.Read("minHeight", layout->minHeight);
    element.Read("preferredWidth", layout->preferredWidth);
    element.Read("preferredHeight", layout->preferredHeight);
    element.Read("flexibleWidth", layout->flexibleWidth);
    element.Read("flexibleHeight", layout->flexibleHeight);
    element.Read("ignoreLayout", layout->ignoreLayout);
    element.Done();
  }
  if (const OrderedJson* v = keys.Take("animator")) {
    Keys animation(*v, where + ".animator");
    auto* animator = object.AddComponent<Animator>();
    std::string controller;
    animation.Read("controller", controller);
    animation.Done();
    // Without a controller name the library is not asked, and the Animator is added with no
    // controller set here.
    if (!controller.empty()) animator->SetController(AnimationLibrary::current().Controller(controller));
  }
  if (const OrderedJson* v = keys.Take("boxCollider")) {
    Keys box(*v, where + ".boxCollider");
    auto* collider = object.AddComponent<BoxCollider2D>();
    if (const OrderedJson* size = box.Take("size")) collider->SetSize(ToVector(*size, where + ".boxCollider.size"));
    box.Read("isTrigger", collider->isTrigger);
    box.Read("isTrigger", collider->isTrigger);
    box.Done();
  }
  if (const OrderedJson* children = keys.Take("children")) {
    if (!children->is_array()) throw std::invalid_argument(where + ".children: expected a list");
    for (size_t i = 0; i < children->size(); ++i) {
      const OrderedJson& child = (*children)[i];
      // A child without a name is called by its position, which also keeps error paths precise:
      // the third child of Card becomes "2" and is reported as "Card/2". The is_object test comes
      // first because a list entry may be any JSON value.
      const std::string name = child.is_object() && child.contains("name") ? child["name"].get<std::string>() : std::to_string(i);
      // The child is parented before it is read, so its own children attach to a branch that
      // already hangs under the root.
      GameObject* made = GameObject::Create(name, &object.transform());
      ReadNode(child, *made, where + "/" + name, readers, pending);
    }
  }
  // The active state is applied after the components and children are in place, so an inactive
  // node still gets its whole subtree.
  bool active = true;
  keys.Read("active", active);
  object.SetActive(active);
  // Keys that belong to the caller are let through here and run later by Read; other leftovers are
  // an error.
  keys.Done([&](const std::string& key) { return readers.extraKeys.contains(key); });
  pending.push_back({&object, &json});
}

}  // namespace

// Three numbers give an opaque colour: [1, 0.5, 0] gets an alpha of 1. Other lengths are refused.
Color ToColor(const OrderedJson& value, const std::string& where) {
  if (!value.is_array() || (value.size() != 3 && value.size() != 4)) throw std::invalid_argument(where + ": expected [r, g, b, a]");
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value.size() == 4 ? value[3].get<float>() : 1};
}

// Runs in two passes: ReadNode builds the whole tree, then the caller's keys run over the
// collected nodes, children before parents. `node` must stay alive throughout, since the collected
// entries point into it.
void Read(const OrderedJson& node, GameObject& root, const Readers& readers) {
  std::vector<Pending> pending;
  ReadNode(node, root, root.name, readers, pending);
  // The tree is whole: the caller's keys may name any object in it.
  for (const Pending& entry : pending) {
    // Within one node the extra keys run in the map's sorted order, not in the order they were
    // authored, so a reader must not count on a key written earlier in the file having run.
    for (const auto& [key, read] : readers.extraKeys) {
      if (!entry.json->contains(key)) continue;
      try {
        read(*entry.object, entry.json->at(key), root);
      } catch (const std::exception& e) {
        // Readers know neither the object nor the key they serve, so both are put in front of
        // their message, as in "Header.dropdown: no object "List" in Card". The prefix is the
        // object's name, not its full path.
        throw std::invalid_argument(entry.object->name + "." + key + ": " + e.what());
      }
    }
  }
}

// Has the signature of ExtraKey, so callers can put it straight into extraKeys. It has to run in
// the second pass, because its paths are looked up from the root and may name objects built after
// this one.
void ReadDropdown(GameObject& object, const OrderedJson& value, GameObject& root) {
  Keys keys(value, "dropdown");
  auto* dropdown = object.AddComponent<Dropdown>();
  if (const OrderedJson* caption = keys.Take("captionText")) dropdown->captionText = ComponentAt<TextLabel>(root, *caption);
  if (const OrderedJson* list = keys.Take("template")) dropdown->templateRect = ComponentAt<RectTransform>(root, *list);
  keys.Done();
}

GameObject& Find(GameObject& root, std::string_view path) {
  if (path.empty()) return root;
  Transform* found = root.transform().Find(path);
  if (!found) throw std::invalid_argument("no object \"" + std::string(path) + "\" in " + root.name);
  return found->gameObject();
}

// Gives back the registered template itself, not a copy, so changes made through the pointer reach
// the template.
GameObject* TemplateOf(const OrderedJson& value) {
  if (!value.is_object() || !value.contains("template")) throw std::invalid_argument("expected {\"template\": name}");
  GameObject* found = Templates::Get(value["template"].get<std::string>());
  if (!found) throw std::invalid_argument("no template " + value["template"].dump());
  return found;
}

// Lists the folder now but reads no file yet: each builder keeps the folder and file name and
// opens the file when it runs. `folder` is copied into a string for that, as the view may be gone
// by then.
void RegisterFolder(std::string_view folder, const Readers& (*readers)()) {
  const std::filesystem::path files = Application::contentPath() / folder;
  std::error_code error;
  // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
  // an exception, and the failure is logged at the end.
  for (const auto& entry : std::filesystem::directory_iterator(files, error)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    // A template already registered under this name stays, so of two folders holding a Card.json
    // the one registered first wins.
    if (Templates::Has(name)) continue;
    // Read from the running engine's content folder when first used.
    Templates::Register(name, [folder = std::string(folder), name, readers](GameObject& root) {
      const std::filesystem::path file = Application::contentPath() / folder / (name + ".json");
      std::string why;
      const std::optional<std::string> text = File::ReadAllText(file);
      // Parse fills `why` when the text is not valid JSON; when there was no text at all, the next
      // line supplies the reason. Both cases then share one log message.
      std::optional<OrderedJson> document = text ? JsonText::Parse(*text, &why) : std::nullopt;
      if (!text) why = "cannot be read";
      if (!document) {
        Debug::LogError("template " + file.string() + " skipped: " + why);
        return;
      }
      try {
        // readers() is called at build time, not at registration, and the object it refers to must
        // last until Read returns. Exceptions from Read end in the log below, so one bad file does
        // not stop the code that asked for the template.
        Read(*document, root, readers());
      } catch (const std::exception& e) {
        Debug::LogError("template " + file.string() + " skipped: " + e.what());
      }
    });
  }
  if (error) Debug::LogError("templates: cannot list " + files.string());
}

}  // namespace engine::UiTemplateReader
