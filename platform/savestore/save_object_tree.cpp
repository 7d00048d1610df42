#include "platform/savestore/save_object_tree.h"

#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/template_origin.h"
#include "platform/core/templates.h"
#include "platform/savestore/save_identities.h"

namespace engine {

namespace SaveComponents {
namespace {
struct Registry {
  std::map<std::type_index, Serializer> byType;
  std::map<std::string, std::type_index, std::less<>> byName;
};
Registry& Serializers() {
  static Registry registry;
  return registry;
}
}  // namespace

void Register(Serializer serializer) {
  Registry& registry = Serializers();
  registry.byName.insert_or_assign(serializer.name, serializer.type);
  registry.byType.insert_or_assign(serializer.type, std::move(serializer));
}

const Serializer* Find(std::type_index type) {
  auto it = Serializers().byType.find(type);
  return it == Serializers().byType.end() ? nullptr : &it->second;
}

const Serializer* Find(std::string_view name) {
  auto it = Serializers().byName.find(name);
  return it == Serializers().byName.end() ? nullptr : Find(it->second);
}
}  // namespace SaveComponents

namespace {
// The object's own settings; the same list writes and reads them.
template <class Fields>
void ObjectFields(GameObject& object, Fields& fields) {
  Transform& transform = object.transform();
  fields("name", object.name);
  fields("tag", object.tag);
  fields("layer", object.layer);
  fields.Property("position", [&] { return transform.localPosition(); }, [&](Vector3 v) { transform.SetLocalPosition(v); });
  fields.Property("rotation", [&] { return transform.localEulerAngles(); }, [&](Vector3 v) { transform.SetLocalEulerAngles(v); });
  fields.Property("scale", [&] { return transform.localScale(); }, [&](Vector3 v) { transform.SetLocalScale(v); });
}

OrderedJson WriteTree(const GameObject& object, SaveIdentities& identities) {
  OrderedJson node = OrderedJson::object();
  node["id"] = identities.IdOf(object);
  // Made again from its template when a load finds no object to take its place (a new engine).
  if (const GameObject* origin = TemplateOrigin(object)) node["template"] = identities.ReferenceTo(origin);
  detail::FieldWriter writer(node);
  // The writer only reads; the field list is shared with the reading side.
  ObjectFields(const_cast<GameObject&>(object), writer);
  node["active"] = object.activeSelf();

  OrderedJson components = OrderedJson::array();
  for (const auto& component : object.components()) {
    const Component& kind = *component;
    const SaveComponents::Serializer* serializer = SaveComponents::Find(typeid(kind));
    if (!serializer) continue;  // only registered types are part of a save
    components.push_back(
        {{"type", serializer->name}, {"id", identities.IdOf(*component)}, {"fields", serializer->write(*component)}});
  }
  node["components"] = std::move(components);

  OrderedJson children = OrderedJson::array();
  for (const Transform* child : object.transform().children()) children.push_back(WriteTree(child->gameObject(), identities));
  node["children"] = std::move(children);
  return node;
}

const OrderedJson& Member(const OrderedJson& node, const char* name, bool (OrderedJson::*isKind)() const noexcept,
                          std::string_view kind) {
  auto it = node.find(name);
  if (it == node.end() || !((*it).*isKind)()) throw SaveTypeMismatch("a saved object has no " + std::string(kind) + " '" + name + "'");
  return *it;
}

class TreeLoad {
 public:
  explicit TreeLoad(SaveIdentities& identities) : identities_(identities) {}

  /// Loads the saved tree into `root`: the tree first, then every field, then the objects the
  /// file no longer holds leave.
  void Load(const OrderedJson& node, GameObject& root) {
    CollectIds(node);
    claimed_.insert(&root);
    Build(node, root);
    ReadFields();
    for (const Ref<GameObject>& extra : extras_) {
      if (extra && !claimed_.contains(extra.get())) Destroy(extra.get());
    }
  }

 private:
  struct Pending {
    const SaveComponents::Serializer* serializer;
    Component* component;
    const OrderedJson* fields;
  };

