#include "platform/savestore/save_object_tree.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/core/log.h"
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

    int index = 0;
    for (const OrderedJson& savedChild : Member(node, "children", &OrderedJson::is_array, "list")) {
      GameObject* child = ExistingChild(object, savedChild);
      if (!child) child = GameObject::Create("GameObject", &object.transform());
      child->transform().SetSiblingIndex(index++);
      Build(savedChild, *child);
    }
  }

  void ReadFields() {
    for (const Pending& pending : fields_) pending.serializer->read(*pending.fields, *pending.component);
    for (auto& [object, active] : activity_) object->SetActive(active);
  }

 private:
  struct Pending {
    const SaveComponents::Serializer* serializer;
    Component* component;
    const OrderedJson* fields;
  };

  static Component* NthOfType(const GameObject& object, std::type_index type, size_t n) {
    for (const auto& component : object.components()) {
      const Component& kind = *component;
      if (std::type_index(typeid(kind)) == type && n-- == 0) return component.get();
    }
    return nullptr;
  }

  GameObject* ExistingChild(const GameObject& parent, const OrderedJson& savedChild) const {
    auto id = savedChild.find("id");
    if (id == savedChild.end() || !id->is_string()) return nullptr;
    auto* found = dynamic_cast<GameObject*>(identities_.Find(id->get_ref<const std::string&>()));
    return found && found->transform().parent() == &parent.transform() ? found : nullptr;
  }

  SaveIdentities& identities_;
  std::vector<Pending> fields_;
  std::vector<std::pair<GameObject*, bool>> activity_;
};
}  // namespace

OrderedJson SaveValue<GameObject>::Write(const GameObject& object) { return WriteTree(object, SaveIdentities::current()); }

void SaveValue<GameObject>::Read(const OrderedJson& json, GameObject& object) {
  TreeLoad load(SaveIdentities::current());
  load.Build(json, object);
  load.ReadFields();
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
