/*
 * Gives live objects text identities and turns object pointers into small JSON references and
 * back. For scene objects one map leads from identity to weak handle and another from address to
 * identity; named assets have a like pair. An address can be used again after an object dies, so
 * an entry found by address counts only if the handle under its identity still leads back to that
 * object. Saving goes through ReferenceTo; loading calls Adopt for each rebuilt object, which must
 * come before Resolve meets a reference to it.
 */
#include "platform/savestore/save_identities.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/savestore/save_error.h"
#include "platform/savestore/save_value.h"

namespace engine {
namespace {
constexpr std::string_view kTransformSuffix = "/transform";
constexpr std::string_view kTemplatePrefix = "template:";

const GameObject* OwnerOf(const Object& object) {
  if (auto* go = dynamic_cast<const GameObject*>(&object)) return go;
  if (auto* component = dynamic_cast<const Component*>(&object)) return &component->gameObject();
  if (auto* transform = dynamic_cast<const Transform*>(&object)) return &transform->gameObject();
  return nullptr;
}

// "template:<root>/<child path>#<component index>" (or "#transform") for an object inside a template.
std::string TemplateName(const Object& object, const GameObject& owner) {
  std::string path;
  const Transform* t = &owner.transform();
  // The loop ends with t on the root, whose name the next line takes. Going upwards, each name is
  // put in front: for Hand under Body under Orc the path grows from "/Hand" to "/Body/Hand", and
  // Hand's second component is named "template:Orc/Body/Hand#1".
  for (; t->parent(); t = t->parent()) path.insert(0, "/" + t->gameObject().name);
  std::string name = std::string(kTemplatePrefix) + t->gameObject().name + path;
  if (dynamic_cast<const Transform*>(&object)) return name + "#transform";
  const auto& components = owner.components();
  // The index counts the owner's components of every type, so reordering them in a template
  // changes what names in existing files point to.
  for (size_t i = 0; i < components.size(); ++i)
    if (components[i].get() == &object) return name + "#" + std::to_string(i);
  return name;
}
}  // namespace

SaveIdentities& SaveIdentities::current() { return Engine::current().Service<SaveIdentities>(); }

std::string SaveIdentities::IdOf(const Object& object) {
  // A transform gets no entry of its own but borrows its game object's identity; Find takes the
  // suffix off again.
  if (auto* transform = dynamic_cast<const Transform*>(&object))
    return IdOf(transform->gameObject()) + std::string(kTransformSuffix);
  if (auto it = ids_.find(&object); it != ids_.end()) {
    auto held = objects_.find(it->second);
    if (held != objects_.end() && held->second.object() == &object) return it->second;
    ids_.erase(it);  // an earlier object at the same address
  }
  std::string id;
  // Sixteen hex digits and the terminator fill the 17 characters. The draw is repeated while a
  // live object holds that identity.
  do {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(random_()));
    id = text;
  } while (Find(id));
  Adopt(const_cast<Object&>(object), id);  // the handle is weak; the object itself is not changed
  return id;
}

std::string SaveIdentities::KnownIdOf(const Object& object) const {
  auto it = ids_.find(&object);
  if (it == ids_.end()) return {};
  auto held = objects_.find(it->second);
  return held != objects_.end() && held->second.object() == &object ? it->second : std::string();
}

// Keeps identities one to one. If X holds "a" and Y holds "b", adopting "b" for X drops "a",
// removes Y's entry and points "b" at X; Y gets a new identity when it is next asked for one.
void SaveIdentities::Adopt(Object& object, const std::string& id) {
  if (auto it = ids_.find(&object); it != ids_.end() && it->second != id) {
    // The object gives up its old identity; an entry left by an earlier object at the same
    // address is only forgotten, since its identity may live on in another object.
    auto held = objects_.find(it->second);
    if (held != objects_.end() && held->second.object() == &object) objects_.erase(held);
  }
  if (auto it = objects_.find(id); it != objects_.end()) {
    // The identity moves to the newest object loaded with it.
    if (Object* previous = it->second.object(); previous && previous != &object) ids_.erase(previous);
    it->second.Reset(&object);
  } else {
    objects_.emplace(id, RefBase(&object));
  }
  ids_[&object] = id;
  if (objects_.size() >= sweepAt_) ForgetDestroyed();
}

