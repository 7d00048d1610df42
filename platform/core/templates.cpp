/*
 * Keeps builders by name for the whole process and the templates they make per engine, and copies
 * templates or live objects into the scene. Get builds a template on first request; Instantiate by
 * name goes through Get, and each Instantiate overload ends in the registry's Copy.
 */
#include "platform/core/templates.h"

#include <unordered_map>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"

namespace engine {
namespace {
std::map<std::string, Templates::Builder>& Builders() {
  static std::map<std::string, Templates::Builder> builders;
  return builders;
}
}  // namespace

namespace Templates {
// Registering a name again replaces its builder; a template already built from the old one stays
// in use.
void Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
bool Has(const std::string& name) { return Builders().count(name) > 0; }

GameObject* Get(const std::string& name) {
  TemplateStore& store = Engine::current().templates();
  if (GameObject* built = store.Find(name)) return built;
  auto it = Builders().find(name);
  if (it == Builders().end()) {
    Debug::LogError("No template named '" + name + "'");
    return nullptr;
  }
  // Create stores the root before the builder fills it, so a Get of the same name from inside that
  // builder returns the unfinished root instead of building again.
  GameObject* root = Create(name);
  it->second(*root);
  return root;
}

GameObject* Create(const std::string& name) {
  GameObject* root = Registry().Create(name, nullptr, true);
  Engine::current().templates().Add(name, root);
  return root;
}

void Discard(GameObject* root) {
  if (!root) return;
  // The store holds raw pointers, so the entry goes before the memory does.
  Engine::current().templates().Remove(root);
  DestroyImmediate(root);
}
}  // namespace Templates

GameObject* TemplateStore::Find(const std::string& name) const {
  auto it = built_.find(name);
  return it == built_.end() || !it->second->IsAlive() ? nullptr : it->second;
}

namespace detail {
GameObject* CopyTree(const GameObject& original, Transform* parent, const Object* find, Object** mapped) {
  return Registry().Copy(original, parent, find, mapped);
}
}  // namespace detail

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return detail::CopyTree(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, float rotationZ, Transform* parent) {
  GameObject* copy = Instantiate(original, parent);
  copy->transform().SetPosition(position);
  copy->transform().SetRotationZ(rotationZ);
  return copy;
}

GameObject* Instantiate(const std::string& templateName, Vector3 position, float rotationZ, Transform* parent) {
  GameObject* original = Templates::Get(templateName);
  return original ? Instantiate(*original, position, rotationZ, parent) : nullptr;
}

}  // namespace engine
