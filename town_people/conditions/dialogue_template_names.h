#pragma once
// Names in the conversations' fields that stand for templates, resolved when a graph loads: a
// name nothing carries refuses the graph.
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/json/json.h"

namespace DialogueTemplateNames {

/// The template of that name: a registered one, else the item catalogue's of that display name.
[[nodiscard]] engine::GameObject& Template(const engine::OrderedJson& name);
/// A list of names, each a template.
[[nodiscard]] std::vector<engine::Ref<engine::GameObject>> Templates(const engine::OrderedJson& names);

}  // namespace DialogueTemplateNames