  // Shapes the tree and gives every object and component its identity; fields come after.
  void Build(const OrderedJson& node, GameObject& object) {
    if (!node.is_object()) detail::ThrowKindMismatch("gameObject", node);
    identities_.Adopt(object, Member(node, "id", &OrderedJson::is_string, "text").get<std::string>());
    detail::FieldReader reader(node);
    ObjectFields(object, reader);
    bool active = true;
    reader("active", active);
    activity_.emplace_back(&object, active);

    std::map<std::type_index, size_t> seen;
    for (const OrderedJson& saved : Member(node, "components", &OrderedJson::is_array, "list")) {
      const std::string& typeName = Member(saved, "type", &OrderedJson::is_string, "text").get_ref<const std::string&>();
      const SaveComponents::Serializer* serializer = SaveComponents::Find(typeName);
      if (!serializer) {
        Debug::LogWarning("Saved component type '" + typeName + "' on '" + object.name + "' is unknown; skipped");
        continue;
      }
      Component* component = NthOfType(object, serializer->type, seen[serializer->type]++);
      if (!component) component = serializer->add(object);
      identities_.Adopt(*component, Member(saved, "id", &OrderedJson::is_string, "text").get<std::string>());
      fields_.push_back({serializer, component, &Member(saved, "fields", &OrderedJson::is_object, "record")});
    }

    // Each saved child takes the object of its identity (from wherever it is now), else a child of
    // the same name and template that the file does not name otherwise, else a copy of its
    // template, else a bare object. Identities go first, so a name never takes an object the file
    // places elsewhere. Only an object the file keeps components of is copied from its template
    // (which brings the parts never saved: colliders, scripts); one without is a grouping of
    // others, which its template's scripts would lay out anew, so it comes back bare.
    const OrderedJson& savedChildren = Member(node, "children", &OrderedJson::is_array, "list");
    std::vector<GameObject*> children(savedChildren.size(), nullptr);
    for (size_t i = 0; i < children.size(); ++i) children[i] = Claim(ByIdentity(object, savedChildren[i]));
    for (size_t i = 0; i < children.size(); ++i) {
      if (children[i]) continue;
      GameObject* origin = SavedTemplate(savedChildren[i]);
      children[i] = Claim(ByName(object, savedChildren[i], origin));
      if (!children[i] && origin && KeepsComponents(savedChildren[i]))
        children[i] = Claim(Instantiate(*origin, &object.transform()));
      if (!children[i]) children[i] = Claim(GameObject::Create("GameObject", &object.transform()));
    }
    for (const Transform* child : object.transform().children()) {
      if (!claimed_.contains(&child->gameObject())) extras_.emplace_back(&child->gameObject());
    }
    for (size_t i = 0; i < children.size(); ++i) {
      if (children[i]->transform().parent() != &object.transform()) children[i]->transform().SetParent(&object.transform(), false);
      children[i]->transform().SetSiblingIndex(int(i));
      Build(savedChildren[i], *children[i]);
    }
  }

  void ReadFields() {
    for (const Pending& pending : fields_) pending.serializer->read(*pending.fields, *pending.component);
    for (auto& [object, active] : activity_) object->SetActive(active);
  }

  void CollectIds(const OrderedJson& node) {
    if (!node.is_object()) return;
    if (auto id = node.find("id"); id != node.end() && id->is_string()) fileIds_.insert(id->get<std::string>());
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
      for (const OrderedJson& child : *children) CollectIds(child);
    }
  }

  GameObject* Claim(GameObject* object) {
    if (object) claimed_.insert(object);
    return object;
  }

  static Component* NthOfType(const GameObject& object, std::type_index type, size_t n) {
    for (const auto& component : object.components()) {
      const Component& kind = *component;
      if (std::type_index(typeid(kind)) == type && n-- == 0) return component.get();
    }
    return nullptr;
  }

  /// The live object of the saved child's identity, unless taking it would put an object inside
  /// itself or it has a place in this load already.
  GameObject* ByIdentity(const GameObject& parent, const OrderedJson& savedChild) const {
    auto id = savedChild.find("id");
    if (id == savedChild.end() || !id->is_string()) return nullptr;
    auto* found = dynamic_cast<GameObject*>(identities_.Find(id->get_ref<const std::string&>()));
    if (!found || found->isTemplate() || claimed_.contains(found)) return nullptr;
    for (const Transform* t = &parent.transform(); t; t = t->parent())
      if (t == &found->transform()) return nullptr;
    return found;
  }

  GameObject* ByName(const GameObject& parent, const OrderedJson& savedChild, const GameObject* origin) const {
    auto name = savedChild.find("name");
    if (name == savedChild.end() || !name->is_string()) return nullptr;
    for (Transform* child : parent.transform().children()) {
      GameObject& candidate = child->gameObject();
      if (candidate.name != name->get_ref<const std::string&>() || claimed_.contains(&candidate) ||
          TemplateOrigin(candidate) != origin)
        continue;
      if (std::string id = identities_.KnownIdOf(candidate); !id.empty() && fileIds_.contains(id)) continue;
      return &candidate;
    }
    return nullptr;
  }

  static bool KeepsComponents(const OrderedJson& savedChild) {
    auto components = savedChild.find("components");
    return components != savedChild.end() && components->is_array() && !components->empty();
  }

  GameObject* SavedTemplate(const OrderedJson& savedChild) const {
    auto reference = savedChild.find("template");
    if (reference == savedChild.end()) return nullptr;
    auto* origin = dynamic_cast<GameObject*>(identities_.Resolve(*reference));
    return origin && origin->isTemplate() ? origin : nullptr;
  }

  SaveIdentities& identities_;
  std::vector<Pending> fields_;
  std::vector<std::pair<GameObject*, bool>> activity_;
  std::unordered_set<std::string> fileIds_;
  std::unordered_set<const GameObject*> claimed_;
  std::vector<Ref<GameObject>> extras_;
};
}  // namespace

OrderedJson SaveValue<GameObject>::Write(const GameObject& object) { return WriteTree(object, SaveIdentities::current()); }

void SaveValue<GameObject>::Read(const OrderedJson& json, GameObject& object) {
  TreeLoad(SaveIdentities::current()).Load(json, object);
}

void SaveValue<GameObject*>::Read(const OrderedJson& json, GameObject*& object) {
  if (json.is_null()) {
    object = nullptr;
    return;
  }
  if (!object) object = GameObject::Create();
  SaveValue<GameObject>::Read(json, *object);
}

}  // namespace engine
