#pragma once
// Authored UI object trees: a JSON node per object, read into a template root. A node's keys:
//   "name", "tag", "active" (default true), "children" (a list of nodes)
//   "position", "size", "pivot", "anchorMin", "anchorMax", "scale"   its rectangle, as [x, y]
//   "image"       {"color": [r, g, b, a], "sprite": name, "raycastTarget": bool,
//                  "slice": {"border": sprite pixels kept at each edge, "scale": units a pixel}}
//   "text"        {"text", "fontSize", "alignment" (TopLeft .. BottomRight), "color",
//                  "lineSpacing", "wrap", "raycastTarget"}
//   "canvasGroup" {"alpha", "blocksRaycasts", "interactable"}
//   "verticalLayout", "horizontalLayout"
//                 {"padding": [left, right, top, bottom], "spacing", "childAlignment",
//                  "controlWidth", "controlHeight", "expandWidth", "expandHeight"}
//   "fitContent"  {"horizontal", "vertical"}: "Unconstrained", "MinSize" or "PreferredSize"
//   "layoutElement" {"minWidth", "minHeight", "preferredWidth", "preferredHeight",
//                  "flexibleWidth", "flexibleHeight", "ignoreLayout"}
//   "boxCollider" {"size": [w, h], "isTrigger": bool}
//   "animator"    {"controller": name of content/animations/<name>.controller.json}
// and any key the caller reads itself (its own components). Unknown keys are refused with the
// path of the node, so that a misspelt field cannot silently do nothing.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/json/json.h"
#include "platform/render/sprite.h"

namespace engine {

class GameObject;

namespace UiTemplateReader {

/// The picture of a sprite name; null for none.
using SpriteResolver = std::function<SpritePtr(std::string_view name)>;
/// Reads one extra key of a node into its object; `root` is the tree's root, whose objects the
/// value may name by path ("Header/Name"). Runs once the whole tree is built.
using ExtraKey = std::function<void(GameObject& object, const OrderedJson& value, GameObject& root)>;

struct Readers {
  SpriteResolver sprite;
  std::map<std::string, ExtraKey, std::less<>> extraKeys;
};

/// Builds the node's tree under `root` (the root takes the node's own keys). Throws
/// std::invalid_argument naming the node path and key at fault.
void Read(const OrderedJson& node, GameObject& root, const Readers& readers);

/// A colour authored as [r, g, b] or [r, g, b, a]; throws naming `where` otherwise.
Color ToColor(const OrderedJson& value, const std::string& where);

/// The "dropdown" key, for readers whose trees hold drop-downs: {"captionText": path of the
/// label that shows the choice, "template": path of an inactive list whose one toggle is copied
/// per option}. Without a template the list is the drop-down's plain column of entries.
void ReadDropdown(GameObject& object, const OrderedJson& value, GameObject& root);

/// The object at a path below `root` ("" is the root itself); throws when there is none.
GameObject& Find(GameObject& root, std::string_view path);

/// The component of type T on the object at the path `path` (a JSON string) names; throws when
/// that object has none.
template <class T>
T* ComponentAt(GameObject& root, const OrderedJson& path) {
  T* found = Find(root, path.get<std::string>()).template GetComponent<T>();
  if (!found) throw std::invalid_argument(path.dump() + " lacks the component asked for");
  return found;
}

/// The template a {"template": name} value names; throws when the value has another shape or no
/// template has that name.
GameObject* TemplateOf(const OrderedJson& value);

/// Registers a template builder for each ".json" file of the shipped content's `folder`, named
/// after the file ("Card.json" is the template "Card"). A file is read when its template is first
/// used; one that cannot be read or is refused is logged with its path and builds nothing.
void RegisterFolder(std::string_view folder, const Readers& (*readers)());

}  // namespace UiTemplateReader
}  // namespace engine
