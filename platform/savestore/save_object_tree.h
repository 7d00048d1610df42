#pragma once
// Whole scene objects in save files: an object with its transform, its children and those of
// its components whose type the game registered with a serialiser. Each object and component
// keeps its stable identity (save_identities.h), so references between them, and from other
// keys of the file, resolve after a load.
//
//   SaveComponents::Register<GridSquare>("GridSquare");   // once, at start
//   SaveStore::Save("backpack", *backpack, settings);
//   SaveStore::LoadInto("backpack", *backpack, settings);  // into the existing object
//   auto* rooms = SaveStore::Load<GameObject*>("dungeon", settings);  // a new object
//
// A component's serialiser is its SaveFields (save_value.h): properties written in a fixed
// order, read back by name, unknown names skipped, a property the file lacks left as it was.
// Loading into an object reuses its children and components where they match (children by
// identity, components by type and order) and creates the missing ones. The whole tree is built
// first and its fields read after, so references within the tree resolve in any direction.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/savestore/save_value.h"

namespace engine {

namespace SaveComponents {
struct Serializer {
  std::string name;
  std::type_index type;
  Component* (*add)(GameObject& owner);
  OrderedJson (*write)(const Component& component);
  void (*read)(const OrderedJson& fields, Component& component);
};

void Register(Serializer serializer);
[[nodiscard]] const Serializer* Find(std::type_index type);
[[nodiscard]] const Serializer* Find(std::string_view name);

/// Saves T through its SaveFields under `name`, the type's name in files.
template <class T>
  requires std::is_base_of_v<Component, T> && SaveRecord<T> && std::is_default_constructible_v<T>
void Register(std::string name) {
  Register(Serializer{
      std::move(name), typeid(T), [](GameObject& owner) -> Component* { return owner.AddComponent<T>(); },
      [](const Component& component) { return SaveValue<T>::Write(static_cast<const T&>(component)); },
      [](const OrderedJson& fields, Component& component) { SaveValue<T>::Read(fields, static_cast<T&>(component)); }});
}
/// Saves T through a serialiser kept apart from the type: `List::Fields(component, fields)`
/// lists T's properties as a SaveFields would (the game's serialisers live with its saves).
template <class T, class List>
  requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
void RegisterWith(std::string name) {
  Register(Serializer{std::move(name), typeid(T),
                      [](GameObject& owner) -> Component* { return owner.AddComponent<T>(); },
                      [](const Component& component) {
                        OrderedJson json = OrderedJson::object();
                        detail::FieldWriter writer(json);
                        // The list serves both sides; the writer only reads the fields.
                        List::Fields(const_cast<T&>(static_cast<const T&>(component)), writer);
                        return json;
                      },
                      [](const OrderedJson& fields, Component& component) {
                        detail::FieldReader reader(fields);
                        List::Fields(static_cast<T&>(component), reader);
                      }});
}
}  // namespace SaveComponents

template <>
struct SaveValue<GameObject> {
  static std::string TypeName() { return "gameObject"; }
  static OrderedJson Write(const GameObject& object);
  /// Loads into the existing object.
  static void Read(const OrderedJson& json, GameObject& object);
};

/// The pointer form: a null object is saved as nothing; loading into null creates a new root.
template <>
struct SaveValue<GameObject*> {
  static std::string TypeName() { return "gameObject"; }
  static OrderedJson Write(const GameObject* object) {
    return object ? SaveValue<GameObject>::Write(*object) : OrderedJson(nullptr);
  }
  static void Read(const OrderedJson& json, GameObject*& object);
};

}  // namespace engine