void SaveIdentities::ForgetDestroyed() {
  // Dead handles go first, so the second pass finds nothing behind their addresses and drops those
  // too. The addresses are only compared, not followed.
  std::erase_if(objects_, [](const auto& entry) { return !entry.second.object(); });
  std::erase_if(ids_, [this](const auto& entry) {
    auto held = objects_.find(entry.second);
    return held == objects_.end() || held->second.object() != entry.first;
  });
  // The next sweep waits until the table has doubled, which spreads its cost over many adoptions:
  // 3000 survivors give 6000, while 100 give the floor of 1024.
  sweepAt_ = std::max<size_t>(1024, 2 * objects_.size());
}

Object* SaveIdentities::Find(std::string_view id) const {
  if (id.ends_with(kTransformSuffix)) {
    auto* owner = dynamic_cast<GameObject*>(Find(id.substr(0, id.size() - kTransformSuffix.size())));
    return owner ? &owner->transform() : nullptr;
  }
  auto it = objects_.find(std::string(id));
  return it == objects_.end() ? nullptr : it->second.object();
}

void SaveIdentities::RegisterAsset(Object& asset, std::string name) {
  // Copied here before the next line moves the name away. If a second asset takes the same name,
  // the first one's entry stays, but ReferenceTo sees that the handle leads elsewhere and passes
  // it over.
  assetNames_[&asset] = name;
  assets_[std::move(name)] = RefBase(&asset);
}

OrderedJson SaveIdentities::ReferenceTo(const Object* object) {
  if (!object) return nullptr;
  if (auto it = assetNames_.find(object); it != assetNames_.end()) {
    auto held = assets_.find(it->second);
    if (held != assets_.end() && held->second.object() == object) return {{"asset", it->second}};
  }
  const GameObject* owner = OwnerOf(*object);
  if (owner && owner->isTemplate()) return {{"asset", TemplateName(*object, *owner)}};
  return {{"id", IdOf(*object)}};
}

Object* SaveIdentities::Resolve(const OrderedJson& reference) const {
  if (reference.is_null()) return nullptr;
  // A reference of the wrong shape ends in the mismatch below, while a well-formed one to
  // something absent gives null and a warning, so the load can go on.
  if (reference.is_object() && reference.size() == 1) {
    if (auto id = reference.find("id"); id != reference.end() && id->is_string()) {
      Object* found = Find(id->get_ref<const std::string&>());
      if (!found) Debug::LogWarning("Saved reference " + reference.dump() + " names no loaded object; left empty");
      return found;
    }
    if (auto asset = reference.find("asset"); asset != reference.end() && asset->is_string()) {
      Object* found = ResolveAsset(asset->get_ref<const std::string&>());
      if (!found) Debug::LogWarning("Saved reference " + reference.dump() + " names no known asset; left empty");
      return found;
    }
  }
  detail::ThrowKindMismatch("ref", reference);
}

Object* SaveIdentities::ResolveAsset(const std::string& name) const {
  if (auto it = assets_.find(name); it != assets_.end()) return it->second.object();
  if (!name.starts_with(kTemplatePrefix)) return nullptr;
  std::string_view rest = std::string_view(name).substr(kTemplatePrefix.size());
  std::string_view part;
  // For "template:Orc/Body/Hand#1" part becomes "1" and rest "Orc/Body/Hand"; the first slash then
  // parts the root Orc from the path Body/Hand. With no slash the root itself is the node.
  if (auto hash = rest.rfind('#'); hash != std::string_view::npos) {
    part = rest.substr(hash + 1);
    rest = rest.substr(0, hash);
  }
  auto slash = rest.find('/');
  std::string rootName(rest.substr(0, slash));
  GameObject* root = Engine::current().templates().Find(rootName);
  if (!root && Templates::Has(rootName)) root = Templates::Get(rootName);
  if (!root) return nullptr;
  Transform* node = &root->transform();
  if (slash != std::string_view::npos) node = node->Find(rest.substr(slash + 1));
  if (!node) return nullptr;
  if (part.empty()) return &node->gameObject();
  if (part == "transform") return node;
  // Reads a decimal index, "12" as 1 and then 12. Another character, or an index past the last
  // component, gives null.
  size_t index = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return nullptr;
    index = index * 10 + size_t(c - '0');
  }
  const auto& components = node->gameObject().components();
  return index < components.size() ? components[index].get() : nullptr;
}

namespace detail {
OrderedJson WriteReference(const Object* object) { return SaveIdentities::current().ReferenceTo(object); }
Object* ReadReference(const OrderedJson& json) { return SaveIdentities::current().Resolve(json); }
}  // namespace detail

}  // namespace engine
