#pragma once
// The template an object was copied from. A copy of a template's object remembers that object, a
// copy of such a copy remembers the same one, so a saved object can be made again from it after a
// restart. Kept beside the objects (each entry leaves with its object) so objects stay small.
namespace engine {

class GameObject;

/// The template object `object` was copied from; null for objects made in code and for templates.
[[nodiscard]] GameObject* TemplateOrigin(const GameObject& object);

}  // namespace engine
